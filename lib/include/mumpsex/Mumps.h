// Text functions after the intrinsic string functions of the M language.
//
// Texts are 8-bit strings compared byte by byte; positions and piece numbers
// are 1-based. Every function is free of state, takes its texts by view and
// returns a new text or a number. Out-of-range numbers never fail: they give
// the empty text, 0, or are clamped, as each function says.
//
// A delimiter cuts a text into pieces: 'A^B^' cut by "^" has the pieces 'A',
// 'B' and ''. A delimiter of several characters is matched whole, left to
// right, without overlap ('a^^^b' cut by "^^" is 'a' and '^b'); the empty
// delimiter leaves the whole text as its one piece.
//
//   std::string s = "ABC^DEF^GHI";
//   Mumps::GetPiece(s, "^", 2);        // "DEF"
//   Mumps::PieceCount(s, "^");         // 3
//   Mumps::GetPieces(s, "^", 2, 3);    // "DEF^GHI"
//
// The same functions counted in the characters of UTF-8 texts are in
// <mumpsex/Utf8.h>, in namespace Mumps::Utf8.
#ifndef MUMPS_MUMPS_H
#define MUMPS_MUMPS_H

#if !(__cplusplus >= 201703L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201703L))
#error "<mumpsex/Mumps.h> needs C++17 or later (-std=c++17)"
#else  // the rest of the header, which an older standard would only bury under errors

// The library's version: MUMPS_VERSION is major * 10000 + minor * 100 + patch.
#define MUMPS_VERSION_MAJOR 1
#define MUMPS_VERSION_MINOR 3
#define MUMPS_VERSION_PATCH 0
#define MUMPS_VERSION \
  (MUMPS_VERSION_MAJOR * 10000 + MUMPS_VERSION_MINOR * 100 + MUMPS_VERSION_PATCH)

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "internal/export.h"
#include "internal/find.h"
#include "internal/pieces.h"

namespace Mumps {

// The longest text a function returns: positions in it fit a signed 32-bit
// integer. A longer result is refused with TooLong before any of it is
// allocated. The functions whose results can grow take a lower Limit too,
// for a caller that cannot use more (a box that holds so many characters).
// Views into S (GetPieceView, GetPiecesView, Pieces) allocate nothing and
// are not limited.
inline constexpr std::int64_t MaxTextLength = 2147483647;

// The refusal of a result longer than its limit, the only failure of the
// library's own: the length the result would have had and the limit it
// passed, both in bytes, for a caller to word its own message.
//   try { Mumps::JustifyL("ABC", 10, 5); }
//   catch (const Mumps::TooLong& e) { e.Length() == 10;  e.Limit() == 5; }
class MUMPS_API TooLong : public std::length_error {
 public:
  // Length() of kBeyond stands for any length past what 64 bits count.
  static constexpr std::uint64_t kBeyond = ~std::uint64_t{0};

  TooLong(std::uint64_t length, std::uint64_t limit);
  TooLong(const TooLong&) = default;
  TooLong& operator=(const TooLong&) = default;
  ~TooLong() override;

  std::uint64_t Length() const noexcept { return length_; }
  std::uint64_t Limit() const noexcept { return limit_; }

