// The scans the library's functions are made of, over the kernels: counts,
// the next and the k-th delimiter, searches. Private to the library and its
// tests.
#ifndef MUMPS_SCAN_H
#define MUMPS_SCAN_H

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "mumpsex/internal/find.h"
#include "mumpsex/internal/simd.h"
#include "scan/Characters.h"
#include "scan/Kernels.h"

namespace Mumps::detail {

// Number of bytes equal to c in [p, p + n).
inline std::size_t CountByte(const char* p, std::size_t n, char c) {
  return K().count(p, n, c);
}

// FindText on a needle whose bytes are chosen already (the string_view form
// is in Mumps.h, inline in Find and PosText).
std::size_t FindText(std::string_view s, const Needle& sub, std::size_t from);

// Offset in s of the first c at or after `from` (< s.size()), or npos.
inline std::size_t NextByte(std::string_view s, std::size_t from, char c) {
#ifdef MUMPSEX_INTERNAL_SSE2
  // One window before memchr: the end of a piece is seldom far, and a
  // window costs less than the call. Near the end it reaches back instead;
  // a record shorter than a window is masked whole.
  if (s.size() >= 64) {
    const std::size_t w = from < s.size() - 64 ? from : s.size() - 64;
    if (const std::uint64_t m = Window64(s.data() + w, c) >> (from - w); m != 0)
      return from + static_cast<std::size_t>(LowestSetBit(m));
    if (w + 64 == s.size()) return npos;
    from = w + 64;
  } else if (s.size() >= 16) {
    const std::uint64_t m = Mask16To64(s.data(), s.size(), c) >> from;
    return m != 0 ? from + static_cast<std::size_t>(LowestSetBit(m)) : npos;
  }
#endif
  const void* hit = std::memchr(s.data() + from, c, s.size() - from);
  return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - s.data()) : npos;
}

// Offset in s of the k-th byte equal to c (k >= 1) at or after `from`
// (< s.size()). When fewer than k occur, returns npos and adds how many
// there were to *found.
inline std::size_t FindNthByte(std::string_view s, std::size_t from, char c, std::uint64_t k,
                               std::uint64_t* found) {
  if (k == 1) return NextByte(s, from, c);
  const std::size_t at = K().nth(s.data() + from, s.size() - from, c, k, found);
  return at == npos ? npos : from + at;
}

// Walks the non-overlapping occurrences of a delimiter in a text.
class Delimiters {
 public:
  Delimiters(std::string_view text, std::string_view delim) : s_(text), d_(delim) {}

  // Number of occurrences in the whole text; 0 for the empty delimiter.
  std::uint64_t Count() const {
    return d_.size() == 1 ? CountByte(s_.data(), s_.size(), d_[0]) : CountText();
  }

  // Offset of the k-th occurrence (k >= 1) that begins at or after `from`,
  // which must be 0 or just past an earlier occurrence. npos when fewer than
  // k remain; *found then gets how many did.
  // Inline for a one-byte delimiter, which is most of them.
  std::size_t Nth(std::size_t from, std::uint64_t k, std::uint64_t* found) const {
    if (d_.size() == 1 && from < s_.size()) return FindNthByte(s_, from, d_[0], k, found);
    return NthText(from, k, found);
  }

  std::size_t Width() const { return d_.size(); }

 private:
  // Count and Nth for the empty delimiter and longer ones; Nth for a
  // `from` at the end too.
  std::uint64_t CountText() const;
  std::size_t NthText(std::size_t from, std::uint64_t k, std::uint64_t* found) const;

  std::string_view s_;
  std::string_view d_;
};

// Walks the non-overlapping occurrences of a delimiter that begin and end
// where characters of the UTF-8 text do: a Delimiters for a delimiter whose
// bytes are not all whole characters, which could match part of one.
class CharacterDelimiters {
 public:
  CharacterDelimiters(std::string_view text, std::string_view delim)
      : s_(text), d_(delim), needle_(delim.size() > 1 ? delim : std::string_view()) {}

  std::uint64_t Count() const;
  std::size_t Nth(std::size_t from, std::uint64_t k, std::uint64_t* found) const;
  std::size_t Width() const { return d_.size(); }
  // The first occurrence at or after `from`, npos if none.
  std::size_t Next(std::size_t from) const;

 private:
  std::string_view s_;
  std::string_view d_;
  Needle needle_;
};

// The characters of [p, p + n), a UTF-8 text.
inline std::size_t CountCharacters(const char* p, std::size_t n) {
  return K().utf8_count(p, n);
}
inline std::size_t CountCharacters(std::string_view s) {
  return K().utf8_count(s.data(), s.size());
}

// The place in s after k characters from `from`, where one begins; s.size()
// when fewer follow.
inline std::size_t SkipCharacters(std::string_view s, std::size_t from, std::uint64_t k) {
  if (k == 0) return from;
  return from + K().utf8_skip(s.data() + from, s.size() - from, k);
}

}  // namespace Mumps::detail

#endif  // MUMPS_SCAN_H
