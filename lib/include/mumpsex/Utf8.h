// The library's functions over UTF-8 texts, in namespace Mumps::Utf8: each
// function of <mumpsex/Mumps.h> counted in characters, as an M engine counts
// them in UTF-8 mode ($ZCHSET="UTF-8"), where Mumps.h's byte forms are its
// $Z functions.
//
// Positions, lengths, widths and piece numbers keep the byte functions'
// rules word for word, counted in characters; delimiters, search texts and
// translate lists are sequences of characters, so "é" never matches half of
// a character.
//
// A character is a well-formed UTF-8 sequence, or the three bytes that
// encode a surrogate code point (ED A0..BF 80..BF, what Python writes for a
// lone surrogate with "surrogatepass"). Any other byte counts as one
// character of its own and is kept as it is: nothing is lost, valid UTF-8 in
// gives valid UTF-8 out, and no function writes a byte sequence it was not
// given, except spaces.
//
// Limits count bytes, as storage does: MaxTextLength and a caller's Limit
// bound the result's bytes, and TooLong reports bytes.
//
//   std::string s = "日本^語";
//   Mumps::Utf8::Length(s);                 // 4
//   Mumps::Utf8::Extract(s, 2, 2);          // "本"
//   Mumps::Utf8::Find(s, "^");              // 4
//   Mumps::Utf8::GetPiece(s, "^", 2);       // "語"
//   Mumps::Utf8::Translate(s, "日語", "x"); // "x本^"
#ifndef MUMPS_UTF8_H
#define MUMPS_UTF8_H

#include "Mumps.h"

#if __cplusplus >= 201703L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201703L)

namespace Mumps::abi {

// What the inline code below calls: whether Delim's bytes match only whole
// characters (every byte of it in a sequence, or ASCII); the next place at
// or after `from` where such a delimiter does not, or size.
MUMPS_API bool WellFormed(std::string_view Delim);
MUMPS_API std::size_t NextCharacterDelimiter(std::string_view S, std::string_view Delim,
                                             std::size_t from);
// Utf8::PieceCount and Utf8::GetPiecesView for a Delim that is not one
// ASCII character.
MUMPS_API std::int64_t Utf8PieceCount(std::string_view S, std::string_view Delim);
MUMPS_API std::string_view Utf8PiecesView(std::string_view S, std::string_view Delim,
                                          std::int64_t First, std::int64_t Last);

}  // namespace Mumps::abi

namespace Mumps::detail {
// A delimiter of one ASCII character: its byte is never inside another
// character, so the byte functions find the same pieces.
inline bool AsciiByte(std::string_view Delim) {
  return Delim.size() == 1 && static_cast<unsigned char>(Delim[0]) < 0x80;
}
}  // namespace Mumps::detail

namespace Mumps::Utf8 {

// The number of characters in S.
// Cost: one SIMD pass over S that checks its sequences as it counts.
//   Length("日本") == 2;  Length("a\x80") == 2
MUMPS_API std::int64_t Length(std::string_view S);

// Characters Index to Index + Count - 1, 1-based: CopyText's rule.
// Cost: S is read up to the last character taken.
//   CopyText("日本語", 2, 5) == "本語";  CopyText("日本語", -3, 2) == "日本"
MUMPS_API std::string CopyText(std::string_view S, std::int64_t Index, std::int64_t Count);
MUMPS_API std::string_view CopyTextView(std::string_view S, std::int64_t Index, std::int64_t Count);

// Character position where the leftmost Sub begins in S; 0 when absent or
// when either text is empty. The text looked for comes first.
//   PosText("本", "日本本") == 2
MUMPS_API std::int64_t PosText(std::string_view Sub, std::string_view S);

// Number of pieces Delim cuts S into.
// Cost: a Delim of one ASCII character is the byte function's own, a SIMD
// count; any other is searched as characters.
//   PieceCount("日^本^", "^") == 3;  PieceCount("日·本", "·") == 2
inline std::int64_t PieceCount(std::string_view S, std::string_view Delim);

// Pieces First to Last of S, with the delimiters between them, and piece N:
// GetPieces' and GetPiece's rules, and their views into S.
// Cost: as the byte functions' for a Delim of one ASCII character, which
// give the same pieces.
//   GetPiece("日^本^語", "^", 2) == "本";  GetPieces("日·本·語", "·", 2, 3) == "本·語"
MUMPS_API std::string GetPieces(std::string_view S, std::string_view Delim, std::int64_t First,
                                std::int64_t Last);
MUMPS_API std::string GetPiece(std::string_view S, std::string_view Delim, std::int64_t N);
inline std::string_view GetPiecesView(std::string_view S, std::string_view Delim,
                                      std::int64_t First, std::int64_t Last);
inline std::string_view GetPieceView(std::string_view S, std::string_view Delim, std::int64_t N);

// Mumps::PieceIndex with Delim matched as characters. The views are into S,
// whose characters must outlive the index.
// Cost: the byte index's, for any Delim whose bytes are whole characters.
//   const Mumps::Utf8::PieceIndex fields("日·本", "·");  // fields.Get(2) == "本"
class MUMPS_API PieceIndex : public Mumps::PieceIndex {
 public:
  PieceIndex(std::string_view S, std::string_view Delim);
};

// The pieces of S one after another, as views into it, Delim matched as
// characters. S and Delim must outlive the loop.
//   for (std::string_view piece : Mumps::Utf8::Pieces("日·本·", "·"))  // "日", "本", ""
class PieceRange {
 public:
  class iterator {
   public:
    using value_type = std::string_view;
    using reference = std::string_view;
    using pointer = void;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::input_iterator_tag;
    using iterator_concept = std::forward_iterator_tag;

