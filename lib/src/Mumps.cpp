#include "mumpsex/Mumps.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

#include "Scan.h"

namespace Mumps {

namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::uint64_t kHuge = std::numeric_limits<std::uint64_t>::max();

// Lengths are added and multiplied without wrapping: a sum past 64 bits stays
// at the largest value, which is refused all the same.
std::uint64_t AddLengths(std::uint64_t a, std::uint64_t b) {
  return a > kHuge - b ? kHuge : a + b;
}
std::uint64_t MulLength(std::uint64_t a, std::uint64_t b) {
  return a != 0 && b > kHuge / a ? kHuge : a * b;
}

// Out of line, so that the check before every result stays a compare.
#if defined(__GNUC__)
[[noreturn, gnu::noinline, gnu::cold]]
#else
[[noreturn]]
#endif
void Refuse(std::uint64_t length, std::uint64_t allowed) {
  // Not std::to_string: its digit table would be a unique symbol, which
  // keeps a shared library loaded after dlclose.
  auto decimal = [](std::uint64_t n) {
    char digits[20];
    char* at = digits + sizeof digits;
    do *--at = static_cast<char>('0' + n % 10);
    while ((n /= 10) != 0);
    return std::string(at, digits + sizeof digits);
  };
  const std::string asked = length == kHuge ? "more than " + decimal(kHuge - 1) : decimal(length);
  throw std::length_error("A result of " + asked + " characters is longer than the limit of " +
                          decimal(allowed) + ".");
}

// Refuses a result longer than `limit` (kept within 0 and MaxTextLength)
// before anything of its size is allocated.
inline void CheckLength(std::uint64_t length, std::int64_t limit = MaxTextLength) {
  const auto allowed =
      static_cast<std::uint64_t>(std::clamp<std::int64_t>(limit, 0, MaxTextLength));
  if (length > allowed) Refuse(length, allowed);
}

// A text of n bytes written once by fill(p), which returns how many it
// wrote; no byte is cleared first where the library has the means.
template <class Fill>
std::string MakeText(std::size_t n, Fill fill) {
  std::string text;
#if defined(__cpp_lib_string_resize_and_overwrite)
  text.resize_and_overwrite(n, [&](char* p, std::size_t) { return fill(p); });
#else
  text.resize(n);
  text.resize(fill(text.data()));
#endif
  return text;
}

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

// Writes `part` `times` times at p: one fill for a single character,
// otherwise copies that double what is already written. Returns the end.
char* Repeat(char* p, std::string_view part, std::uint64_t times) {
  if (part.empty() || times == 0) return p;
  const auto n = static_cast<std::size_t>(times);
  if (part.size() == 1) {
    std::memset(p, part[0], n);
    return p + n;
  }
  std::memcpy(p, part.data(), part.size());
  for (std::size_t done = 1; done < n;) {
    const std::size_t more = std::min(done, n - done);
    std::memcpy(p + done * part.size(), p, more * part.size());
    done += more;
  }
  return p + n * part.size();
}

char* Put(char* p, std::string_view part) {
  if (!part.empty()) std::memcpy(p, part.data(), part.size());
  return p + part.size();
}

// What SetPieces makes of S: its first `head` bytes, Delim `delims` times,
// Value when `value`, then, when `tail` is not npos, the delimiter that
// begins at `tail` and the rest of S after it, or for kWholeText Delim and
// all of S.
constexpr std::size_t kWholeText = npos - 1;
struct Plan {
  std::size_t head = 0;
  std::uint64_t delims = 0;
  bool value = false;
  std::size_t tail = npos;
  std::uint64_t length = 0;
};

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
      plan.length = AddLengths(AddLengths(S.size(), MulLength(width, plan.delims)), Value.size());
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

Plan MakePlan(std::string_view S, std::string_view Delim, std::int64_t First, std::int64_t Last,
              std::string_view Value) {
  if (Delim.size() == 1 && S.size() <= detail::kRecord)
    return PlanWith(RecordDelimiters(S, Delim[0]), S, First, Last, Value);
  return PlanWith(detail::Delimiters(S, Delim), S, First, Last, Value);
}

// The text after the tail's delimiter.
std::string_view TailOf(const Plan& plan, std::string_view S, std::size_t width) {
  if (plan.tail == npos) return {};
  return plan.tail == kWholeText ? S : S.substr(plan.tail + width);
}

std::string Build(const Plan& plan, std::string_view S, std::string_view Delim,
                  std::string_view Value) {
  return MakeText(static_cast<std::size_t>(plan.length), [&](char* p) {
    char* at = Put(p, S.substr(0, plan.head));
    at = Repeat(at, Delim, plan.delims);
    if (plan.value) at = Put(at, Value);
    if (plan.tail != npos) at = Put(Put(at, Delim), TailOf(plan, S, Delim.size()));
    return static_cast<std::size_t>(at - p);
  });
}

// Whether `part` lies in the storage of `text`, where changing text would
// change it.
bool Inside(std::string_view part, const std::string& text) {
  const auto p = reinterpret_cast<std::uintptr_t>(part.data());
  const auto begin = reinterpret_cast<std::uintptr_t>(text.data());
  return !part.empty() && p >= begin && p < begin + text.capacity() + 1;
}

// Width - Length + 1, the piece that justification sets. Where that leaves 64
// bits the nearest end stands in: a piece that far out is refused either way,
// and every piece below 0 gives the empty text.
std::int64_t PieceForWidth(std::int64_t width, std::size_t length) {
  constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();
  const auto n = static_cast<std::int64_t>(length);
  if (width < kLowest + n) return kLowest;
  const std::int64_t difference = width - n;
  return difference == kHighest ? kHighest : difference + 1;
}

std::string Copy(std::string_view part) {
  CheckLength(part.size());
  return std::string(part);
}

}  // namespace