 private:
  std::uint64_t length_, limit_;
};

// A long call stopped by its host: see SetStopCheck.
class MUMPS_API Stopped : public std::runtime_error {
 public:
  Stopped();
  Stopped(const Stopped&) = default;
  Stopped& operator=(const Stopped&) = default;
  ~Stopped() override;
};

// For a host that must be able to stop a call (a database server asked to
// cancel a query): a result longer than a few megabytes is written in
// parts, and between parts the library asks Check, from the thread of the
// call. When it answers true, the call throws Stopped, leaving the
// caller's storage unwritten or to be thrown away (the in-place forms,
// which would leave S half made, never ask). Null, the default, asks
// nothing. Set once, before the calls; Check must not throw.
//   Mumps::SetStopCheck([] { return InterruptPending != 0; });
MUMPS_API void SetStopCheck(bool (*Check)());

// Characters S[Index .. Index + Count - 1], 1-based. An Index below 1 counts
// as 1 without shortening Count; a Count past the end is cut at the end; an
// Index past the end or a Count of 0 or less gives "".
//   CopyText("ABCDE", 2, 3) == "BCD";  CopyText("ABCDE", -3, 2) == "AB"
MUMPS_API std::string CopyText(std::string_view S, std::int64_t Index, std::int64_t Count);

// 1-based position where the leftmost Sub begins in S; 0 when absent or when
// either text is empty. Note the order: the text looked for comes first.
//   PosText("BC", "ABCBC") == 2;  PosText("", "ABC") == 0
inline std::int64_t PosText(std::string_view Sub, std::string_view S);

// Number of pieces Delim cuts S into: its occurrences plus one, so never
// less than 1 (the empty text, and any text cut by "", is one piece).
//   PieceCount("a^b^", "^") == 3;  PieceCount("", "^") == 1
MUMPS_API std::int64_t PieceCount(std::string_view S, std::string_view Delim);

// Pieces First to Last of S with the delimiters between them. "" when First
// is below 1, when First is above Last or when First is beyond the last
// piece; a Last beyond the last piece stops at it.
//   GetPieces("A^B^C", "^", 2, 9) == "B^C";  GetPieces("A^B^C", "^", 0, 2) == ""
MUMPS_API std::string GetPieces(std::string_view S, std::string_view Delim, std::int64_t First,
                                std::int64_t Last);

// Piece N of S: GetPieces(S, Delim, N, N).
//   GetPiece("A^B^C", "^", 3) == "C";  GetPiece("A^B^C", "^", 4) == ""
MUMPS_API std::string GetPiece(std::string_view S, std::string_view Delim, std::int64_t N);

// GetPieces and GetPiece as views into S, for reading without a copy; valid
// as long as S's characters are.
// Cost: S is read up to the end of piece Last, and nothing is allocated; a
// record of up to 64 bytes cut by one character is answered inline, from
// one mask of its delimiters.
//   GetPieceView("A^B^C", "^", 2) == "B";  GetPiecesView("A^B^C", "^", 2, 3) == "B^C"
inline std::string_view GetPiecesView(std::string_view S, std::string_view Delim,
                                      std::int64_t First, std::int64_t Last);
inline std::string_view GetPieceView(std::string_view S, std::string_view Delim, std::int64_t N);

// Random access to the pieces of one text: every delimiter is found once,
// when the index is built, so that Count and Get answer in constant time.
// This is what an M engine's piece cache keeps with a value, kept here by
// the caller. Use it where one record's pieces are read many times or out
// of order (the fields of an HL7 segment); for one piece, GetPieceView
// costs less, and for every piece in order, Pieces. The views Get gives are
// into S, whose characters must outlive the index; Delim need not.
// Cost: to build, a SIMD count of the delimiters and a pass that writes
// their places (a search for a Delim of several characters), with no
// allocation for up to 32 of them in a text under 4 GiB; Count and Get are
// then a few compares.
//   const Mumps::PieceIndex fields("A^B^C", "^");
//   fields.Count() == 3;  fields.Get(2) == "B";  fields.Get(2, 9) == "B^C"
class MUMPS_API PieceIndex {
 public:
  PieceIndex(std::string_view S, std::string_view Delim);
  PieceIndex(const PieceIndex& other);
  PieceIndex(PieceIndex&& other) noexcept;
  PieceIndex& operator=(const PieceIndex& other);
  PieceIndex& operator=(PieceIndex&& other) noexcept;
  ~PieceIndex();

  // PieceCount(S, Delim).
  std::int64_t Count() const { return count_; }
  // GetPieceView(S, Delim, N).
  std::string_view Get(std::int64_t N) const { return Get(N, N); }
  // GetPiecesView(S, Delim, First, Last).
  std::string_view Get(std::int64_t First, std::int64_t Last) const {
    if (First < 1 || First > Last || First > count_) return {};
    if (Last > count_) Last = count_;
    const std::size_t begin = First == 1 ? 0 : Delimiter(First - 2) + width_;
    const std::size_t end = Last == count_ ? s_.size() : Delimiter(Last - 1);
    return {s_.data() + begin, end - begin};
  }

