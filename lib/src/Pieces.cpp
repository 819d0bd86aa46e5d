// The pieces: reading, counting and setting them, in bytes and in UTF-8
// characters. A delimiter whose bytes are whole characters (one ASCII
// character, any valid UTF-8) cuts a text where its bytes match, so the
// UTF-8 forms take the byte paths for it; any other is searched as
// characters.
#include "Pieces.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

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
    char* at = text::PutLong(p, S.substr(0, plan.head));
    at = text::Repeat(at, Delim, plan.delims, true);
    if (plan.value) at = text::PutLong(at, Value);
    if (plan.tail != text::npos) at = text::PutLong(Put(at, Delim), TailOf(plan, S, Delim.size()));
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

namespace {

// The index's spilled places, in storage as std::allocator gives it, so that
// the copies and destructor that programs built on release 1.1 inline (a
// std::vector's) handle it as well as ours do.
std::size_t* AllocatePlaces(std::size_t n) {
  return static_cast<std::size_t*>(::operator new(n * sizeof(std::size_t)));
}

void FreePlaces(std::size_t* places) {
  if (places != nullptr) ::operator delete(places);
}

// Adds `at`, the n-th place, to the spilled ones: the first spill takes the
// n places held inline with it, and the storage doubles when full.
void SpillPlace(std::size_t*& begin, std::size_t*& end, std::size_t*& cap,
                const std::uint32_t* inline_places, std::size_t n, std::size_t at) {
  if (end == cap) {
    const std::size_t held = begin == end ? n : static_cast<std::size_t>(end - begin);
    const std::size_t room = std::max<std::size_t>(2 * held, 64);
    std::size_t* grown = AllocatePlaces(room);
    if (begin == end) {
      std::copy(inline_places, inline_places + n, grown);
    } else {
      std::memcpy(grown, begin, held * sizeof(std::size_t));
    }
    FreePlaces(begin);
    begin = grown;
    end = grown + held;
    cap = grown + room;
  } else if (begin == end) {
    end = std::copy(inline_places, inline_places + n, begin);
  }
  *end++ = at;
}

}  // namespace

PieceIndex::PieceIndex(const PieceIndex& other)
    : s_(other.s_), width_(other.width_), count_(other.count_) {
  std::memcpy(inline_, other.inline_, sizeof inline_);
  if (other.more_ == other.more_end_) return;
  const auto n = static_cast<std::size_t>(other.more_end_ - other.more_);
  more_ = AllocatePlaces(n);
  std::memcpy(more_, other.more_, n * sizeof(std::size_t));
  more_end_ = more_cap_ = more_ + n;
}

PieceIndex::PieceIndex(PieceIndex&& other) noexcept
    : s_(other.s_),
      width_(other.width_),
      count_(other.count_),
      more_(std::exchange(other.more_, nullptr)),
      more_end_(std::exchange(other.more_end_, nullptr)),
      more_cap_(std::exchange(other.more_cap_, nullptr)) {
  std::memcpy(inline_, other.inline_, sizeof inline_);
}

PieceIndex& PieceIndex::operator=(const PieceIndex& other) {
  if (this != &other) *this = PieceIndex(other);
  return *this;
}

PieceIndex& PieceIndex::operator=(PieceIndex&& other) noexcept {
  if (this == &other) return *this;
  FreePlaces(more_);
  s_ = other.s_;
  width_ = other.width_;
  count_ = other.count_;
  std::memcpy(inline_, other.inline_, sizeof inline_);
  more_ = std::exchange(other.more_, nullptr);
  more_end_ = std::exchange(other.more_end_, nullptr);
  more_cap_ = std::exchange(other.more_cap_, nullptr);
  return *this;
}

PieceIndex::~PieceIndex() {
  FreePlaces(more_);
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
      more_ = AllocatePlaces(delimiters);
      more_end_ = more_cap_ = more_ + delimiters;
      FillDelimiters(S, Delim[0], more_);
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
    SpillPlace(more_, more_end_, more_cap_, inline_, n, at);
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
    SpillPlace(more_, more_end_, more_cap_, inline_, n, at);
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
