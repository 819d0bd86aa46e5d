// The piece rules over any way of finding delimiters: the byte search
// (detail::Delimiters), a record's mask (RecordDelimiters) or the search
// that matches whole characters (detail::CharacterDelimiters). A finder has
// Nth(from, k, &found) and Width(), as detail::Delimiters does. Private to
// the library's function files.
#ifndef MUMPS_PIECES_H
#define MUMPS_PIECES_H

#include "Text.h"

namespace Mumps::pieces {

using detail::npos;

// Pieces First to Last (First >= 1, Last >= First) of S.
template <class Finder>
std::string_view PiecesWith(const Finder& delims, std::string_view S, std::int64_t First,
                            std::int64_t Last) {
  std::uint64_t found = 0;
  std::size_t begin = 0;
  if (First > 1) {
    const std::size_t at = delims.Nth(0, static_cast<std::uint64_t>(First - 1), &found);
    if (at == npos) return {};  // First lies beyond the last piece
    begin = at + delims.Width();
  }
  // First >= 1, so the span cannot overflow.
  const auto span = static_cast<std::uint64_t>(Last - First) + 1;
  std::size_t end = delims.Nth(begin, span, &found);
  if (end == npos) end = S.size();
  return S.substr(begin, end - begin);
}

// The delimiters of a record of up to 64 bytes cut by one character, found
// as Delimiters finds them, from one mask of them all: on a record, the
// masks cost less than the calls that would make them.
class RecordDelimiters {
 public:
  RecordDelimiters(std::string_view S, char c) : mask_(detail::RecordMask(S, c)) {}
  std::size_t Nth(std::size_t from, std::uint64_t k, std::uint64_t* found) const {
    std::uint64_t m = from >= 64 ? 0 : mask_ & (~std::uint64_t{0} << from);
    std::uint64_t seen = 0;
    for (; m != 0; m &= m - 1)
      if (++seen == k) return detail::LowestSetBit(m);
    *found += seen;
    return npos;
  }
  std::size_t Width() const { return 1; }

 private:
  std::uint64_t mask_;
};

// What SetPieces makes of S: its first `head` bytes, Delim `delims` times,
// Value when `value`, then, when `tail` is not npos, the delimiter that
// begins at `tail` and the rest of S after it, or for kWholeText Delim and
// all of S.
inline constexpr std::size_t kWholeText = npos - 1;
struct Plan {
  std::size_t head = 0;
  std::uint64_t delims = 0;
  bool value = false;
  std::size_t tail = npos;
  std::uint64_t length = 0;
};

template <class Finder>
Plan PlanWith(const Finder& delims, std::string_view S, std::int64_t First, std::int64_t Last,
              std::string_view Value) {
  const std::size_t width = delims.Width();
  std::uint64_t found = 0;
  Plan plan;

  // The head is S up to the delimiter that ends piece First - 1. Looking for
  // it also tells whether First lies beyond the last piece.
  std::size_t head_end = 0;
  if (First > 1) {
    head_end = delims.Nth(0, static_cast<std::uint64_t>(First - 1), &found);
    if (head_end == npos) {
      plan.head = S.size();
      plan.delims = static_cast<std::uint64_t>(First) - (found + 1);
      plan.value = true;
      plan.length = text::AddLengths(
          text::AddLengths(S.size(), text::MulLength(width, plan.delims)), Value.size());
      return plan;
    }
  }

  // The tail follows the delimiter that ends piece Last: all of S for a
  // Last of 0, nothing below that or past the last piece.
  std::size_t tail_delim = npos;
  if (Last > 0) {
    const auto last = static_cast<std::uint64_t>(Last);
    if (First > 1 && last >= static_cast<std::uint64_t>(First - 1)) {
      const std::uint64_t beyond_head = last - static_cast<std::uint64_t>(First - 1);
      tail_delim = beyond_head == 0 ? head_end : delims.Nth(head_end + width, beyond_head, &found);
    } else {
      tail_delim = delims.Nth(0, last, &found);
    }
  }
  // An empty tail is dropped with its delimiter. A Last of 0 keeps all of S
  // as the tail, which then has no delimiter of its own in S.
  const bool whole = Last == 0 && !S.empty();
  const bool tail = whole || (tail_delim != npos && tail_delim + width < S.size());

  plan.head = First > 1 ? head_end : 0;
  plan.delims = First > 1 ? 1 : 0;
  plan.value = First >= 1;
  plan.length = plan.head + plan.delims * width + (plan.value ? Value.size() : 0);
  if (tail) {
    plan.tail = whole ? kWholeText : tail_delim;
    plan.length += width + (whole ? S.size() : S.size() - tail_delim - width);
  }
  return plan;
}

}  // namespace Mumps::pieces

#endif  // MUMPS_PIECES_H
