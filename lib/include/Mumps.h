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
#ifndef MUMPS_MUMPS_H
#define MUMPS_MUMPS_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

// The piece walk finds its delimiters 64 bytes at a time inline, where SSE2
// is sure to be there, so that a step past a window costs no call.
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define MUMPS_PIECES_SSE2 1
#endif

namespace Mumps {

#ifdef MUMPS_PIECES_SSE2
namespace detail {
// Not part of the interface: the piece walk's and the library's own.
// Bit i set when p[i] equals the needle's byte, for the 16 bytes at p.
inline unsigned EqMask16(const char* p, __m128i needle) {
  return static_cast<unsigned>(_mm_movemask_epi8(
      _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), needle)));
}
// Bit i set when p[i] == c, for the 64 bytes at p.
inline std::uint64_t Window64(const char* p, char c) {
  const __m128i needle = _mm_set1_epi8(c);
  return std::uint64_t{EqMask16(p, needle)} | std::uint64_t{EqMask16(p + 16, needle)} << 16 |
         std::uint64_t{EqMask16(p + 32, needle)} << 32 |
         std::uint64_t{EqMask16(p + 48, needle)} << 48;
}
}  // namespace detail
#endif

// The longest text a function returns: positions in it fit a signed 32-bit
// integer. A longer result is refused with std::length_error before any of it
// is allocated. The functions whose results can grow take a lower Limit too,
// for a caller that cannot use more (a box that holds so many characters).
// Views into S (GetPieceView, GetPiecesView, Pieces) allocate nothing and
// are not limited.
inline constexpr std::int64_t MaxTextLength = 2147483647;

// Characters S[Index .. Index + Count - 1], 1-based. An Index below 1 counts
// as 1 without shortening Count; a Count past the end is cut at the end; an
// Index past the end or a Count of 0 or less gives "".
//   CopyText("ABCDE", 2, 3) == "BCD";  CopyText("ABCDE", -3, 2) == "AB"
std::string CopyText(std::string_view S, std::int64_t Index, std::int64_t Count);

// 1-based position where the leftmost Sub begins in S; 0 when absent or when
// either text is empty. Note the order: the text looked for comes first.
//   PosText("BC", "ABCBC") == 2;  PosText("", "ABC") == 0
inline std::int64_t PosText(std::string_view Sub, std::string_view S);

// Number of pieces Delim cuts S into: its occurrences plus one, so never
// less than 1 (the empty text, and any text cut by "", is one piece).
//   PieceCount("a^b^", "^") == 3;  PieceCount("", "^") == 1
std::int64_t PieceCount(std::string_view S, std::string_view Delim);

// Pieces First to Last of S with the delimiters between them. "" when First
// is below 1, when First is above Last or when First is beyond the last
// piece; a Last beyond the last piece stops at it.
//   GetPieces("A^B^C", "^", 2, 9) == "B^C";  GetPieces("A^B^C", "^", 0, 2) == ""
std::string GetPieces(std::string_view S, std::string_view Delim, std::int64_t First,
                      std::int64_t Last);

// Piece N of S: GetPieces(S, Delim, N, N).
//   GetPiece("A^B^C", "^", 3) == "C";  GetPiece("A^B^C", "^", 4) == ""
std::string GetPiece(std::string_view S, std::string_view Delim, std::int64_t N);

// GetPieces and GetPiece as views into S, for reading without a copy; valid
// as long as S's characters are.
//   GetPieceView("A^B^C", "^", 2) == "B";  GetPiecesView("A^B^C", "^", 2, 3) == "B^C"
std::string_view GetPiecesView(std::string_view S, std::string_view Delim, std::int64_t First,
                               std::int64_t Last);