 protected:
  // The index Utf8::PieceIndex builds: Delim matched only where it begins
  // and ends at characters of S.
  struct Characters {};
  PieceIndex(std::string_view S, std::string_view Delim, Characters);

 private:
  static constexpr std::size_t kInline = 32;
  // Where the i-th delimiter (0-based) begins.
  std::size_t Delimiter(std::int64_t i) const {
    return i < static_cast<std::int64_t>(kInline) && more_ == more_end_
               ? inline_[i]
               : more_[static_cast<std::size_t>(i)];
  }

  // The contract with programs built on this header, whose inline Get reads
  // it: these members, their order and meaning, and kInline. Plain data,
  // the same whatever the user's compiler or debug mode.
  std::string_view s_;
  std::size_t width_ = 0;
  std::int64_t count_ = 1;
  // Every delimiter's place while they are at most kInline and S is under
  // 4 GiB, and [more_, more_end_) is empty.
  std::uint32_t inline_[kInline];
  // Otherwise all of them, in storage from ::operator new that ends at
  // more_cap_: laid out as the std::vector of release 1.1 was.
  std::size_t* more_ = nullptr;
  std::size_t* more_end_ = nullptr;
  std::size_t* more_cap_ = nullptr;
};

// The pieces of S one after another, as views into it: what GetPieceView
// gives for 1 to PieceCount(S, Delim), found in one pass over S as the loop
// goes. S and Delim must outlive the loop.
//   for (std::string_view piece : Mumps::Pieces("A^B^", "^"))  // "A", "B", ""
class PieceRange {
 public:
  // A forward iterator; its reference is the piece itself.
  class iterator {
   public:
    using value_type = std::string_view;
    using reference = std::string_view;
    using pointer = void;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::input_iterator_tag;  // yields values, not references
    using iterator_concept = std::forward_iterator_tag;

    iterator() = default;
    std::string_view operator*() const { return walk_.Piece(); }
    iterator& operator++() {
      walk_.Advance();
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const iterator& a, const iterator& b) {
      return a.walk_.Place() == b.walk_.Place();
    }
    friend bool operator!=(const iterator& a, const iterator& b) { return !(a == b); }

   private:
    friend class PieceRange;
    iterator(std::string_view text, std::string_view delim) : walk_(text, delim) {}
    detail::PieceWalk walk_;
  };

  PieceRange(std::string_view S, std::string_view Delim) : s_(S), d_(Delim) {}
  iterator begin() const { return iterator(s_, d_); }
  iterator end() const { return iterator(); }

