// What every function of the library builds its results with: the length
// rules (lengths added without wrapping, refused past their limit before
// anything is allocated) and the writing of a text once, where it goes.
// Private to the library's function files.
#ifndef MUMPS_TEXT_H
#define MUMPS_TEXT_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "Scan.h"
#include "mumpsex/Mumps.h"

// Inlined whatever its size: the small parts every result of a record
// passes through, whose calls would cost a good part of the record's time.
#if defined(__GNUC__)
#define MUMPS_ALWAYS_INLINE [[gnu::always_inline]] inline
#else
#define MUMPS_ALWAYS_INLINE inline
#endif

namespace Mumps::text {

using detail::npos;
inline constexpr std::uint64_t kHuge = std::numeric_limits<std::uint64_t>::max();

// Lengths are added and multiplied without wrapping: a sum past 64 bits stays
// at the largest value, which is refused all the same.
inline std::uint64_t AddLengths(std::uint64_t a, std::uint64_t b) {
  return a > kHuge - b ? kHuge : a + b;
}
inline std::uint64_t MulLength(std::uint64_t a, std::uint64_t b) {
  return a != 0 && b > kHuge / a ? kHuge : a * b;
}

// Throws TooLong; out of line, so that the check before every result stays
// a compare.
[[noreturn]] void Refuse(std::uint64_t length, std::uint64_t allowed);

// Refuses a result longer than `limit` (kept within 0 and MaxTextLength)
// before anything of its size is allocated.
inline void CheckLength(std::uint64_t length, std::int64_t limit = MaxTextLength) {
  const auto allowed =
      static_cast<std::uint64_t>(std::clamp<std::int64_t>(limit, 0, MaxTextLength));
  if (length > allowed) Refuse(length, allowed);
}

// Without resize_and_overwrite (a library built as C++20) a made text is
// cleared before it is written, and past the first-level cache the clearing
// is a pass over memory of its own: results that long, of the simplest
// shapes, are appended instead, a part at a time, each byte written once.
#if defined(__cpp_lib_string_resize_and_overwrite)
inline constexpr bool kClearsFirst = false;
#else
inline constexpr bool kClearsFirst = true;
#endif
inline constexpr std::size_t kClearingCosts = std::size_t{32} << 10;

// A text of n bytes written once by fill(p), which returns how many it
// wrote; no byte is cleared first where the library has the means.
template <class Fill>
MUMPS_ALWAYS_INLINE std::string MakeText(std::size_t n, Fill fill) {
  std::string text;
#if defined(__cpp_lib_string_resize_and_overwrite)
  text.resize_and_overwrite(n, [&](char* p, std::size_t) { return fill(p); });
#else
  text.resize(n);
  text.resize(fill(text.data()));
#endif
  return text;
}

// Where a function's result goes: a std::string of its own, or storage of
// the caller's (the Into forms). make(n, fill) writes the result once, fill
// being given room for n bytes and returning how many it wrote, and gives
// back the std::string, or the length written: a prvalue either way, so
// that nothing is moved on the way out.
struct ToString {
  template <class Fill>
  MUMPS_ALWAYS_INLINE std::string operator()(std::size_t n, Fill fill) const {
    return MakeText(n, fill);
  }
};

// Whether a result of n bytes made by `Make` is better appended.
template <class Make>
constexpr bool Appends(std::size_t n) {
  return kClearsFirst && std::is_same_v<Make, ToString> && n >= kClearingCosts;
}

struct ToStorage {
  const Storage& out;
  template <class Fill>
  std::size_t operator()(std::size_t n, Fill fill) const {
    char* p = out.room(out.owner, n);
    return p == nullptr ? 0 : fill(p);
  }
};

// S made n bytes long by edit(p), which rearranges S's bytes where they lie
// (p holds S as it was, with room for n): S's storage is kept where it has
// room, and no byte is cleared first where the library has the means.
template <class Edit>
void Resize(std::string& S, std::size_t n, Edit edit) {
  if (n <= S.size()) {
    edit(S.data());
    S.resize(n);
    return;
  }
#if defined(__cpp_lib_string_resize_and_overwrite)
  S.resize_and_overwrite(n, [&](char* p, std::size_t) {
    edit(p);
    return n;
  });
#else
  S.resize(n);
  edit(S.data());
#endif
}

// Long results are written in parts of this many bytes, the host's stop
// check asked between them.
inline constexpr std::size_t kStopEvery = std::size_t{4} << 20;

// Throws Stopped when the host's check says so; out of line.
void CheckStop();

// Put and a fill of n bytes of c, in parts, asking the stop check
// between them: for the results a function makes, never in place.
char* PutLong(char* p, std::string_view part);
char* FillLong(char* p, char c, std::size_t n);

// The same, appended to a text made a part at a time (kClearsFirst).
void AppendLong(std::string& out, std::string_view part);
void AppendFillLong(std::string& out, char c, std::size_t n);

inline char* Put(char* p, std::string_view part) {
  if (!part.empty()) std::memcpy(p, part.data(), part.size());
  return p + part.size();
}

// Writes `part` `times` times at p: one fill for a single character,
// otherwise copies that double what is already written. Returns the end.
// Stoppable, it asks the stop check between parts of a long one.
char* Repeat(char* p, std::string_view part, std::uint64_t times, bool stoppable = false);

// A copy of a part of a text, refused past MaxTextLength.
inline std::string Copy(std::string_view part) {
  CheckLength(part.size());
  return std::string(part);
}

// Whether `part` lies in the storage of `text`, where changing text would
// change it.
inline bool Within(const std::string& text, std::string_view part) {
  return detail::Within(text, part);
}

// Width - Length + 1, the piece that justification sets. Where that leaves
// 64 bits the nearest end stands in: a piece that far out is refused either
// way, and every piece below 0 gives the empty text.
inline std::int64_t PieceForWidth(std::int64_t width, std::uint64_t length) {
  constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();
  const auto n = static_cast<std::int64_t>(length);
  if (width < kLowest + n) return kLowest;
  const std::int64_t difference = width - n;
  return difference == kHighest ? kHighest : difference + 1;
}

}  // namespace Mumps::text

#endif  // MUMPS_TEXT_H