std::string_view GetPieceView(std::string_view S, std::string_view Delim, std::int64_t N);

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
    std::string_view operator*() const { return {text_ + begin_, end_ - begin_}; }
    iterator& operator++() {
      if (mask_ != 0) {
        // A delimiter of one character ends the piece, and another waits.
        begin_ = end_ + 1;
        end_ = NextFromMask();
      } else if (end_ == size_) {
        begin_ = kEnd;
      } else {
        begin_ = end_ + delim_size_;
        end_ = NextWindow();
      }
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const iterator& a, const iterator& b) { return a.begin_ == b.begin_; }
    friend bool operator!=(const iterator& a, const iterator& b) { return a.begin_ != b.begin_; }

   private:
    friend class PieceRange;
    static constexpr std::size_t kEnd = static_cast<std::size_t>(-1);
    iterator(std::string_view text, std::string_view delim)
        : text_(text.data()),
          delim_(delim.data()),
          size_(text.size()),
          delim_size_(delim.size()),
          begin_(0) {
      end_ = Next(0);
    }
    // The delimiter in the 64 bytes at base_ that the mask holds next (only
    // a one-character delimiter has a mask).
    std::size_t NextFromMask() {
#if defined(__GNUC__)
      const auto bit = static_cast<std::size_t>(static_cast<unsigned>(__builtin_ctzll(mask_)));
#else
      std::size_t bit = 0;
      while ((mask_ >> bit & 1) == 0) ++bit;
#endif
      mask_ &= mask_ - 1;
      return base_ + bit;
    }
    // The search past the mask, for where the next delimiter at or after
    // `from` begins (size_ if none). It takes and gives the iterator's state
    // by value, so that the iterator's address never escapes and a loop can
    // keep it in registers.
    struct Found {
      std::size_t at, base, scanned;
      std::uint64_t mask;
    };
    static Found NextDelimiter(const char* text, std::size_t size, const char* delim,
                               std::size_t delim_size, std::size_t from, std::size_t base,
                               std::size_t scanned);
    // The end of the piece at begin_ once the mask is spent: the next whole
    // window, inline, which holds it when pieces are short; past that, the
    // search out of line. The bytes from begin_ to scanned_ hold no
    // delimiter, so the window starts at scanned_: its place does not wait
    // on the last piece's end, and the processor can run windows ahead.
    std::size_t NextWindow() {
#ifdef MUMPS_PIECES_SSE2
      if (delim_size_ == 1) {
        const std::size_t w = scanned_, left = size_ - w;
        if (left >= 64) {
          const std::uint64_t m = detail::Window64(text_ + w, *delim_);
          scanned_ = w + 64;
          if (m != 0) {
            base_ = w;
            mask_ = m;
            return NextFromMask();
          }
        } else if (left == 0) {
          return size_;
        }
      }
#endif
      return Next(begin_);
    }
    std::size_t Next(std::size_t from) {
      const Found found = NextDelimiter(text_, size_, delim_, delim_size_, from, base_, scanned_);
      base_ = found.base;
      scanned_ = found.scanned;
      mask_ = found.mask;
      return found.at;
    }

    const char* text_ = nullptr;
    const char* delim_ = nullptr;
    std::size_t size_ = 0, delim_size_ = 0;
    std::size_t begin_ = kEnd, end_ = 0;  // the current piece
    // For a one-character delimiter: those not yet passed in the bytes
    // [base_, scanned_), as bits from base_. For a longer one, base_ and
    // scanned_ hold instead the two of its places that filter the search,
    // chosen at the first search (equal until then): the iterator stays
    // small enough for loops to keep it in registers.
    std::size_t base_ = 0, scanned_ = 0;
    std::uint64_t mask_ = 0;
  };

  PieceRange(std::string_view S, std::string_view Delim) : s_(S), d_(Delim) {}
  iterator begin() const {
    return iterator(s_, d_);
  }
  iterator end() const {
    return iterator();
  }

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
// Throws std::length_error when the result would be longer than Limit (or
// MaxTextLength, if lower), before building it.
//   SetPieces("A^B^C^D", "^", 2, 3, "X") == "A^X^D"
std::string SetPieces(std::string_view S, std::string_view Delim, std::int64_t First,
                      std::int64_t Last, std::string_view Value,
                      std::int64_t Limit = MaxTextLength);

// Piece N of S replaced by Value: SetPieces(S, Delim, N, N, Value, Limit).
//   SetPiece("A^B^C", "^", 2, "X") == "A^X^C";  SetPiece("", "^", 3, "X") == "^^X"
std::string SetPiece(std::string_view S, std::string_view Delim, std::int64_t N,
                     std::string_view Value, std::int64_t Limit = MaxTextLength);