 private:
  std::string_view s_, d_;
};

inline PieceRange Pieces(std::string_view S, std::string_view Delim) {
  return PieceRange(S, Delim);
}

// S with pieces First to Last replaced by Value, the SET $PIECE rule:
// - First beyond the last piece: S, then Delim repeated until piece First
//   exists, then Value ("a", "^", 3, "X" gives "a^^X"); Last plays no part.
// - Otherwise the pieces before First, Delim and Value (only Value when
//   First is 1, nothing when First is below 1), then Delim and the pieces
//   after Last, but only when those are not empty: setting the last piece but
//   one of "A^B^" drops the final empty piece with its delimiter ("A^X").
//   A Last below First is not corrected, so the pieces after Last follow
//   Value even when they repeat it ("A^B^C", "^", 2, 1, "X" gives "A^X^B^C").
// Throws TooLong when the result would be longer than Limit (or
// MaxTextLength, if lower), before building it.
//   SetPieces("A^B^C^D", "^", 2, 3, "X") == "A^X^D"
MUMPS_API std::string SetPieces(std::string_view S, std::string_view Delim, std::int64_t First,
                                std::int64_t Last, std::string_view Value,
                                std::int64_t Limit = MaxTextLength);

// Piece N of S replaced by Value: SetPieces(S, Delim, N, N, Value, Limit).
//   SetPiece("A^B^C", "^", 2, "X") == "A^X^C";  SetPiece("", "^", 3, "X") == "^^X"
MUMPS_API std::string SetPiece(std::string_view S, std::string_view Delim, std::int64_t N,
                               std::string_view Value, std::int64_t Limit = MaxTextLength);

// SetPieces and SetPiece done to S itself (M's SET $PIECE(S,...)=Value): S's
// storage is kept where it has room, and only the characters after the
// change move. On a refusal S is left as it was.
//   std::string s = "A^B^C";  SetPieceInPlace(s, "^", 2, "XY");  // s == "A^XY^C"
MUMPS_API void SetPiecesInPlace(std::string& S, std::string_view Delim, std::int64_t First,
                                std::int64_t Last, std::string_view Value,
                                std::int64_t Limit = MaxTextLength);
MUMPS_API void SetPieceInPlace(std::string& S, std::string_view Delim, std::int64_t N,
                               std::string_view Value, std::int64_t Limit = MaxTextLength);

// Characters From to To of S, 1-based and inclusive: a From below 1 counts
// as 1 and a To past the end as the end; "" when To is below From or From is
// past the end.
//   Extract("ABCDE", 2, 4) == "BCD";  Extract("ABCDE", -3, 2) == "AB"
MUMPS_API std::string Extract(std::string_view S, std::int64_t From, std::int64_t To);

// Extract and CopyText as views into S: the same characters, valid as long
// as S's are, not copied and not limited.
// Cost: a few compares.
//   ExtractView("ABCDE", 2, 4) == "BCD";  CopyTextView("ABCDE", -3, 2) == "AB"
inline std::string_view ExtractView(std::string_view S, std::int64_t From, std::int64_t To) {
  const auto length = static_cast<std::int64_t>(S.size());
  if (From < 1) From = 1;
  if (To > length) To = length;
  if (To < From) return {};
  return {S.data() + (From - 1), static_cast<std::size_t>(To - From + 1)};
}
inline std::string_view CopyTextView(std::string_view S, std::int64_t Index, std::int64_t Count) {
  const auto length = static_cast<std::int64_t>(S.size());
  if (Index < 1) Index = 1;
  if (Index > length || Count <= 0) return {};
  if (Count > length - Index + 1) Count = length - Index + 1;
  return {S.data() + (Index - 1), static_cast<std::size_t>(Count)};
}

// The position just after the leftmost Sub in S, 1-based; 0 when Sub does
// not occur or either text is empty.
//   Find("ABCBC", "BC") == 4;  Find("ABC", "ABC") == 4;  Find("ABC", "") == 0
inline std::int64_t Find(std::string_view S, std::string_view Sub);

// S with its characters replaced one source character at a time: for each
// character of FromChars in order, every occurrence in the text so far is
// replaced by the character at the same place in ToChars, or deleted when
// ToChars is shorter. Passes chain: a character written by one pass is
// replaced again by a later pass for it, and a repeated source character
// keeps the replacement of its first appearance. One pass over S in all.
//   Translate("ABCA", "A", "") == "BC";  Translate("AB", "AB", "BC") == "CC"
MUMPS_API std::string Translate(std::string_view S, std::string_view FromChars,
                                std::string_view ToChars);

// Translate's table, composed once by the same sequential rule, for a table
// that translates many texts: an M engine prepares one for a literal table;
// here the caller keeps it. Immutable once built, and safe to share between
// threads. Translation(F, T).Apply(S) == Translate(S, F, T) for any S.
// Cost: composing, 256 entries and a step a source character, once; Apply
// is then one SIMD pass over S at any length.
//   const Mumps::Translation upper("abc", "ABC");
//   upper.Apply("cab") == "CAB";  std::string s = "ab";  upper.ApplyInPlace(s);  // s == "AB"
class MUMPS_API Translation {
 public:
  Translation(std::string_view FromChars, std::string_view ToChars);
  // The translated text. Throws TooLong as Translate does.
  std::string Apply(std::string_view S) const;
  // The same done to S itself, in its own storage; on a refusal S is left
  // as it was.
  void ApplyInPlace(std::string& S) const;
  // The translated text written over Out, whose storage is kept where it
  // has room, as JustifyLTo does; S may view Out. On a refusal Out is left
  // as it was.
  void ApplyTo(std::string& Out, std::string_view S) const;

