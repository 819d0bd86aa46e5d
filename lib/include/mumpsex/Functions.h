// The library's functions described for the programs that offer them in
// another language (SQL, Python): for each its name, its documentation,
// its parameters with their roles and defaults, what it gives, and a call
// that counts bytes or UTF-8 characters as the caller chooses at run time.
// Every front end of this project is made from this table: a function added
// here, with the library function it calls, is offered everywhere.
//
//   for (const Mumps::functions::Function& f : Mumps::functions::kAll) ...
//   Mumps::GetPiecesView(Mumps::Unit::Characters, "日^本", "^", 2, 2);  // "本"
#ifndef MUMPS_FUNCTIONS_H
#define MUMPS_FUNCTIONS_H

#include "Utf8.h"

#if __cplusplus >= 201703L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201703L)

namespace Mumps {

// How the texts of a call are counted: their bytes, by the functions of
// <mumpsex/Mumps.h>, or their UTF-8 characters, by those of <mumpsex/Utf8.h>.
enum class Unit { Bytes, Characters };

// Each function with its unit chosen at run time.
inline std::int64_t PieceCount(Unit u, std::string_view S, std::string_view Delim) {
  return u == Unit::Characters ? Utf8::PieceCount(S, Delim) : PieceCount(S, Delim);
}
inline std::string_view GetPiecesView(Unit u, std::string_view S, std::string_view Delim,
                                      std::int64_t First, std::int64_t Last) {
  return u == Unit::Characters ? Utf8::GetPiecesView(S, Delim, First, Last)
                               : GetPiecesView(S, Delim, First, Last);
}
inline std::string_view ExtractView(Unit u, std::string_view S, std::int64_t From,
                                    std::int64_t To) {
  return u == Unit::Characters ? Utf8::ExtractView(S, From, To) : ExtractView(S, From, To);
}
inline std::string_view CopyTextView(Unit u, std::string_view S, std::int64_t Index,
                                     std::int64_t Count) {
  return u == Unit::Characters ? Utf8::CopyTextView(S, Index, Count)
                               : CopyTextView(S, Index, Count);
}
inline std::int64_t Find(Unit u, std::string_view S, std::string_view Sub) {
  return u == Unit::Characters ? Utf8::Find(S, Sub) : Find(S, Sub);
}
inline std::int64_t PosText(Unit u, std::string_view Sub, std::string_view S) {
  return u == Unit::Characters ? Utf8::PosText(Sub, S) : PosText(Sub, S);
}
inline std::string SetPieces(Unit u, std::string_view S, std::string_view Delim, std::int64_t First,
                             std::int64_t Last, std::string_view Value,
                             std::int64_t Limit = MaxTextLength) {
  return u == Unit::Characters ? Utf8::SetPieces(S, Delim, First, Last, Value, Limit)
                               : SetPieces(S, Delim, First, Last, Value, Limit);
}
inline std::size_t SetPiecesInto(Unit u, const Storage& Out, std::string_view S,
                                 std::string_view Delim, std::int64_t First, std::int64_t Last,
                                 std::string_view Value, std::int64_t Limit = MaxTextLength) {
  return u == Unit::Characters ? Utf8::SetPiecesInto(Out, S, Delim, First, Last, Value, Limit)
                               : SetPiecesInto(Out, S, Delim, First, Last, Value, Limit);
}
inline std::string Translate(Unit u, std::string_view S, std::string_view FromChars,
                             std::string_view ToChars) {
  return u == Unit::Characters ? Utf8::Translate(S, FromChars, ToChars)
                               : Translate(S, FromChars, ToChars);
}
inline std::size_t TranslateInto(Unit u, const Storage& Out, std::string_view S,
                                 std::string_view FromChars, std::string_view ToChars) {
  return u == Unit::Characters ? Utf8::TranslateInto(Out, S, FromChars, ToChars)
                               : TranslateInto(Out, S, FromChars, ToChars);
}
inline std::string JustifyL(Unit u, std::string_view S, std::int64_t Width,
                            std::int64_t Limit = MaxTextLength) {
  return u == Unit::Characters ? Utf8::JustifyL(S, Width, Limit) : JustifyL(S, Width, Limit);
}
inline std::size_t JustifyLInto(Unit u, const Storage& Out, std::string_view S, std::int64_t Width,
                                std::int64_t Limit = MaxTextLength) {
  return u == Unit::Characters ? Utf8::JustifyLInto(Out, S, Width, Limit)
                               : JustifyLInto(Out, S, Width, Limit);
}
inline std::string JustifyR(Unit u, std::string_view S, std::int64_t Width,
                            std::int64_t Limit = MaxTextLength) {
  return u == Unit::Characters ? Utf8::JustifyR(S, Width, Limit) : JustifyR(S, Width, Limit);
}
inline std::size_t JustifyRInto(Unit u, const Storage& Out, std::string_view S, std::int64_t Width,
                                std::int64_t Limit = MaxTextLength) {
  return u == Unit::Characters ? Utf8::JustifyRInto(Out, S, Width, Limit)
                               : JustifyRInto(Out, S, Width, Limit);
}

// The pieces of S one after another in either unit, ended by Next giving
// false rather than by an iterator compared with an end: what a binding's
// own iterator (a Python iterator, an SQL cursor) steps through. S and
// Delim must outlive it; it holds nothing else and needs no destructor.
class PieceCursor {
 public:
  PieceCursor() = default;
  PieceCursor(Unit u, std::string_view S, std::string_view Delim) : unit_(u) {
    if (u == Unit::Characters) {
      const Utf8::PieceRange range(S, Delim);
      char_at_ = range.begin();
    } else {
      const PieceRange range(S, Delim);
      at_ = range.begin();
    }
  }
  // The next piece into `piece`; false past the last.
  bool Next(std::string_view& piece) {
    if (unit_ == Unit::Characters) {
      if (char_at_ == Utf8::PieceRange::iterator()) return false;
      piece = *char_at_;
      ++char_at_;
    } else {
      if (at_ == PieceRange::iterator()) return false;
      piece = *at_;
      ++at_;
    }
    return true;
  }

