#include "mumpsex/Mumps.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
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

Plan MakePlan(std::string_view S, std::string_view Delim, std::int64_t First, std::int64_t Last,
              std::string_view Value) {
  const detail::Delimiters delims(S, Delim);
  const std::size_t width = Delim.size();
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

// Bytes [begin, begin + count) of S, which holds them: no second check of
// the range, which on a short record costs a good part of the copy.
inline std::string CopyRange(std::string_view S, std::int64_t begin, std::int64_t count) {
  return Copy({S.data() + begin, static_cast<std::size_t>(count)});
}
}  // namespace

std::string CopyText(std::string_view S, std::int64_t Index, std::int64_t Count) {
  const auto length = static_cast<std::int64_t>(S.size());
  if (Index < 1) Index = 1;
  if (Index > length || Count <= 0) return {};
  if (Count > length - Index + 1) Count = length - Index + 1;
  return CopyRange(S, Index - 1, Count);
}

std::int64_t PieceCount(std::string_view S, std::string_view Delim) {
  return static_cast<std::int64_t>(detail::Delimiters(S, Delim).Count()) + 1;
}

std::string_view GetPiecesView(std::string_view S, std::string_view Delim, std::int64_t First,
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

std::string_view GetPieceView(std::string_view S, std::string_view Delim, std::int64_t N) {
  return GetPiecesView(S, Delim, N, N);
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
  const std::size_t width = Delim.size();
  // Everything from the head to the tail's delimiter (kept in place) is
  // replaced, so only the bytes after the change move.
  const std::size_t replaced_end = plan.tail == npos ? S.size() : plan.tail;
  const std::size_t middle =
      static_cast<std::size_t>(plan.delims) * width + (plan.value ? Value.size() : 0);
  if (plan.delims <= 1) {
    S.replace(plan.head, replaced_end - plan.head, middle, '\0');
  } else {
    S.resize(plan.head + middle);  // beyond the last piece: nothing follows
  }
  char* at = Repeat(S.data() + plan.head, Delim, plan.delims);
  if (plan.value) Put(at, Value);
}

void SetPieceInPlace(std::string& S, std::string_view Delim, std::int64_t N, std::string_view Value,
                     std::int64_t Limit) {
  SetPiecesInPlace(S, Delim, N, N, Value, Limit);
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
  const auto length = static_cast<std::int64_t>(S.size());
  if (From < 1) From = 1;
  if (To > length) To = length;
  if (To < From) return {};
  return CopyRange(S, From - 1, To - From + 1);
}

namespace {

// Texts this short are mapped before a SIMD table would be ready.
constexpr std::size_t kShort = 128;

// S through a finished map, in one pass; its length is checked already.
std::string MapAll(std::string_view S, const detail::ByteMap& map) {
  const auto* in = reinterpret_cast<const unsigned char*>(S.data());
  return MakeText(S.size(), [&](char* p) {
    auto* out = reinterpret_cast<unsigned char*>(p);
    if (!map.deletes) {
      detail::K().map(map, in, S.size(), out);
      return S.size();
    }
    return detail::K().map_delete(map, in, S.size(), out);
  });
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

  std::size_t length = S.size();
  if (map.deletes && length > static_cast<std::size_t>(MaxTextLength)) {
    // Too long unless enough goes: count what stays, by SIMD counts of the
    // deleted values when they are few.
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
  CheckLength(length);
  map.Finish();
  return MapAll(S, map);
}

}  // namespace

std::string Translate(std::string_view S, std::string_view FromChars, std::string_view ToChars) {
  // The passes compose into one table over the 256 values. Walking them from
  // the last, a pass for f makes f do what its replacement does in the later
  // passes.
  if (const std::size_t k = FromChars.size(); k > 0 && k <= ToChars.size()) {
    // A run of consecutive bytes to a run that does not overlap it (A-Z to
    // a-z): no pass sees what another wrote, so the map is the shift alone.
    const auto f0 = static_cast<unsigned char>(FromChars[0]);
    const auto t0 = static_cast<unsigned char>(ToChars[0]);
    const bool runs = f0 + k <= 256 && t0 + k <= 256 && (f0 + k <= t0 || t0 + k <= f0) &&
                      std::memcmp(FromChars.data(), detail::kByteValues.data() + f0, k) == 0 &&
                      std::memcmp(ToChars.data(), detail::kByteValues.data() + t0, k) == 0;
    if (runs) {
      CheckLength(S.size());
      detail::ByteMap map;
      map.shape = detail::ByteMap::Shape::Range;
      map.low = f0;
      map.count = static_cast<unsigned char>(k);
      map.shift = static_cast<unsigned char>(t0 - f0);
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
  }
  detail::ByteMap map;
  unsigned char* table = map.table;
  std::memcpy(table, detail::kByteValues.data(), 256);
  const auto* from = reinterpret_cast<const unsigned char*>(FromChars.data());
  const auto* to = reinterpret_cast<const unsigned char*>(ToChars.data());
  std::size_t replacing = FromChars.size();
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
  return ApplyTable(S, map);
}

std::string JustifyL(std::string_view S, std::int64_t Width, std::int64_t Limit) {
  // SetPiece("", " ", piece, S) without the search: the empty text has one
  // piece and no tail.
  const std::int64_t piece = PieceForWidth(Width, S.size());
  if (piece < 1) return {};
  const auto spaces = static_cast<std::uint64_t>(piece - 1);
  CheckLength(AddLengths(spaces, S.size()), Limit);
  return MakeText(static_cast<std::size_t>(spaces) + S.size(), [&](char* p) {
    std::memset(p, ' ', static_cast<std::size_t>(spaces));
    Put(p + spaces, S);
    return static_cast<std::size_t>(spaces) + S.size();
  });
}

std::string JustifyR(std::string_view S, std::int64_t Width, std::int64_t Limit) {
  const std::int64_t piece = PieceForWidth(Width, S.size());
  // A record shorter than a window is masked whole, with no call.
  if (!S.empty() && detail::NextByte(S, 0, ' ') != npos) return SetPiece(S, " ", piece, "", Limit);
  // One piece: padding after it, or for piece 0 a space before it.
  if (piece < 0 || piece == 1 || (piece == 0 && S.empty())) return {};
  const std::uint64_t spaces = piece == 0 ? 1 : static_cast<std::uint64_t>(piece - 1);
  CheckLength(AddLengths(spaces, S.size()), Limit);
  return MakeText(static_cast<std::size_t>(spaces) + S.size(), [&](char* p) {
    if (piece == 0) {
      *p = ' ';
      Put(p + 1, S);
    } else {
      std::memset(Put(p, S), ' ', static_cast<std::size_t>(spaces));
    }
    return static_cast<std::size_t>(spaces) + S.size();
  });
}

const char* ActiveKernelName() {
  return detail::KernelName(detail::ActiveKernel());
}

}  // namespace Mumps
