// The library's functions written out as literally as their definitions
// read: texts searched from a position, boundaries tabled, passes run one
// after another, results assembled character by character, all arithmetic
// exact. Slow on purpose (no SIMD, no tables, naive search); the library's
// tests and the fuzz targets compare the library with it.
#ifndef MUMPS_TESTS_MODEL_H
#define MUMPS_TESTS_MODEL_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace model {

// Wide enough that nothing here wraps. Where no 128-bit integer exists (32-bit
// targets), an x87 long double, exact for every integer up to 2^64 in size:
// past that only products far beyond any limit are rounded.
#ifdef __SIZEOF_INT128__
__extension__ typedef __int128 Int;
#else
typedef long double Int;
#endif
using std::string;

inline Int Length(const string& s) {
  return static_cast<Int>(s.size());
}

inline string CopyText(const string& s, Int index, Int count) {
  if (s.empty()) return "";
  if (index < 1) index = 1;
  if (index > Length(s)) return "";
  if (count < 0) return "";
  if (count > Length(s) - index + 1) count = Length(s) - index + 1;
  string result;
  for (Int i = 0; i < count; ++i) result += s[static_cast<std::size_t>(index - 1 + i)];
  return result;
}

// 1-based position of the leftmost sub in s that starts at or after the
// 0-based offset `from`; 0 if none.
inline Int PosText(const string& sub, const string& s, std::size_t from = 0) {
  if (sub.empty() || s.empty()) return 0;
  for (std::size_t at = from; at + sub.size() <= s.size(); ++at) {
    std::size_t i = 0;
    while (i < sub.size() && s[at + i] == sub[i]) ++i;
    if (i == sub.size()) return static_cast<Int>(at) + 1;
  }
  return 0;
}

// Cell 0 is 0; each occurrence adds its position in s; the last cell is
// Length(s) + 1. Each search starts just past the occurrence before.
inline std::vector<Int> Boundaries(const string& s, const string& d) {
  std::vector<Int> cells{0};
  std::size_t from = 0;
  for (Int p; (p = PosText(d, s, from)) != 0;) {
    cells.push_back(p);
    from = static_cast<std::size_t>(p - 1) + d.size();
  }
  cells.push_back(Length(s) + 1);
  return cells;
}

inline Int PieceCount(const string& s, const string& d) {
  return static_cast<Int>(Boundaries(s, d).size()) - 1;
}

inline string GetPieces(const string& s, const string& d, Int first, Int last) {
  const std::vector<Int> cells = Boundaries(s, d);
  const Int count = static_cast<Int>(cells.size()) - 1;
  if (first < 1 || first > last) return "";
  if (last > count) last = count;
  if (first > count) return "";
  const Int start = first == 1 ? 1 : cells[static_cast<std::size_t>(first - 1)] + Length(d);
  const Int end = cells[static_cast<std::size_t>(last)];
  return CopyText(s, start, end - start);
}

inline string GetPiece(const string& s, const string& d, Int n) {
  return GetPieces(s, d, n, n);
}

// Every piece, in order: what a walk over the pieces yields.
inline std::vector<string> Pieces(const string& s, const string& d) {
  const std::vector<Int> cells = Boundaries(s, d);
  std::vector<string> pieces;
  for (std::size_t n = 1; n < cells.size(); ++n) {
    const Int start = n == 1 ? 1 : cells[n - 1] + Length(d);
    pieces.push_back(CopyText(s, start, cells[n] - start));
  }
  return pieces;
}

// nullopt: refused, the result being longer than `limit`. A lengthened result
// is measured before it is built, as the library must.
inline std::optional<string> SetPieces(const string& s, const string& d, Int first, Int last,
                                       const string& value, Int limit) {
  const Int count = PieceCount(s, d);
  if (first > count) {
    if (Length(s) + Length(d) * (first - count) + Length(value) > limit) return std::nullopt;
    string result = s;
    for (Int i = count; i < first && !d.empty(); ++i) result += d;
    return result + value;
  }
  const string tail = GetPieces(s, d, last + 1, count);
  string result;
  if (first > 1) result = GetPieces(s, d, 1, first - 1) + d + value;
  if (first == 1) result = value;
  if (!tail.empty()) result += d + tail;
  if (Length(result) > limit) return std::nullopt;
  return result;
}

inline std::optional<string> SetPiece(const string& s, const string& d, Int n, const string& value,
                                      Int limit) {
  return SetPieces(s, d, n, n, value, limit);
}

inline string Extract(const string& s, Int from, Int to) {
  if (from < 1) from = 1;
  if (to > Length(s)) to = Length(s);
  return CopyText(s, from, to - from + 1);
}

inline Int Find(const string& s, const string& sub) {
  const Int p = PosText(sub, s);
  return p > 0 ? p + Length(sub) : 0;
}

inline string Translate(const string& s, const string& from, const string& to) {
  string current = s;
  for (std::size_t i = 0; i < from.size(); ++i) {
    const string ch(1, from[i]);
    string out;
    std::size_t at = 0;
    for (Int p; (p = PosText(ch, current, at)) != 0;) {
      out += CopyText(current, static_cast<Int>(at) + 1, p - 1 - static_cast<Int>(at));
      if (i < to.size()) out += to[i];
      at = static_cast<std::size_t>(p);
    }
    out += CopyText(current, static_cast<Int>(at) + 1, Length(current));
    current = out;
  }
  return current;
}

inline std::optional<string> JustifyL(const string& s, Int width, Int limit) {
  return SetPiece("", " ", width - Length(s) + 1, s, limit);
}

inline std::optional<string> JustifyR(const string& s, Int width, Int limit) {
  return SetPiece(s, " ", width - Length(s) + 1, "", limit);
}

}  // namespace model

#endif  // MUMPS_TESTS_MODEL_H
