// What a character of a UTF-8 text is, byte by byte: the rule every
// character count, position and match of the library's UTF-8 forms follows,
// and the plain walks the SIMD kernels fall back to where a text is not
// well formed. Private to the library and its tests.
//
// A character is a well-formed UTF-8 sequence (Unicode's table 3-7), or the
// three bytes that encode a surrogate code point (ED A0..BF 80..BF, what
// Python's surrogatepass writes for a lone surrogate). Any other byte is a
// character on its own, so that nothing is lost and valid text stays valid.
#ifndef MUMPS_SCAN_CHARACTERS_H
#define MUMPS_SCAN_CHARACTERS_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace Mumps::detail::utf8 {

inline bool Continuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

// Bytes of the character that begins at p, with `left` bytes there (at
// least 1): 1 for ASCII and for any byte that begins no sequence.
inline std::size_t CharLength(const unsigned char* p, std::size_t left) {
  const unsigned char b = p[0];
  if (b < 0xC2) return 1;  // ASCII, a stray continuation, or an overlong lead
  if (b < 0xE0) return left >= 2 && Continuation(p[1]) ? 2 : 1;
  if (b < 0xF0) {
    // E0 must not be overlong; ED may encode a surrogate.
    const unsigned char low = b == 0xE0 ? 0xA0 : 0x80;
    return left >= 3 && p[1] >= low && p[1] <= 0xBF && Continuation(p[2]) ? 3 : 1;
  }
  if (b < 0xF5) {
    const unsigned char low = b == 0xF0 ? 0x90 : 0x80, high = b == 0xF4 ? 0x8F : 0xBF;
    return left >= 4 && p[1] >= low && p[1] <= high && Continuation(p[2]) && Continuation(p[3]) ? 4
                                                                                                : 1;
  }
  return 1;
}

inline std::size_t CharLength(std::string_view s, std::size_t at) {
  return CharLength(reinterpret_cast<const unsigned char*>(s.data()) + at, s.size() - at);
}

// Whether a character of s begins at `at` (0 <= at <= size). Every byte but
// a continuation begins one; a continuation does unless the sequence of one
// of the three bytes before it holds it.
inline bool Boundary(std::string_view s, std::size_t at) {
  if (at == 0 || at >= s.size()) return true;
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  if (!Continuation(p[at])) return true;
  for (std::size_t back = 1; back <= 3 && back <= at; ++back) {
    if (!Continuation(p[at - back])) return CharLength(p + at - back, s.size() - at + back) <= back;
  }
  return true;
}

// Whether every character of s is a sequence of its own (no byte stands
// alone but ASCII): then a byte-wise match of s is always a match of its
// characters, in any text.
inline bool WellFormed(std::string_view s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = CharLength(p + i, s.size() - i);
    if (n == 1 && p[i] >= 0x80) return false;
    i += n;
  }
  return true;
}

// Whether none of the 8 bytes at p has its top bit set.
inline bool Ascii8(const unsigned char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return (v & 0x8080808080808080u) == 0;
}

// A plain walk over characters, from a place where one begins.
struct Walk {
  std::size_t at;      // where the walk stands: the next character's start
  std::uint64_t seen;  // characters passed
};

// Walks s from `from` past at most k characters, stopping early at `until`:
// the walk stands after the k-th when it got there.
inline Walk WalkCharacters(std::string_view s, std::size_t from, std::uint64_t k,
                           std::size_t until) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  Walk w{from, 0};
  while (w.seen < k && w.at < until) {
    if (until - w.at >= 8 && k - w.seen >= 8 && Ascii8(p + w.at)) {
      w.at += 8;
      w.seen += 8;
      continue;
    }
    w.at += CharLength(p + w.at, s.size() - w.at);
    ++w.seen;
  }
  return w;
}

// Walks s from `from` until it stands at or past `until` (or at the end).
inline Walk WalkTo(std::string_view s, std::size_t from, std::size_t until) {
  return WalkCharacters(s, from, ~std::uint64_t{0}, until > s.size() ? s.size() : until);
}

// The character count of s, walked.
inline std::size_t CountWalked(const char* p, std::size_t n) {
  return static_cast<std::size_t>(WalkTo({p, n}, 0, n).seen);
}

// The place after the first k characters of s, or its size when it has no
// more than k, walked.
inline std::size_t SkipWalked(const char* p, std::size_t n, std::uint64_t k) {
  return WalkCharacters({p, n}, 0, k, n).at;
}

}  // namespace Mumps::detail::utf8

#endif  // MUMPS_SCAN_CHARACTERS_H