    iterator() = default;
    std::string_view operator*() const {
      return characters_ ? std::string_view(text_.data() + begin_, end_ - begin_) : walk_.Piece();
    }
    iterator& operator++() {
      if (!characters_) {
        walk_.Advance();
      } else if (end_ == text_.size()) {
        begin_ = kEnd;
      } else {
        begin_ = end_ + delim_.size();
        end_ = abi::NextCharacterDelimiter(text_, delim_, begin_);
      }
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const iterator& a, const iterator& b) { return a.Place() == b.Place(); }
    friend bool operator!=(const iterator& a, const iterator& b) { return !(a == b); }

   private:
    friend class PieceRange;
    static constexpr std::size_t kEnd = static_cast<std::size_t>(-1);
    iterator(std::string_view text, std::string_view delim) : characters_(!abi::WellFormed(delim)) {
      if (!characters_) {
        walk_ = Mumps::detail::PieceWalk(text, delim);
        return;
      }
      text_ = text;
      delim_ = delim;
      begin_ = 0;
      end_ = abi::NextCharacterDelimiter(text, delim, 0);
    }
    std::size_t Place() const { return characters_ ? begin_ : walk_.Place(); }

    // A Delim whose bytes are whole characters cuts S where its bytes do;
    // the byte walk finds those. Any other is searched as characters.
    bool characters_ = false;
    Mumps::detail::PieceWalk walk_;
    std::string_view text_, delim_;
    std::size_t begin_ = kEnd, end_ = 0;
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

// SetPieces, SetPiece and their in-place forms, counted in characters;
// Limit counts bytes. Throws TooLong as the byte functions do.
//   SetPiece("日^本", "^", 4, "語") == "日^本^^語";  SetPiece("日·本", "·", 1, "x") == "x·本"
MUMPS_API std::string SetPieces(std::string_view S, std::string_view Delim, std::int64_t First,
                                std::int64_t Last, std::string_view Value,
                                std::int64_t Limit = MaxTextLength);
MUMPS_API std::string SetPiece(std::string_view S, std::string_view Delim, std::int64_t N,
                               std::string_view Value, std::int64_t Limit = MaxTextLength);
MUMPS_API void SetPiecesInPlace(std::string& S, std::string_view Delim, std::int64_t First,
                                std::int64_t Last, std::string_view Value,
                                std::int64_t Limit = MaxTextLength);
MUMPS_API void SetPieceInPlace(std::string& S, std::string_view Delim, std::int64_t N,
                               std::string_view Value, std::int64_t Limit = MaxTextLength);

// Characters From to To of S: Extract's rule, and its view into S.
// Cost: S is read up to character To.
//   Extract("日本語", 2, 3) == "本語";  Extract("日本語", 3, 9) == "語"
MUMPS_API std::string Extract(std::string_view S, std::int64_t From, std::int64_t To);
MUMPS_API std::string_view ExtractView(std::string_view S, std::int64_t From, std::int64_t To);

// The character position just after the leftmost Sub in S; 0 when Sub does
// not occur or either text is empty.
// Cost: the byte search, then a count of the characters before the match.
//   Find("日本語", "本") == 3;  Find("日本", "日本") == 3
MUMPS_API std::int64_t Find(std::string_view S, std::string_view Sub);

// Translate's sequential rule over characters: for each character of
// FromChars in order, every occurrence in the text so far becomes the
// character at the same place in ToChars, or goes when ToChars is shorter.
//   Translate("日本日", "日", "x") == "x本x";  Translate("éa", "éa", "aé") == "éé"
MUMPS_API std::string Translate(std::string_view S, std::string_view FromChars,
                                std::string_view ToChars);

// Translate's table over characters, composed once, for translating many
// texts. Immutable once built, and safe to share between threads.
// Translation(F, T).Apply(S) == Translate(S, F, T) for any S.
// Cost: composing, a step a character of the lists; Apply is one SIMD pass
// for lists of ASCII, and otherwise a SIMD search for the first bytes of the
// characters translated, with each one found looked up in a table.
class MUMPS_API Translation {
 public:
  Translation(std::string_view FromChars, std::string_view ToChars);
  Translation(const Translation& other);
  Translation& operator=(const Translation& other);
  ~Translation();
  // The translated text. Throws TooLong past MaxTextLength.
  std::string Apply(std::string_view S) const;
  // The same done to S itself; on a refusal S is left as it was.
  void ApplyInPlace(std::string& S) const;
  // The translated text written over Out, whose storage is kept where it
  // has room; S may view Out. On a refusal Out is left as it was.
  void ApplyTo(std::string& Out, std::string_view S) const;