 private:
  Unit unit_ = Unit::Bytes;
  PieceRange::iterator at_;
  Utf8::PieceRange::iterator char_at_;
};

namespace detail {
// Not std::to_string, whose digit table is a unique symbol: that would keep
// a module using it loaded after its host unloads it.
inline std::string Decimal(std::uint64_t n) {
  char digits[20];
  char* at = digits + sizeof digits;
  do *--at = static_cast<char>('0' + n % 10);
  while ((n /= 10) != 0);
  return std::string(at, digits + sizeof digits);
}
}  // namespace detail

// A refusal in words, for a front end to add its own part to: "a result of
// 12 bytes is longer than the limit of 10 bytes", in the unit given.
// TooLong's own what() is the same words, as a sentence.
inline std::string Refusal(std::uint64_t length, std::uint64_t limit,
                           std::string_view unit = "bytes") {
  const std::string asked = length == TooLong::kBeyond
                                ? "more than " + detail::Decimal(TooLong::kBeyond - 1)
                                : detail::Decimal(length);
  std::string out = "a result of " + asked + " ";
  out.append(unit);
  out += " is longer than the limit of " + detail::Decimal(limit) + " ";
  out.append(unit);
  return out;
}
inline std::string Refusal(const TooLong& e, std::string_view unit = "bytes") {
  return Refusal(e.Length(), e.Limit(), unit);
}

namespace functions {

// What a parameter is to its function: the text worked on, a text looked
// for in it (a delimiter, a text searched, a translation's lists), a text
// written into it, a number (a piece or a position) or a width.
enum class Role { Subject, Delimiter, Value, Number, Width };
constexpr bool IsText(Role r) {
  return r == Role::Subject || r == Role::Delimiter || r == Role::Value;
}

// What a parameter left out stands for.
enum class Default {
  None,      // it must be given
  One,       // 1: the first piece, the first character
  Previous,  // the number before it: a last piece of first, an end of start
  Empty,     // the empty text: a translation that deletes
};

struct Parameter {
  const char* name;  // its keyword, where a language has them
  Role role;
  Default left_out;
  const char* what;  // what it is, in an error's words: "piece number"
  // Left out, it takes no place: the arguments after it move up
  // (set_piece(s, delim, first, value), the last piece being first).
  bool skipped = false;
};

// What a function gives: a new text, a text within its subject, a number,
// or the pieces of its subject one by one.
enum class Gives { Text, View, Number, Rows };

inline constexpr int kMostParameters = 5;

// A call's arguments, by parameter: texts and numbers at the parameter's
// place, and the most a result built may take.
struct Arguments {
  std::string_view text[kMostParameters];
  std::int64_t number[kMostParameters] = {};
  std::int64_t limit = MaxTextLength;
};

// What a call gave: the view (Gives::View), the number (Gives::Number),
// and for Gives::Text the length written into the storage given, or the
// text made when none was.
struct Result {
  std::string_view view;
  std::int64_t number = 0;
  std::size_t length = 0;
  std::string text;
};

using Call = void (*)(Unit, const Arguments&, const Storage*, Result&);

struct Function {
  const char* name;
  const char* summary;  // one line
  const char* doc;      // the rule and examples, after the summary
  Parameter parameters[kMostParameters];
  int count;     // parameters
  int required;  // of them, the first ones, that must be given
  int subject;   // the parameter whose type decides bytes or characters
  Gives gives;
  bool limited;  // a result that can grow, refused past its limit
  Call call;     // null for Gives::Rows: PieceCursor steps through them

