// The library's functions written out as literally as their definitions
// read: texts searched from a position, boundaries tabled, passes run one
// after another, results assembled character by character, all arithmetic
// exact. Slow on purpose (no SIMD, no tables, naive search); the library's
// tests and the fuzz targets compare the library with it.
//
// The rules are written once over a text of characters, Str: a std::string
// for the byte functions, and for the UTF-8 forms (namespace model::utf8) a
// string of codes, one a character, that the texts are decoded into and the
// results encoded back from.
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

// A text of UTF-8 characters, a code each (see namespace utf8 below).
namespace utf8 {
using Code = char32_t;
using Codes = std::u32string;
}  // namespace utf8

// The bytes a text takes: limits count them. One a character of a byte text.
inline Int Bytes(const string& s) {
  return static_cast<Int>(s.size());
}
inline Int Bytes(const utf8::Codes& s);

// The rules, written once over a text of characters.
namespace rules {

template <class Str>
Int Length(const Str& s) {
  return static_cast<Int>(s.size());
}

template <class Str>
Str CopyText(const Str& s, Int index, Int count) {
  if (s.empty()) return Str();
  if (index < 1) index = 1;
  if (index > Length(s)) return Str();
  if (count < 0) return Str();
  if (count > Length(s) - index + 1) count = Length(s) - index + 1;
  Str result;
  for (Int i = 0; i < count; ++i) result += s[static_cast<std::size_t>(index - 1 + i)];
  return result;
}

// 1-based position of the leftmost sub in s that starts at or after the
// 0-based offset `from`; 0 if none.
template <class Str>
Int PosText(const Str& sub, const Str& s, std::size_t from = 0) {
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
template <class Str>
std::vector<Int> Boundaries(const Str& s, const Str& d) {
  std::vector<Int> cells{0};
  std::size_t from = 0;
  for (Int p; (p = PosText(d, s, from)) != 0;) {
    cells.push_back(p);
    from = static_cast<std::size_t>(p - 1) + d.size();
  }
  cells.push_back(Length(s) + 1);
  return cells;
}

template <class Str>
Int PieceCount(const Str& s, const Str& d) {
  return static_cast<Int>(Boundaries(s, d).size()) - 1;
}

template <class Str>
Str GetPieces(const Str& s, const Str& d, Int first, Int last) {
  const std::vector<Int> cells = Boundaries(s, d);
  const Int count = static_cast<Int>(cells.size()) - 1;
  if (first < 1 || first > last) return Str();
  if (last > count) last = count;
  if (first > count) return Str();
  const Int start = first == 1 ? 1 : cells[static_cast<std::size_t>(first - 1)] + Length(d);
  const Int end = cells[static_cast<std::size_t>(last)];
  return CopyText(s, start, end - start);
}

template <class Str>
Str GetPiece(const Str& s, const Str& d, Int n) {
  return GetPieces(s, d, n, n);
}

// Every piece, in order: what a walk over the pieces yields.
template <class Str>
std::vector<Str> Pieces(const Str& s, const Str& d) {
  const std::vector<Int> cells = Boundaries(s, d);
  std::vector<Str> pieces;
  for (std::size_t n = 1; n < cells.size(); ++n) {
    const Int start = n == 1 ? 1 : cells[n - 1] + Length(d);
    pieces.push_back(CopyText(s, start, cells[n] - start));
  }
  return pieces;
}

// nullopt: refused, the result being longer than `limit` bytes. A lengthened
// result is measured before it is built, as the library must.
template <class Str>
std::optional<Str> SetPieces(const Str& s, const Str& d, Int first, Int last, const Str& value,
                             Int limit) {
  const Int count = PieceCount(s, d);
  if (first > count) {
    if (Bytes(s) + Bytes(d) * (first - count) + Bytes(value) > limit) return std::nullopt;
    Str result = s;
    for (Int i = count; i < first && !d.empty(); ++i) result += d;
    return result + value;
  }
  const Str tail = GetPieces(s, d, last + 1, count);
  Str result;
  if (first > 1) result = GetPieces(s, d, Int{1}, first - 1) + d + value;
  if (first == 1) result = value;
  if (!tail.empty()) result += d + tail;
  if (Bytes(result) > limit) return std::nullopt;
  return result;
}

template <class Str>
std::optional<Str> SetPiece(const Str& s, const Str& d, Int n, const Str& value, Int limit) {
  return SetPieces(s, d, n, n, value, limit);
}

template <class Str>
Str Extract(const Str& s, Int from, Int to) {
  if (from < 1) from = 1;
  if (to > Length(s)) to = Length(s);
  return CopyText(s, from, to - from + 1);
}

template <class Str>
Int Find(const Str& s, const Str& sub) {
  const Int p = PosText(sub, s);
  return p > 0 ? p + Length(sub) : 0;
}

template <class Str>
Str Translate(const Str& s, const Str& from, const Str& to) {
  Str current = s;
  for (std::size_t i = 0; i < from.size(); ++i) {
    const Str ch(1, from[i]);
    Str out;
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

template <class Str>
std::optional<Str> JustifyL(const Str& s, Int width, Int limit) {
  return SetPiece(Str(), Str(1, ' '), width - Length(s) + 1, s, limit);
}

template <class Str>
std::optional<Str> JustifyR(const Str& s, Int width, Int limit) {
  return SetPiece(s, Str(1, ' '), width - Length(s) + 1, Str(), limit);
}

}  // namespace rules

// The byte functions' rules, on byte texts.
inline Int Length(const string& s) {
  return rules::Length(s);
}
inline string CopyText(const string& s, Int index, Int count) {
  return rules::CopyText(s, index, count);
}
inline Int PosText(const string& sub, const string& s, std::size_t from = 0) {
  return rules::PosText(sub, s, from);
}
inline std::vector<Int> Boundaries(const string& s, const string& d) {
  return rules::Boundaries(s, d);
}
inline Int PieceCount(const string& s, const string& d) {
  return rules::PieceCount(s, d);
}
inline string GetPieces(const string& s, const string& d, Int first, Int last) {
  return rules::GetPieces(s, d, first, last);
}
inline string GetPiece(const string& s, const string& d, Int n) {
  return rules::GetPiece(s, d, n);
}
inline std::vector<string> Pieces(const string& s, const string& d) {
  return rules::Pieces(s, d);
}
inline std::optional<string> SetPieces(const string& s, const string& d, Int first, Int last,
                                       const string& value, Int limit) {
  return rules::SetPieces(s, d, first, last, value, limit);
}
inline std::optional<string> SetPiece(const string& s, const string& d, Int n, const string& value,
                                      Int limit) {
  return rules::SetPiece(s, d, n, value, limit);
}
inline string Extract(const string& s, Int from, Int to) {
  return rules::Extract(s, from, to);
}
inline Int Find(const string& s, const string& sub) {
  return rules::Find(s, sub);
}
inline string Translate(const string& s, const string& from, const string& to) {
  return rules::Translate(s, from, to);
}
inline std::optional<string> JustifyL(const string& s, Int width, Int limit) {
  return rules::JustifyL(s, width, limit);
}
inline std::optional<string> JustifyR(const string& s, Int width, Int limit) {
  return rules::JustifyR(s, width, limit);
}

// ---- The UTF-8 forms: the same rules over characters ----
namespace utf8 {

// A character's code: its code point when it is a well-formed sequence (or
// the three bytes of a surrogate), and 0x110000 plus the byte for a byte
// that begins none.
inline constexpr Code kLoneByte = 0x110000;

inline bool Continuation(unsigned char b) {
  return b >= 0x80 && b <= 0xBF;
}

// The characters of s, read as Unicode's table 3-7 defines a well-formed
// sequence, taking the surrogates' three bytes as one too: each sequence's
// lead says its length; its value must need that many bytes and be a code
// point.
inline Codes Decode(const string& s) {
  Codes out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    std::uint32_t value = n == 4 ? b & 0x07u : n == 3 ? b & 0x0Fu : n == 2 ? b & 0x1Fu : b;
    bool whole = b < 0x80 || (b >= 0xC0 && b <= 0xF7 && i + n <= s.size());
    for (std::size_t k = 1; whole && k < n; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      whole = Continuation(c);
      value = value << 6 | (c & 0x3Fu);
    }
    const std::uint32_t least = n == 4 ? 0x10000 : n == 3 ? 0x800 : n == 2 ? 0x80 : 0;
    if (whole && value >= least && value <= 0x10FFFF) {
      out += static_cast<Code>(value);
      i += n;
    } else {
      out += static_cast<Code>(kLoneByte + b);
      i += 1;
    }
  }
  return out;
}

inline string Encode(Code c) {
  string out;
  if (c >= kLoneByte) {
    out += static_cast<char>(c - kLoneByte);
  } else if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

inline string Encode(const Codes& codes) {
  string out;
  for (const Code c : codes) out += Encode(c);
  return out;
}

inline std::optional<string> Encode(const std::optional<Codes>& codes) {
  if (!codes) return std::nullopt;
  return Encode(*codes);
}

inline Int Length(const string& s) {
  return static_cast<Int>(Decode(s).size());
}
inline string CopyText(const string& s, Int index, Int count) {
  return Encode(rules::CopyText(Decode(s), index, count));
}
inline Int PosText(const string& sub, const string& s) {
  return rules::PosText(Decode(sub), Decode(s));
}
inline Int PieceCount(const string& s, const string& d) {
  return rules::PieceCount(Decode(s), Decode(d));
}
inline string GetPieces(const string& s, const string& d, Int first, Int last) {
  return Encode(rules::GetPieces(Decode(s), Decode(d), first, last));
}
inline string GetPiece(const string& s, const string& d, Int n) {
  return GetPieces(s, d, n, n);
}
inline std::vector<string> Pieces(const string& s, const string& d) {
  std::vector<string> out;
  for (const Codes& piece : rules::Pieces(Decode(s), Decode(d))) out.push_back(Encode(piece));
  return out;
}
inline std::optional<string> SetPieces(const string& s, const string& d, Int first, Int last,
                                       const string& value, Int limit) {
  return Encode(rules::SetPieces(Decode(s), Decode(d), first, last, Decode(value), limit));
}
inline std::optional<string> SetPiece(const string& s, const string& d, Int n, const string& value,
                                      Int limit) {
  return SetPieces(s, d, n, n, value, limit);
}
inline string Extract(const string& s, Int from, Int to) {
  return Encode(rules::Extract(Decode(s), from, to));
}
inline Int Find(const string& s, const string& sub) {
  return rules::Find(Decode(s), Decode(sub));
}
inline string Translate(const string& s, const string& from, const string& to) {
  return Encode(rules::Translate(Decode(s), Decode(from), Decode(to)));
}
inline std::optional<string> JustifyL(const string& s, Int width, Int limit) {
  return Encode(rules::JustifyL(Decode(s), width, limit));
}
inline std::optional<string> JustifyR(const string& s, Int width, Int limit) {
  return Encode(rules::JustifyR(Decode(s), width, limit));
}

// Whether s is valid UTF-8 as Unicode defines it: no lone byte, and no
// surrogate.
inline bool Valid(const string& s) {
  for (const Code c : Decode(s))
    if (c >= kLoneByte || (c >= 0xD800 && c <= 0xDFFF)) return false;
  return true;
}

}  // namespace utf8

inline Int Bytes(const utf8::Codes& s) {
  Int n = 0;
  for (const utf8::Code c : s) n += static_cast<Int>(utf8::Encode(c).size());
  return n;
}

}  // namespace model

#endif  // MUMPS_TESTS_MODEL_H