 private:
  alignas(64) unsigned char map_[320];  // the composed byte map, as the kernels take it
};

// S padded on the left with spaces to Width: SetPiece("", " ",
// Width - Length(S) + 1, S). Width - Length(S) spaces and S when Width is
// larger than Length(S), S itself when equal, "" when smaller.
// Throws TooLong when the result would be longer than Limit (or
// MaxTextLength, if lower), before building it.
//   JustifyL("ABC", 5) == "  ABC";  JustifyL("ABC", 2) == ""
MUMPS_API std::string JustifyL(std::string_view S, std::int64_t Width,
                               std::int64_t Limit = MaxTextLength);

// S padded on the right with spaces: SetPiece(S, " ", Width - Length(S) + 1,
// ""), so the spaces already in S count as delimiters. For S without spaces:
// S and Width - Length(S) spaces when Width is larger, "" when equal, a space
// and S when one less, "" below that. With spaces in S, a Width that does not
// lengthen S empties one of its space-separated pieces instead.
// Throws TooLong as JustifyL does.
//   JustifyR("ABC", 5) == "ABC  ";  JustifyR("ABC", 2) == " ABC";  JustifyR("A B", 4) == "A "
MUMPS_API std::string JustifyR(std::string_view S, std::int64_t Width,
                               std::int64_t Limit = MaxTextLength);

// JustifyL, JustifyR and Translate done to S itself (SET S=$JUSTIFY(S,...)):
// S's storage is kept where it has room, and on a refusal S is left as it
// was. Cost: the copying form's, without its allocation where S has room.
//   std::string s = "ABC";  JustifyLInPlace(s, 5);  // s == "  ABC"
//   TranslateInPlace(s, "ABC", "abc");              // s == "  abc"
MUMPS_API void JustifyLInPlace(std::string& S, std::int64_t Width,
                               std::int64_t Limit = MaxTextLength);
MUMPS_API void JustifyRInPlace(std::string& S, std::int64_t Width,
                               std::int64_t Limit = MaxTextLength);
MUMPS_API void TranslateInPlace(std::string& S, std::string_view FromChars,
                                std::string_view ToChars);

// JustifyL and JustifyR written over Out (SET R=$JUSTIFY(S,...)): Out's
// storage is kept where it has room, as an engine reuses its string space,
// so a loop over records allocates once. S may view Out itself. On a
// refusal Out is left as it was. Cost: the copying form's, without its
// allocation where Out has room.
//   std::string r;  JustifyLTo(r, "ABC", 5);  // r == "  ABC"
inline void JustifyLTo(std::string& Out, std::string_view S, std::int64_t Width,
                       std::int64_t Limit = MaxTextLength);
MUMPS_API void JustifyRTo(std::string& Out, std::string_view S, std::int64_t Width,
                          std::int64_t Limit = MaxTextLength);

// Storage a caller keeps its results in (a Python bytes, an SQLite or a
// PostgreSQL value), for the Into forms below: room(owner, size) gives room
// for size bytes, or null when there is none, and the function then writes
// nothing and returns 0.
struct Storage {
  char* (*room)(void* owner, std::size_t size);
  void* owner;
};

// SetPieces, Translate, JustifyL and JustifyR written into the caller's
// storage, so that a binding's result is written once, where it stays. Each
// refuses as its copying form does, then asks Out for room once, for at
// least the result's length (exactly it, but for a Translate that deletes),
// writes the result there and returns its length.
// Cost: the copying form's, without its allocation.
//   char buffer[8];
//   const Storage out{[](void* b, std::size_t n) { return n <= 8 ? static_cast<char*>(b) : nullptr;
//   },
//                     buffer};
//   std::size_t n = JustifyLInto(out, "ABC", 5);  // n == 5, buffer begins "  ABC"
MUMPS_API std::size_t SetPiecesInto(const Storage& Out, std::string_view S, std::string_view Delim,
                                    std::int64_t First, std::int64_t Last, std::string_view Value,
                                    std::int64_t Limit = MaxTextLength);
MUMPS_API std::size_t TranslateInto(const Storage& Out, std::string_view S,
                                    std::string_view FromChars, std::string_view ToChars);
MUMPS_API std::size_t JustifyLInto(const Storage& Out, std::string_view S, std::int64_t Width,
                                   std::int64_t Limit = MaxTextLength);
MUMPS_API std::size_t JustifyRInto(const Storage& Out, std::string_view S, std::int64_t Width,
                                   std::int64_t Limit = MaxTextLength);

// The scan kernels the functions run on, by name: "scalar", "sse2", "avx2",
// "avx2-bmi2", "avx512" or "neon". The best this processor has, unless the
// environment variable MUMPSEX_KERNEL, read at the first call into the
// library, names another that it runs; a name it cannot run is reported
// on standard error once, and the best is used. For bug reports and
// benchmarks: every kernel gives the same results.
//   ActiveKernelName() == std::string_view("avx2")  // on most x86-64 processors
MUMPS_API const char* ActiveKernelName();

// ---- Inline parts of the functions above: not part of the interface ----

inline std::int64_t PosText(std::string_view Sub, std::string_view S) {
  if (Sub.empty()) return 0;
  const std::size_t at = detail::FindText(S, Sub, 0);
  return at == std::string_view::npos ? 0 : static_cast<std::int64_t>(at) + 1;
}

inline std::int64_t Find(std::string_view S, std::string_view Sub) {
  const std::int64_t at = PosText(Sub, S);
  return at > 0 ? at + static_cast<std::int64_t>(Sub.size()) : 0;
}

inline std::string_view GetPiecesView(std::string_view S, std::string_view Delim,
                                      std::int64_t First, std::int64_t Last) {
  if (First < 1 || First > Last) return {};
  if (Delim.size() == 1 && S.size() <= detail::kRecord)
    return detail::PiecesOfRecord(S, detail::RecordMask(S, Delim[0]), First, Last);
  return abi::PiecesView(S, Delim, First, Last);
}

inline std::string_view GetPieceView(std::string_view S, std::string_view Delim, std::int64_t N) {
  return GetPiecesView(S, Delim, N, N);
}

}  // namespace Mumps

