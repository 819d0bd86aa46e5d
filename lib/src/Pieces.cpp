// The pieces: reading, counting and setting them, in bytes and in UTF-8
// characters. A delimiter whose bytes are whole characters (one ASCII
// character, any valid UTF-8) cuts a text where its bytes match, so the
// UTF-8 forms take the byte paths for it; any other is searched as
// characters.
#include "Pieces.h"

#include "mumpsex/Utf8.h"

namespace Mumps {

namespace {

using pieces::kWholeText;
using pieces::Plan;
using text::Put;

template <class Finder>
Plan MakePlanWith(std::string_view S, std::string_view Delim, std::int64_t First, std::int64_t Last,
                  std::string_view Value) {
  return pieces::PlanWith(Finder(S, Delim), S, First, Last, Value);
}

Plan MakePlan(std::string_view S, std::string_view Delim, std::int64_t First, std::int64_t Last,
              std::string_view Value) {
  if (Delim.size() == 1 && S.size() <= detail::kRecord)
    return pieces::PlanWith(pieces::RecordDelimiters(S, Delim[0]), S, First, Last, Value);
  return MakePlanWith<detail::Delimiters>(S, Delim, First, Last, Value);
}

// The text after the tail's delimiter.
std::string_view TailOf(const Plan& plan, std::string_view S, std::size_t width) {
  if (plan.tail == text::npos) return {};
  return plan.tail == kWholeText ? S : S.substr(plan.tail + width);
}

template <class Make>
auto BuildWith(Make make, const Plan& plan, std::string_view S, std::string_view Delim,
               std::string_view Value) {
  return make(static_cast<std::size_t>(plan.length), [&](char* p) {
    char* at = Put(p, S.substr(0, plan.head));
    at = text::Repeat(at, Delim, plan.delims);
    if (plan.value) at = Put(at, Value);
    if (plan.tail != text::npos) at = Put(Put(at, Delim), TailOf(plan, S, Delim.size()));
    return static_cast<std::size_t>(at - p);
  });
}

std::string Build(const Plan& plan, std::string_view S, std::string_view Delim,
                  std::string_view Value) {
  return BuildWith(text::ToString{}, plan, S, Delim, Value);
}

std::string SetPiecesBy(const Plan& plan, std::string_view S, std::string_view Delim,
                        std::string_view Value, std::int64_t Limit) {
  text::CheckLength(plan.length, Limit);
  return Build(plan, S, Delim, Value);
}

std::size_t SetPiecesIntoBy(const Storage& Out, const Plan& plan, std::string_view S,
                            std::string_view Delim, std::string_view Value, std::int64_t Limit) {
  text::CheckLength(plan.length, Limit);
  return BuildWith(text::ToStorage{Out}, plan, S, Delim, Value);
}

void SetPiecesInPlaceBy(const Plan& plan, std::string& S, std::string_view Delim,
                        std::string_view Value, std::int64_t Limit) {
  text::CheckLength(plan.length, Limit);
  if (text::Within(S, Delim) || text::Within(S, Value) || plan.tail == kWholeText ||
      (plan.tail != text::npos && plan.tail < plan.head)) {
    // The parts would move under the edit, or text before the value comes
    // again after it (a Last below First, or of 0): build apart and take it.
    S = Build(plan, S, Delim, Value);
    return;
  }
  // Everything from the head to the tail's delimiter (kept in place) is
  // replaced, so only the bytes after the change move. Beyond the last
  // piece nothing follows.
  const std::size_t old = S.size();
  const std::size_t replaced_end = plan.tail == text::npos ? old : plan.tail;
  const std::size_t moved_to = plan.head + static_cast<std::size_t>(plan.delims) * Delim.size() +
                               (plan.value ? Value.size() : 0);
  const auto n = static_cast<std::size_t>(plan.length);
  text::Resize(S, n, [&](char* p) {
    std::memmove(p + moved_to, p + replaced_end, old - replaced_end);
    char* at = text::Repeat(p + plan.head, Delim, plan.delims);
    if (plan.value) Put(at, Value);
  });
}

// One window's delimiters: inline where SSE2 is sure to be there.
inline std::uint64_t Mask64(const char* p, char c) {
#ifdef MUMPSEX_INTERNAL_SSE2
  return detail::Window64(p, c);
#else
  return detail::K().mask64(p, c);
#endif
}

// Writes where each c in S lies to out, in order: each window of 64 bytes
// masked once, the last, short one reaching back, or a short text masked whole.
template <class Place>
void FillDelimiters(std::string_view S, char c, Place* out) {
  const char* p = S.data();
  std::size_t w = 0;
  for (; S.size() - w >= 64; w += 64)
    for (std::uint64_t m = Mask64(p + w, c); m != 0; m &= m - 1)
      *out++ = static_cast<Place>(w + detail::LowestSetBit(m));
  if (w == S.size()) return;
  const std::size_t left = S.size() - w;
  std::uint64_t m =
      S.size() >= 64 ? Mask64(p + S.size() - 64, c) >> (64 - left) : detail::RecordMask(S, c);
  for (; m != 0; m &= m - 1) *out++ = static_cast<Place>(w + detail::LowestSetBit(m));
}

}  // namespace

std::int64_t PieceCount(std::string_view S, std::string_view Delim) {
  return static_cast<std::int64_t>(detail::Delimiters(S, Delim).Count()) + 1;
}

std::string GetPieces(std::string_view S, std::string_view Delim, std::int64_t First,
                      std::int64_t Last) {
  return text::Copy(GetPiecesView(S, Delim, First, Last));
}

std::string GetPiece(std::string_view S, std::string_view Delim, std::int64_t N) {
  return text::Copy(GetPiecesView(S, Delim, N, N));
}

PieceIndex::PieceIndex(std::string_view S, std::string_view Delim) : s_(S), width_(Delim.size()) {
  if (Delim.size() == 1) {
    // Counted first, so that each place is written straight where it goes:
    // inline while few, otherwise into storage sized once.
    const auto delimiters = static_cast<std::size_t>(PieceCount(S, Delim) - 1);
    count_ = static_cast<std::int64_t>(delimiters) + 1;
    if (delimiters <= kInline && S.size() <= 0xFFFFFFFFu) {
      FillDelimiters(S, Delim[0], inline_);
    } else {
      more_.resize(delimiters);
      FillDelimiters(S, Delim[0], more_.data());
    }
    return;
  }
  if (Delim.empty()) return;
  const detail::Needle needle(Delim);
  std::size_t n = 0;
  const bool small = S.size() <= 0xFFFFFFFFu;
  for (std::size_t at = detail::FindText(S, needle, 0); at != text::npos;
       at = detail::FindText(S, needle, at + Delim.size())) {
    if (small && n < kInline) {
      inline_[n++] = static_cast<std::uint32_t>(at);
      continue;
    }
    if (more_.empty()) more_.assign(inline_, inline_ + n);
    more_.push_back(at);
    ++n;
  }
  count_ = static_cast<std::int64_t>(n) + 1;
}

PieceIndex::PieceIndex(std::string_view S, std::string_view Delim, Characters)
    : PieceIndex(S, detail::utf8::WellFormed(Delim) ? Delim : std::string_view()) {
  if (detail::utf8::WellFormed(Delim)) return;
  // Built again for a delimiter that could match part of a character.
  width_ = Delim.size();
  const detail::CharacterDelimiters delims(S, Delim);
  std::size_t n = 0;
  const bool small = S.size() <= 0xFFFFFFFFu;
  for (std::size_t at = delims.Next(0); at != text::npos; at = delims.Next(at + Delim.size())) {
    if (small && n < kInline) {
      inline_[n++] = static_cast<std::uint32_t>(at);
      continue;
    }
    if (more_.empty()) more_.assign(inline_, inline_ + n);
    more_.push_back(at);
    ++n;
  }
  count_ = static_cast<std::int64_t>(n) + 1;
}

std::string SetPieces(std::string_view S, std::string_view Delim, std::int64_t First,
                      std::int64_t Last, std::string_view Value, std::int64_t Limit) {
  return SetPiecesBy(MakePlan(S, Delim, First, Last, Value), S, Delim, Value, Limit);
}

std::string SetPiece(std::string_view S, std::string_view Delim, std::int64_t N,
                     std::string_view Value, std::int64_t Limit) {
  return SetPieces(S, Delim, N, N, Value, Limit);
}

void SetPiecesInPlace(std::string& S, std::string_view Delim, std::int64_t First, std::int64_t Last,
                      std::string_view Value, std::int64_t Limit) {
  SetPiecesInPlaceBy(MakePlan(S, Delim, First, Last, Value), S, Delim, Value, Limit);
}

void SetPieceInPlace(std::string& S, std::string_view Delim, std::int64_t N, std::string_view Value,
                     std::int64_t Limit) {
  SetPiecesInPlace(S, Delim, N, N, Value, Limit);
}

std::size_t SetPiecesInto(const Storage& Out, std::string_view S, std::string_view Delim,
                          std::int64_t First, std::int64_t Last, std::string_view Value,
                          std::int64_t Limit) {
  return SetPiecesIntoBy(Out, MakePlan(S, Delim, First, Last, Value), S, Delim, Value, Limit);
}

namespace Utf8 {

namespace {
Plan MakeCharacterPlan(std::string_view S, std::string_view Delim, std::int64_t First,
                       std::int64_t Last, std::string_view Value) {
  if (detail::utf8::WellFormed(Delim)) return MakePlan(S, Delim, First, Last, Value);
  return MakePlanWith<detail::CharacterDelimiters>(S, Delim, First, Last, Value);
}
}  // namespace

std::string GetPieces(std::string_view S, std::string_view Delim, std::int64_t First,
                      std::int64_t Last) {
  return text::Copy(GetPiecesView(S, Delim, First, Last));
}

std::string GetPiece(std::string_view S, std::string_view Delim, std::int64_t N) {
  return text::Copy(GetPiecesView(S, Delim, N, N));
}

PieceIndex::PieceIndex(std::string_view S, std::string_view Delim)
    : Mumps::PieceIndex(S, Delim, Characters{}) {}

std::string SetPieces(std::string_view S, std::string_view Delim, std::int64_t First,
                      std::int64_t Last, std::string_view Value, std::int64_t Limit) {
  return SetPiecesBy(MakeCharacterPlan(S, Delim, First, Last, Value), S, Delim, Value, Limit);
}

std::string SetPiece(std::string_view S, std::string_view Delim, std::int64_t N,
                     std::string_view Value, std::int64_t Limit) {
  return SetPieces(S, Delim, N, N, Value, Limit);
}

void SetPiecesInPlace(std::string& S, std::string_view Delim, std::int64_t First, std::int64_t Last,
                      std::string_view Value, std::int64_t Limit) {
  SetPiecesInPlaceBy(MakeCharacterPlan(S, Delim, First, Last, Value), S, Delim, Value, Limit);
}

void SetPieceInPlace(std::string& S, std::string_view Delim, std::int64_t N, std::string_view Value,
                     std::int64_t Limit) {
  SetPiecesInPlace(S, Delim, N, N, Value, Limit);
}

std::size_t SetPiecesInto(const Storage& Out, std::string_view S, std::string_view Delim,
                          std::int64_t First, std::int64_t Last, std::string_view Value,
                          std::int64_t Limit) {
  return SetPiecesIntoBy(Out, MakeCharacterPlan(S, Delim, First, Last, Value), S, Delim, Value,
                         Limit);
}

}  // namespace Utf8

}  // namespace Mumps