// SetPieces and SetPiece done to S itself (M's SET $PIECE(S,...)=Value): S's
// storage is kept where it has room, and only the characters after the
// change move. On a refusal S is left as it was.
//   std::string s = "A^B^C";  SetPieceInPlace(s, "^", 2, "XY");  // s == "A^XY^C"
void SetPiecesInPlace(std::string& S, std::string_view Delim, std::int64_t First, std::int64_t Last,
                      std::string_view Value, std::int64_t Limit = MaxTextLength);
void SetPieceInPlace(std::string& S, std::string_view Delim, std::int64_t N, std::string_view Value,
                     std::int64_t Limit = MaxTextLength);

// Characters From to To of S, 1-based and inclusive: a From below 1 counts
// as 1 and a To past the end as the end; "" when To is below From or From is
// past the end.
//   Extract("ABCDE", 2, 4) == "BCD";  Extract("ABCDE", -3, 2) == "AB"
std::string Extract(std::string_view S, std::int64_t From, std::int64_t To);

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
std::string Translate(std::string_view S, std::string_view FromChars, std::string_view ToChars);

// S padded on the left with spaces to Width: SetPiece("", " ",
// Width - Length(S) + 1, S). Width - Length(S) spaces and S when Width is
// larger than Length(S), S itself when equal, "" when smaller.
// Throws std::length_error when the result would be longer than Limit (or
// MaxTextLength, if lower), before building it.
//   JustifyL("ABC", 5) == "  ABC";  JustifyL("ABC", 2) == ""
std::string JustifyL(std::string_view S, std::int64_t Width, std::int64_t Limit = MaxTextLength);

// S padded on the right with spaces: SetPiece(S, " ", Width - Length(S) + 1,
// ""), so the spaces already in S count as delimiters. For S without spaces:
// S and Width - Length(S) spaces when Width is larger, "" when equal, a space
// and S when one less, "" below that. With spaces in S, a Width that does not
// lengthen S empties one of its space-separated pieces instead.
// Throws std::length_error as JustifyL does.
//   JustifyR("ABC", 5) == "ABC  ";  JustifyR("ABC", 2) == " ABC";  JustifyR("A B", 4) == "A "
std::string JustifyR(std::string_view S, std::int64_t Width, std::int64_t Limit = MaxTextLength);

// ---- Inline parts of the functions above: not part of the interface ----

namespace detail {
// Texts up to this size are searched without choosing the needle's bytes.
inline constexpr std::size_t kShortFind = 64;

// FindText's parts out of line: the search of a short S from a place `at` of
// Sub's first byte, Sub at least 2 bytes long; and that of a long S.
std::size_t FindAt(std::string_view S, std::string_view Sub, std::size_t at);
std::size_t FindLong(std::string_view S, std::string_view Sub, std::size_t from);

// Offset of the leftmost Sub in S at or after `from`, npos if none; Sub is
// not empty. Inline because on a record most searches end at memchr's first
// answer, where a call into the library would cost a good part of the search.
inline std::size_t FindText(std::string_view S, std::string_view Sub, std::size_t from) {
  if (from > S.size() || S.size() - from < Sub.size()) return std::string_view::npos;
  if (S.size() - from > kShortFind) return FindLong(S, Sub, from);
  const void* hit = std::memchr(S.data() + from, Sub[0], S.size() - Sub.size() - from + 1);
  if (hit == nullptr) return std::string_view::npos;
  const auto at = static_cast<std::size_t>(static_cast<const char*>(hit) - S.data());
  return Sub.size() == 1 ? at : FindAt(S, Sub, at);
}
}  // namespace detail

inline std::int64_t PosText(std::string_view Sub, std::string_view S) {
  if (Sub.empty()) return 0;
  const std::size_t at = detail::FindText(S, Sub, 0);
  return at == std::string_view::npos ? 0 : static_cast<std::int64_t>(at) + 1;
}

inline std::int64_t Find(std::string_view S, std::string_view Sub) {
  const std::int64_t at = PosText(Sub, S);
  return at > 0 ? at + static_cast<std::int64_t>(Sub.size()) : 0;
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

#endif  // MUMPS_MUMPS_H