namespace Mumps::abi {
// JustifyLTo for what the header does not answer inline.
MUMPS_API void JustifyLTo(std::string& Out, std::string_view S, std::int64_t Width,
                          std::int64_t Limit);
}  // namespace Mumps::abi

namespace Mumps {

// A record padded into room Out already has, that S does not lie in, is
// written here; the rest, refusals included, out of line.
inline void JustifyLTo(std::string& Out, std::string_view S, std::int64_t Width,
                       std::int64_t Limit) {
  const auto n = static_cast<std::int64_t>(S.size());
  if (Width > n && Width <= static_cast<std::int64_t>(detail::kRecord) && Width <= Limit &&
      static_cast<std::size_t>(Width) <= Out.capacity() && !detail::Within(Out, S)) {
    Out.resize(static_cast<std::size_t>(Width));
    detail::FillShort(Out.data(), ' ', static_cast<std::size_t>(Width - n));
    detail::CopyShort(Out.data() + (Width - n), S.data(), S.size());
    return;
  }
  abi::JustifyLTo(Out, S, Width, Limit);
}

}  // namespace Mumps

#if defined(__cpp_lib_ranges)
#include <ranges>
// The pieces are views into S, not into the range, and copying the range is
// cheap: it works with std::views and std::ranges algorithms as it is.
template <>
inline constexpr bool std::ranges::enable_borrowed_range<Mumps::PieceRange> = true;
template <>
inline constexpr bool std::ranges::enable_view<Mumps::PieceRange> = true;
#endif

#endif  // C++17

#endif  // MUMPS_MUMPS_H