std::string CopyText(std::string_view S, std::int64_t Index, std::int64_t Count) {
  return Copy(CopyTextView(S, Index, Count));
}

std::int64_t PieceCount(std::string_view S, std::string_view Delim) {
  return static_cast<std::int64_t>(detail::Delimiters(S, Delim).Count()) + 1;
}

namespace {
// One window's delimiters: inline where SSE2 is sure to be there, as the
// walk takes windows one at a time.
inline std::uint64_t Mask64(const char* p, char c) {
#ifdef MUMPSEX_INTERNAL_SSE2
  return detail::Window64(p, c);
#else
  return detail::K().mask64(p, c);
#endif
}

// The delimiter mask of a text shorter than one window, kept out of the
// walk's own path so that its frame stays small.
[[gnu::noinline]] std::uint64_t ShortMask(const char* p, std::size_t n, char c) {
  char window[64];
  std::memset(window, ~c, sizeof window);
  std::memcpy(window, p, n);
  return Mask64(window, c);
}
}  // namespace

std::string_view abi::PiecesView(std::string_view S, std::string_view Delim, std::int64_t First,
                                 std::int64_t Last) {
  if (First < 1 || First > Last) return {};
  const detail::Delimiters delims(S, Delim);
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

namespace {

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
  std::size_t n = 0;
  const bool small = S.size() <= 0xFFFFFFFFu;
  const detail::Needle needle(Delim);
  for (std::size_t at = detail::FindText(S, needle, 0); at != npos;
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

std::string GetPieces(std::string_view S, std::string_view Delim, std::int64_t First,
                      std::int64_t Last) {
  return Copy(GetPiecesView(S, Delim, First, Last));
}

std::string GetPiece(std::string_view S, std::string_view Delim, std::int64_t N) {
  return Copy(GetPiecesView(S, Delim, N, N));
}

std::string SetPieces(std::string_view S, std::string_view Delim, std::int64_t First,
                      std::int64_t Last, std::string_view Value, std::int64_t Limit) {
  const Plan plan = MakePlan(S, Delim, First, Last, Value);
  CheckLength(plan.length, Limit);
  return Build(plan, S, Delim, Value);
}

std::string SetPiece(std::string_view S, std::string_view Delim, std::int64_t N,
                     std::string_view Value, std::int64_t Limit) {
  return SetPieces(S, Delim, N, N, Value, Limit);
}

void SetPiecesInPlace(std::string& S, std::string_view Delim, std::int64_t First, std::int64_t Last,
                      std::string_view Value, std::int64_t Limit) {
  const Plan plan = MakePlan(S, Delim, First, Last, Value);
  CheckLength(plan.length, Limit);
  if (Inside(Delim, S) || Inside(Value, S) || plan.tail == kWholeText ||
      (plan.tail != npos && plan.tail < plan.head)) {
    // The parts would move under the edit, or text before the value comes
    // again after it (a Last below First, or of 0): build apart and take it.
    S = Build(plan, S, Delim, Value);
    return;
  }
  // Everything from the head to the tail's delimiter (kept in place) is
  // replaced, so only the bytes after the change move. Beyond the last
  // piece nothing follows.
  const std::size_t old = S.size();
  const std::size_t replaced_end = plan.tail == npos ? old : plan.tail;
  const std::size_t moved_to = plan.head + static_cast<std::size_t>(plan.delims) * Delim.size() +
                               (plan.value ? Value.size() : 0);
  const auto n = static_cast<std::size_t>(plan.length);
  auto edit = [&](char* p) {
    std::memmove(p + moved_to, p + replaced_end, old - replaced_end);
    char* at = Repeat(p + plan.head, Delim, plan.delims);
    if (plan.value) Put(at, Value);
  };
  Resize(S, n, edit);
}

void SetPieceInPlace(std::string& S, std::string_view Delim, std::int64_t N, std::string_view Value,
                     std::int64_t Limit) {
  SetPiecesInPlace(S, Delim, N, N, Value, Limit);
}

abi::Found abi::NextDelimiter(const char* text, std::size_t size, const char* delim,
                              std::size_t delim_size, std::size_t from, std::size_t base,
                              std::size_t scanned) {
  if (delim_size != 1) {
    if (delim_size == 0) return {size, base, scanned, 0};
    const std::string_view d(delim, delim_size);
    if (base == scanned) {
      const detail::Needle chosen(d);
      base = chosen.near;
      scanned = chosen.far;
    }
    const std::size_t at =
        detail::FindText({text, size}, detail::Needle::At(d, base, scanned), from);
    return {at == npos ? size : at, base, scanned, 0};
  }
  // The bytes before `scanned` are known to hold no delimiter beyond the
  // mask, and `from` is never past it. Short pieces end within the next two
  // windows; past those, memchr leaps to the next delimiter, and its window
  // waits for the next step.
  const char c = *delim;
  std::size_t w = scanned;
  for (int windows = 0; w < size; w += 64, ++windows) {
    if (windows == 2) {
      const void* hit = std::memchr(text + w, c, size - w);
      if (hit == nullptr) break;
      const auto at = static_cast<std::size_t>(static_cast<const char*>(hit) - text);
      return {at, base, at + 1, 0};
    }
    const std::size_t n = std::min<std::size_t>(64, size - w);
    const std::uint64_t m = n == 64      ? Mask64(text + w, c)
                            : size >= 64 ? Mask64(text + size - 64, c) >> (64 - n)
                                         : ShortMask(text + w, n, c);
    if (m != 0) return {w + static_cast<std::size_t>(std::countr_zero(m)), w, w + n, m & (m - 1)};
  }
  return {size, base, size, 0};
}

std::string Extract(std::string_view S, std::int64_t From, std::int64_t To) {
  return Copy(ExtractView(S, From, To));
}

namespace {

// Texts this short are mapped before a SIMD table would be ready.
constexpr std::size_t kShort = 128;

// S through a finished map, in one pass; its length is checked already.
// Writes S through the map to `out`, which has room for S; returns how many
// bytes it wrote.
std::size_t MapInto(char* out, std::string_view S, const detail::ByteMap& map) {
  const auto* in = reinterpret_cast<const unsigned char*>(S.data());
  auto* to = reinterpret_cast<unsigned char*>(out);
  if (!map.deletes) {
    detail::K().map(map, in, S.size(), to);
    return S.size();
  }
  return detail::K().map_delete(map, in, S.size(), to);
}

std::string MapAll(std::string_view S, const detail::ByteMap& map) {
  return MakeText(S.size(), [&](char* p) { return MapInto(p, S, map); });
}

// Whether the passes are a run of consecutive bytes to a run that does not
// overlap it (A-Z to a-z): then no pass sees what another wrote, and map is
// the shift alone, with no table.
bool ShiftedRun(detail::ByteMap& map, std::string_view FromChars, std::string_view ToChars) {
  const std::size_t k = FromChars.size();
  if (k == 0 || k > ToChars.size()) return false;
  const auto f0 = static_cast<unsigned char>(FromChars[0]);
  const auto t0 = static_cast<unsigned char>(ToChars[0]);
  const bool runs = f0 + k <= 256 && t0 + k <= 256 && (f0 + k <= t0 || t0 + k <= f0) &&
                    std::memcmp(FromChars.data(), detail::kByteValues.data() + f0, k) == 0 &&
                    std::memcmp(ToChars.data(), detail::kByteValues.data() + t0, k) == 0;
  if (!runs) return false;
  map.shape = detail::ByteMap::Shape::Range;
  map.deletes = false;
  map.low = f0;
  map.count = static_cast<unsigned char>(k);
  map.shift = static_cast<unsigned char>(t0 - f0);
  return true;
}

// The passes composed into one table over the 256 values, map.table, not yet
// finished. Walking them from the last, a pass for f makes f do what its
// replacement does in the later passes.
void Compose(detail::ByteMap& map, std::string_view FromChars, std::string_view ToChars) {
  unsigned char* table = map.table;
  std::memcpy(table, detail::kByteValues.data(), 256);
  const auto* from = reinterpret_cast<const unsigned char*>(FromChars.data());
  const auto* to = reinterpret_cast<const unsigned char*>(ToChars.data());
  std::size_t replacing = FromChars.size();
  map.deletes = false;
  if (FromChars.size() > ToChars.size()) {
    // The first pass that deletes takes its character, the sentinel, out
    // of every kept result: a byte that ends as it after the passes that
    // replace is deleted then. So from those passes on the sentinel in the
    // table can stand for "deleted". The later passes only delete, and
    // come first here.
    replacing = ToChars.size();
    map.sentinel = from[replacing];
    for (std::size_t i = FromChars.size(); i-- > replacing;) table[from[i]] = map.sentinel;
  }
  for (std::size_t i = replacing; i-- > 0;) table[from[i]] = table[to[i]];
  if (replacing < FromChars.size()) map.deletes = std::memchr(table, map.sentinel, 256) != nullptr;
}

// The length of S through a composed map, to be checked before the map
// runs: shorter than S by what it deletes.
std::uint64_t MappedLength(std::string_view S, const detail::ByteMap& map) {
  std::size_t length = S.size();
  if (map.deletes && length > static_cast<std::size_t>(MaxTextLength)) {
    // Too long unless enough goes: count what stays, by SIMD counts of the
    // deleted values when they are few.
    const unsigned char* table = map.table;
    const auto* in = reinterpret_cast<const unsigned char*>(S.data());
    int deleted = 0;
    for (int v = 0; v < 256; ++v) deleted += table[v] == map.sentinel;
    if (deleted <= 8) {
      for (int v = 0; v < 256; ++v)
        if (table[v] == map.sentinel)
          length -= detail::CountByte(S.data(), S.size(), static_cast<char>(v));
    } else {
      length = 0;
      for (std::size_t i = 0; i < S.size(); ++i) length += table[in[i]] != map.sentinel;
    }
  }
  return length;
}

// S's bytes mapped where they are. A map that deletes nothing goes in pieces
// under the size from which the kernels stream their stores past the caches,
// a path that reads its own first stores again.
void MapInPlace(std::string& S, const detail::ByteMap& map) {
  auto* bytes = reinterpret_cast<unsigned char*>(S.data());
  if (map.deletes) {
    S.resize(detail::K().map_delete(map, bytes, S.size(), bytes));
    return;
  }
  constexpr std::size_t kPiece = std::size_t{4} << 20;
  for (std::size_t i = 0; i < S.size(); i += kPiece)
    detail::K().map(map, bytes + i, std::min(kPiece, S.size() - i), bytes + i);
}

// Applies a composed table, map.table: when `deletes`, bytes that map to
// map.sentinel are left out, and no kept byte maps to it. Short texts go
// through the table directly, before a SIMD map would be ready; longer ones
// through the kernels.
std::string ApplyTable(std::string_view S, detail::ByteMap& map) {
  const auto* in = reinterpret_cast<const unsigned char*>(S.data());
  const unsigned char* table = map.table;
  if (S.size() <= kShort) {
    return MakeText(S.size(), [&](char* p) {
      if (!map.deletes) {
        for (std::size_t i = 0; i < S.size(); ++i) p[i] = static_cast<char>(table[in[i]]);
        return S.size();
      }
      std::size_t kept = 0;
      for (std::size_t i = 0; i < S.size(); ++i) {
        const unsigned char to = table[in[i]];
        p[kept] = static_cast<char>(to);
        kept += to != map.sentinel;
      }
      return kept;
    });
  }

  CheckLength(MappedLength(S, map));
  map.Finish();
  return MapAll(S, map);
}

}  // namespace

std::string Translate(std::string_view S, std::string_view FromChars, std::string_view ToChars) {
  detail::ByteMap map;
  if (ShiftedRun(map, FromChars, ToChars)) {
    CheckLength(S.size());
    if (S.size() <= kShort) {
      // Shifted in place after the copy, by the plain kernel: wide ones
      // would cost more to set up than the text takes.
      std::string text(S);
      auto* bytes = reinterpret_cast<unsigned char*>(text.data());
      detail::kScalarKernels.map(map, bytes, text.size(), bytes);
      return text;
    }
    return MapAll(S, map);
  }
  if (S.size() <= 32 && S.size() * FromChars.size() <= 32) {
    // A text of a few bytes goes through the passes themselves, each byte
    // on its own, at less than composing a table would cost.
    return MakeText(S.size(), [&](char* p) {
      std::size_t kept = 0;
      for (char c : S) {
        // The next pass for c, from the one after the last that wrote it:
        // by memchr through a long list, compare by compare through a short one.
        bool deleted = false;
        for (std::size_t i = 0; i < FromChars.size(); ++i) {
          if (FromChars.size() > 8) {
            const void* hit = std::memchr(FromChars.data() + i, c, FromChars.size() - i);
            if (hit == nullptr) break;
            i = static_cast<std::size_t>(static_cast<const char*>(hit) - FromChars.data());
          } else if (c != FromChars[i]) {
            continue;
          }
          if (i >= ToChars.size()) {
            deleted = true;
            break;
          }
          c = ToChars[i];
        }
        p[kept] = c;
        kept += !deleted;
      }
      return kept;
    });
  }
  Compose(map, FromChars, ToChars);
  return ApplyTable(S, map);
}

namespace {
const detail::ByteMap& MapOf(const unsigned char* storage) {
  return *std::launder(reinterpret_cast<const detail::ByteMap*>(storage));
}
}  // namespace

Translation::Translation(std::string_view FromChars, std::string_view ToChars) {
  static_assert(sizeof(detail::ByteMap) <= sizeof map_ && alignof(detail::ByteMap) <= 64);
  auto* map = new (map_) detail::ByteMap;
  if (!ShiftedRun(*map, FromChars, ToChars)) {
    Compose(*map, FromChars, ToChars);
    map->Finish();
  }
}

std::string Translation::Apply(std::string_view S) const {
  const detail::ByteMap& map = MapOf(map_);
  CheckLength(MappedLength(S, map));
  return MapAll(S, map);
}

void Translation::ApplyInPlace(std::string& S) const {
  const detail::ByteMap& map = MapOf(map_);
  CheckLength(MappedLength(S, map));
  MapInPlace(S, map);
}

void Translation::ApplyTo(std::string& Out, std::string_view S) const {
  const detail::ByteMap& map = MapOf(map_);
  CheckLength(MappedLength(S, map));
  if (detail::Within(Out, S)) {
    Out = MapAll(S, map);
    return;
  }
  Out.resize(S.size());
  Out.resize(MapInto(Out.data(), S, map));
}

void TranslateInPlace(std::string& S, std::string_view FromChars, std::string_view ToChars) {
  Translation(FromChars, ToChars).ApplyInPlace(S);
}

namespace {

// How a justify pads S: `spaces` before it (`before`) or after it, or the
// result is empty. Refuses a result past `Limit` here, once for every form.
struct Padding {
  bool empty;
  bool before;
  std::size_t spaces;
};

// JustifyL: SetPiece("", " ", piece, S) without the search, since the empty
// text has one piece and no tail.
Padding LeftPadding(std::string_view S, std::int64_t Width, std::int64_t Limit) {
  const std::int64_t piece = PieceForWidth(Width, S.size());
  if (piece < 1) return {true, true, 0};
  const auto spaces = static_cast<std::uint64_t>(piece - 1);
  CheckLength(AddLengths(spaces, S.size()), Limit);
  return {false, true, static_cast<std::size_t>(spaces)};
}

// JustifyR of an S without spaces, one piece: padding after it, or for
// piece 0 a space before it.
Padding RightPadding(std::string_view S, std::int64_t Width, std::int64_t Limit) {
  const std::int64_t piece = PieceForWidth(Width, S.size());
  if (piece < 0 || piece == 1 || (piece == 0 && S.empty())) return {true, false, 0};
  const std::uint64_t spaces = piece == 0 ? 1 : static_cast<std::uint64_t>(piece - 1);
  CheckLength(AddLengths(spaces, S.size()), Limit);
  return {false, piece == 0, static_cast<std::size_t>(spaces)};
}

// Spaces in S make JustifyR a piece edit. A record shorter than a window
// is masked whole, with no call.
bool HasSpaces(std::string_view S) {
  return !S.empty() && detail::NextByte(S, 0, ' ') != npos;
}

std::string Padded(std::string_view S, const Padding& pad) {
  if (pad.empty) return {};
  return MakeText(pad.spaces + S.size(), [&](char* p) {
    if (pad.before) {
      std::memset(p, ' ', pad.spaces);
      Put(p + pad.spaces, S);
    } else {
      std::memset(Put(p, S), ' ', pad.spaces);
    }
    return pad.spaces + S.size();
  });
}

void PadInPlace(std::string& S, const Padding& pad) {
  if (pad.empty) {
    S.clear();
    return;
  }
  const std::size_t old = S.size();
  Resize(S, old + pad.spaces, [&](char* p) {
    if (pad.before) {
      std::memmove(p + pad.spaces, p, old);
      std::memset(p, ' ', pad.spaces);
    } else {
      std::memset(p + old, ' ', pad.spaces);
    }
  });
}

void PadTo(std::string& Out, std::string_view S, const Padding& pad) {
  if (pad.empty)
    Out.clear();
  else if (pad.before)
    Out.assign(pad.spaces, ' ').append(S);
  else
    Out.assign(S).append(pad.spaces, ' ');
}

}  // namespace

std::string JustifyL(std::string_view S, std::int64_t Width, std::int64_t Limit) {
  return Padded(S, LeftPadding(S, Width, Limit));
}

std::string JustifyR(std::string_view S, std::int64_t Width, std::int64_t Limit) {
  if (HasSpaces(S)) return SetPiece(S, " ", PieceForWidth(Width, S.size()), "", Limit);
  return Padded(S, RightPadding(S, Width, Limit));
}

void JustifyLInPlace(std::string& S, std::int64_t Width, std::int64_t Limit) {
  PadInPlace(S, LeftPadding(S, Width, Limit));
}

void JustifyRInPlace(std::string& S, std::int64_t Width, std::int64_t Limit) {
  if (HasSpaces(S)) {
    SetPieceInPlace(S, " ", PieceForWidth(Width, S.size()), "", Limit);
    return;
  }
  PadInPlace(S, RightPadding(S, Width, Limit));
}

void abi::JustifyLTo(std::string& Out, std::string_view S, std::int64_t Width, std::int64_t Limit) {
  if (detail::Within(Out, S)) {
    Out = JustifyL(S, Width, Limit);
    return;
  }
  PadTo(Out, S, LeftPadding(S, Width, Limit));
}

void JustifyRTo(std::string& Out, std::string_view S, std::int64_t Width, std::int64_t Limit) {
  // Spaces in S make the padding a piece edit: rare enough to build apart.
  if (detail::Within(Out, S) || HasSpaces(S)) {
    Out = JustifyR(S, Width, Limit);
    return;
  }
  PadTo(Out, S, RightPadding(S, Width, Limit));
}

const char* ActiveKernelName() {
  return detail::KernelName(detail::ActiveKernel());
}

}  // namespace Mumps