  // The parameter that the i-th of `given` arguments by position stands for.
  constexpr int ParameterAt(int given, int i) const {
    if (given < count)
      for (int k = 0; k <= i && k < count; ++k)
        if (parameters[k].skipped) return i + 1;
    return i;
  }
  // Whether a call may give `given` arguments by position.
  constexpr bool Takes(int given) const { return given >= required && given <= count; }
};

// The defaults for every parameter not given (given[k] false), by the
// rules above. Numbers given are left as they are.
inline void Complete(const Function& f, const bool (&given)[kMostParameters], Arguments& a) {
  for (int k = 0; k < f.count; ++k) {
    if (given[k]) continue;
    switch (f.parameters[k].left_out) {
      case Default::One:
        a.number[k] = 1;
        break;
      case Default::Previous:
        a.number[k] = a.number[k - 1];
        break;
      case Default::Empty:
        a.text[k] = std::string_view();
        break;
      case Default::None:
        break;
    }
  }
}

namespace call {
// Each function's call: the unit's form, into the caller's storage where
// it gives one.
inline void Piece(Unit u, const Arguments& a, const Storage*, Result& r) {
  r.view = GetPiecesView(u, a.text[0], a.text[1], a.number[2], a.number[3]);
}
inline void PieceCount(Unit u, const Arguments& a, const Storage*, Result& r) {
  r.number = Mumps::PieceCount(u, a.text[0], a.text[1]);
}
inline void SetPiece(Unit u, const Arguments& a, const Storage* out, Result& r) {
  if (out)
    r.length =
        SetPiecesInto(u, *out, a.text[0], a.text[1], a.number[2], a.number[3], a.text[4], a.limit);
  else
    r.text = SetPieces(u, a.text[0], a.text[1], a.number[2], a.number[3], a.text[4], a.limit);
}
inline void Extract(Unit u, const Arguments& a, const Storage*, Result& r) {
  r.view = ExtractView(u, a.text[0], a.number[1], a.number[2]);
}
inline void Find(Unit u, const Arguments& a, const Storage*, Result& r) {
  r.number = Mumps::Find(u, a.text[0], a.text[1]);
}
inline void Translate(Unit u, const Arguments& a, const Storage* out, Result& r) {
  if (out)
    r.length = TranslateInto(u, *out, a.text[0], a.text[1], a.text[2]);
  else
    r.text = Mumps::Translate(u, a.text[0], a.text[1], a.text[2]);
}
inline void JustifyLeft(Unit u, const Arguments& a, const Storage* out, Result& r) {
  if (out)
    r.length = JustifyLInto(u, *out, a.text[0], a.number[1], a.limit);
  else
    r.text = JustifyL(u, a.text[0], a.number[1], a.limit);
}
inline void JustifyRight(Unit u, const Arguments& a, const Storage* out, Result& r) {
  if (out)
    r.length = JustifyRInto(u, *out, a.text[0], a.number[1], a.limit);
  else
    r.text = JustifyR(u, a.text[0], a.number[1], a.limit);
}
inline void CopyText(Unit u, const Arguments& a, const Storage*, Result& r) {
  r.view = CopyTextView(u, a.text[0], a.number[1], a.number[2]);
}
inline void PosText(Unit u, const Arguments& a, const Storage*, Result& r) {
  r.number = Mumps::PosText(u, a.text[0], a.text[1]);
}
}  // namespace call

// The functions, under the names every front end gives them (PostgreSQL
// gives extract and translate names of their own: m_extract, m_translate).
inline constexpr Function kAll[] = {
    {"piece",
     "Pieces first to last of s cut by delim, with the delimiters between them: M's $PIECE.",
     "last defaults to first, and first to 1. '' when first is below 1, above last or beyond\n"
     "the last piece; a last beyond the last piece stops there. A delimiter of several\n"
     "characters is matched whole, left to right, without overlap; '' leaves s one piece.\n\n"
     "  piece('ABC^DEF^GHI', '^', 2) == 'DEF'\n"
     "  piece('ABC^DEF^GHI', '^', 2, 3) == 'DEF^GHI'\n"
     "  piece('a^^^b', '^^', 2) == '^b'",
     {{"s", Role::Subject, Default::None, "text"},
      {"delim", Role::Delimiter, Default::None, "delimiter"},
      {"first", Role::Number, Default::One, "piece number"},
      {"last", Role::Number, Default::Previous, "last piece"}},
     4,
     2,
     0,
     Gives::View,
     false,
     call::Piece},
    {"piece_count",
     "How many pieces delim cuts s into: M's $LENGTH(s, delim).",
     "Its occurrences plus one, never less than 1.\n\n"
     "  piece_count('A^B^', '^') == 3;  piece_count('', '^') == 1",
     {{"s", Role::Subject, Default::None, "text"},
      {"delim", Role::Delimiter, Default::None, "delimiter"}},
     2,
     2,
     0,
     Gives::Number,
     false,
     call::PieceCount},
    {"set_piece",
     "s with pieces first to last replaced by value: M's SET $PIECE.",
     "last defaults to first; by position, set_piece(s, delim, first, last, value) as M\n"
     "writes it. A first beyond the last piece extends s with delimiters up to it. The\n"
     "pieces after last follow value only when not empty, so setting the last piece but\n"
     "one of 'A^B^' drops the final empty piece. A last below first is not corrected.\n"
     "Refused when the result would be longer than the limit.\n\n"
     "  set_piece('A^B^C', '^', 5, 'X') == 'A^B^C^^X'\n"
     "  set_piece('A^B^C^D', '^', 2, 3, 'X') == 'A^X^D'\n"
     "  set_piece('A^B^', '^', 2, 'X') == 'A^X'",
     {{"s", Role::Subject, Default::None, "text"},
      {"delim", Role::Delimiter, Default::None, "delimiter"},
      {"first", Role::Number, Default::None, "piece number"},
      {"last", Role::Number, Default::Previous, "last piece", true},
      {"value", Role::Value, Default::None, "value"}},
     5,
     4,
     0,
     Gives::Text,
     true,
     call::SetPiece},
    {"extract",
     "Characters start to end of s, 1-based and inclusive: M's $EXTRACT.",
     "end defaults to start, and start to 1. A start below 1 counts as 1, an end past the\n"
     "end as the end; '' when end is below start.\n\n"
     "  extract('ABCDE', 2, 4) == 'BCD';  extract('ABCDE', -3, 2) == 'AB'\n"
     "  extract('ABCDE') == 'A'",
     {{"s", Role::Subject, Default::None, "text"},
      {"start", Role::Number, Default::One, "from"},
      {"end", Role::Number, Default::Previous, "to"}},
     3,
     1,
     0,
     Gives::View,
     false,
     call::Extract},
    {"find",
     "The position just after the leftmost sub in s, 1-based: M's $FIND.",
     "0 when sub does not occur or either text is empty.\n\n"
     "  find('ABCBC', 'BC') == 4;  find('ABC', '') == 0",
     {{"s", Role::Subject, Default::None, "text"},
      {"sub", Role::Delimiter, Default::None, "text looked for"}},
     2,
     2,
     0,
     Gives::Number,
     false,
     call::Find},
    {"translate",
     "s with each character of from_chars replaced by the one at its place in to_chars.",
     "M's $TRANSLATE. A character of from_chars with none in to_chars (shorter, or left out) is "
     "deleted.\n"
     "Passes chain, in the order of from_chars: a character one pass writes is replaced\n"
     "again by a later pass for it; a repeated source character keeps its first\n"
     "replacement.\n\n"
     "  translate('ABCA', 'A') == 'BC';  translate('AB', 'AB', 'BC') == 'CC'",
     {{"s", Role::Subject, Default::None, "text"},
      {"from_chars", Role::Delimiter, Default::None, "characters replaced"},
      {"to_chars", Role::Value, Default::Empty, "replacements"}},
     3,
     2,
     0,
     Gives::Text,
     true,
     call::Translate},
    {"justify_left",
     "s padded with spaces on the left to width.",
     "width - length(s) spaces and s when width is larger, s when equal, '' when smaller.\n"
     "Refused when the result would be longer than the limit.\n\n"
     "  justify_left('ABC', 5) == '  ABC';  justify_left('ABC', 2) == ''",
     {{"s", Role::Subject, Default::None, "text"}, {"width", Role::Width, Default::None, "width"}},
     2,
     2,
     0,
     Gives::Text,
     true,
     call::JustifyLeft},
    {"justify_right",
     "s padded with spaces on the right to width, by the piece setter's rule.",
     "set_piece(s, ' ', width - length(s) + 1, ''), so spaces already in s count as\n"
     "delimiters. For s without spaces: s and the spaces when width is larger, '' when\n"
     "equal, a space and s when one less, '' below that.\n\n"
     "  justify_right('ABC', 5) == 'ABC  ';  justify_right('ABC', 2) == ' ABC'\n"
     "  justify_right('A B', 4) == 'A '",
     {{"s", Role::Subject, Default::None, "text"}, {"width", Role::Width, Default::None, "width"}},
     2,
     2,
     0,
     Gives::Text,
     true,
     call::JustifyRight},
    {"copy_text",
     "count characters of s from index, 1-based.",
     "An index below 1 counts as 1 without shortening count; a count past the end stops\n"
     "there; '' past the end or for a count of 0 or less.\n\n"
     "  copy_text('ABCDE', 2, 3) == 'BCD';  copy_text('ABCDE', -3, 2) == 'AB'",
     {{"s", Role::Subject, Default::None, "text"},
      {"index", Role::Number, Default::None, "index"},
      {"count", Role::Number, Default::None, "count"}},
     3,
     3,
     0,
     Gives::View,
     false,
     call::CopyText},
    {"pos_text",
     "1-based position where the leftmost sub begins in s.",
     "0 when absent or either text is empty. The text looked for comes first.\n\n"
     "  pos_text('BC', 'ABCBC') == 2",
     {{"sub", Role::Delimiter, Default::None, "text looked for"},
      {"s", Role::Subject, Default::None, "text"}},
     2,
     2,
     1,
     Gives::Number,
     false,
     call::PosText},
    {"pieces",
     "The pieces of s, 1 to piece_count(s, delim), found as they are asked for.",
     "  pieces('A^B^', '^') gives 'A', 'B' and ''",
     {{"s", Role::Subject, Default::None, "text"},
      {"delim", Role::Delimiter, Default::None, "delimiter"}},
     2,
     2,
     0,
     Gives::Rows,
     false,
     nullptr},
};

// The function of that name, or null.
inline const Function* Named(std::string_view name) {
  for (const Function& f : kAll)
    if (name == f.name) return &f;
  return nullptr;
}

}  // namespace functions
}  // namespace Mumps

#endif  // C++17

#endif  // MUMPS_FUNCTIONS_H