 private:
  friend std::size_t TranslateInto(const Storage& Out, std::string_view S,
                                   std::string_view FromChars, std::string_view ToChars);
  struct Map;
  Map* map_;
};

MUMPS_API void TranslateInPlace(std::string& S, std::string_view FromChars,
                                std::string_view ToChars);

// JustifyL and JustifyR with the width in characters, and their in-place
// and To forms; Limit counts bytes. The spaces added are ASCII, one byte a
// character.
//   JustifyL("日本", 4) == "  日本";  JustifyR("日本", 3) == "日本 "
MUMPS_API std::string JustifyL(std::string_view S, std::int64_t Width,
                               std::int64_t Limit = MaxTextLength);
MUMPS_API std::string JustifyR(std::string_view S, std::int64_t Width,
                               std::int64_t Limit = MaxTextLength);
MUMPS_API void JustifyLInPlace(std::string& S, std::int64_t Width,
                               std::int64_t Limit = MaxTextLength);
MUMPS_API void JustifyRInPlace(std::string& S, std::int64_t Width,
                               std::int64_t Limit = MaxTextLength);
MUMPS_API void JustifyLTo(std::string& Out, std::string_view S, std::int64_t Width,
                          std::int64_t Limit = MaxTextLength);
MUMPS_API void JustifyRTo(std::string& Out, std::string_view S, std::int64_t Width,
                          std::int64_t Limit = MaxTextLength);

// SetPieces, Translate, JustifyL and JustifyR over characters, written into
// storage of the caller's as Mumps.h's Into forms are.
MUMPS_API std::size_t SetPiecesInto(const Storage& Out, std::string_view S, std::string_view Delim,
                                    std::int64_t First, std::int64_t Last, std::string_view Value,
                                    std::int64_t Limit = MaxTextLength);
MUMPS_API std::size_t TranslateInto(const Storage& Out, std::string_view S,
                                    std::string_view FromChars, std::string_view ToChars);
MUMPS_API std::size_t JustifyLInto(const Storage& Out, std::string_view S, std::int64_t Width,
                                   std::int64_t Limit = MaxTextLength);
MUMPS_API std::size_t JustifyRInto(const Storage& Out, std::string_view S, std::int64_t Width,
                                   std::int64_t Limit = MaxTextLength);

// ---- Inline parts of the functions above: not part of the interface ----

inline std::int64_t PieceCount(std::string_view S, std::string_view Delim) {
  if (Mumps::detail::AsciiByte(Delim)) return Mumps::PieceCount(S, Delim);
  return abi::Utf8PieceCount(S, Delim);
}

inline std::string_view GetPiecesView(std::string_view S, std::string_view Delim,
                                      std::int64_t First, std::int64_t Last) {
  if (Mumps::detail::AsciiByte(Delim)) return Mumps::GetPiecesView(S, Delim, First, Last);
  return abi::Utf8PiecesView(S, Delim, First, Last);
}

inline std::string_view GetPieceView(std::string_view S, std::string_view Delim, std::int64_t N) {
  return GetPiecesView(S, Delim, N, N);
}

}  // namespace Mumps::Utf8

#if defined(__cpp_lib_ranges)
template <>
inline constexpr bool std::ranges::enable_borrowed_range<Mumps::Utf8::PieceRange> = true;
template <>
inline constexpr bool std::ranges::enable_view<Mumps::Utf8::PieceRange> = true;
#endif

#endif  // C++17

#endif  // MUMPS_UTF8_H
