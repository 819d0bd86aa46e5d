#include "Scan.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "ScanKernels.h"

#ifdef MUMPS_X86
#include <cpuid.h>
#endif

namespace Mumps::detail {

namespace {

// How often each byte value turns up in M records, on a scale of 0 to 255:
// the delimiters and spaces first, then digits and letters by their English
// frequency, control characters and bytes from 0x80 up last. Only the order
// matters: the needle's two rarest bytes filter its starting places.
constexpr std::array<unsigned char, 256> kFrequency = [] {
  std::array<unsigned char, 256> f{};
  for (int c = 0x20; c < 0x7F; ++c) f[c] = 60;  // other punctuation
  f[0] = 40;
  f['\t'] = f['\n'] = f['\r'] = 50;
  for (int c = '0'; c <= '9'; ++c) f[c] = 200;
  constexpr const char* kByFrequency = "etaoinshrdlcumwfgypbvkjxqz";
  for (int i = 0; i < 26; ++i) {
    f[static_cast<unsigned char>(kByFrequency[i])] = static_cast<unsigned char>(230 - 4 * i);
    f[static_cast<unsigned char>(kByFrequency[i] - 'a' + 'A')] =
        static_cast<unsigned char>(220 - 4 * i);
  }
  f[' '] = 255;
  f['^'] = 250;
  for (const char c : {',', '|', ';', ':', '.', '-', '/', '=', '"', '~'})
    f[static_cast<unsigned char>(c)] = 235;
  return f;
}();

}  // namespace

Needle::Needle(std::string_view sub) : text(sub) {
  if (sub.size() < 2) return;
  // The rarest byte's first place, and the second place: the first place of
  // the rarest other byte value (two places of the same byte filter little
  // in a run of it), or of the same value when there is no other. One pass:
  // a byte's rank is its value's, so when a rarer byte turns up the old
  // rarest is the best other value seen, and no later place of it can win.
  auto rank = [&](std::size_t i) {
    return unsigned{kFrequency[static_cast<unsigned char>(sub[i])]};
  };
  std::size_t rarest = 0, second = 0;
  unsigned rarest_rank = rank(0), second_rank = ~0u;
  for (std::size_t i = 1; i < sub.size(); ++i) {
    const unsigned r = rank(i);
    if (r < rarest_rank) {
      second_rank = rarest_rank, second = rarest;
      rarest_rank = r, rarest = i;
    } else if (r < second_rank && sub[i] != sub[rarest]) {
      second_rank = r, second = i;
    }
  }
  if (second_rank == ~0u) second = rarest == 0 ? 1 : 0;
  // The rarest comes first: the search filters on it alone while it seldom
  // occurs.
  near = rarest;
  far = second;
}

void ByteMap::Finish() {
  // Which values change, as bits: many entries at a time against the
  // identity, so that a table that changes a few runs costs little.
  std::uint64_t changed[4] = {};
#ifdef MUMPS_X86
  // Sixteen at a time where SSE2 is sure to be there; eight elsewhere.
  for (int g = 0; g < 16; ++g) {
    const __m128i have = _mm_load_si128(reinterpret_cast<const __m128i*>(table + 16 * g));
    const __m128i plain =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(kByteValues.data() + 16 * g));
    const auto same = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(have, plain)));
    changed[g >> 2] |= std::uint64_t{~same & 0xFFFFu} << (16 * (g & 3));
  }
#else
  for (int g = 0; g < 32; ++g) {
    std::uint64_t have, plain;
    std::memcpy(&have, table + 8 * g, 8);
    std::memcpy(&plain, kByteValues.data() + 8 * g, 8);
    // The top bit of each byte that differs, gathered into 8 bits by one
    // multiply: no branch and no loop per entry.
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
    const std::uint64_t x = have ^ plain;
    const std::uint64_t tops = (((x & kLow7) + kLow7) | x) & ~kLow7;
    std::uint64_t bits = (tops >> 7) * 0x0102040810204080u >> 56;
    // The first entry is the word's high byte there: its bits come reversed.
    if constexpr (std::endian::native == std::endian::big)
      bits = (bits * 0x0202020202u & 0x010884422010u) % 1023;
    changed[g >> 3] |= bits << (8 * (g & 7));
  }
#endif
  unsigned diff = 0;
  int first = -1, last = -1;
  for (int w = 0; w < 4; ++w) {
    if (changed[w] == 0) continue;
    diff += static_cast<unsigned>(std::popcount(changed[w]));
    if (first < 0) first = 64 * w + std::countr_zero(changed[w]);
    last = 64 * w + 63 - std::countl_zero(changed[w]);
  }
  if (diff == 0) {
    shape = Shape::Identity;
    return;
  }
  if (diff <= static_cast<unsigned>(kFewMax)) {
    shape = Shape::Few;
    few = 0;
    for (int w = 0; w < 4; ++w) {
      for (std::uint64_t bits = changed[w]; bits != 0; bits &= bits - 1) {
        const int v = 64 * w + std::countr_zero(bits);
        few_from[few] = static_cast<unsigned char>(v);
        few_to[few] = table[v];
        ++few;
      }
    }
    return;
  }
  // One run of bytes that all move by the same amount, as A-Z to a-z.
  const auto run_shift = static_cast<unsigned char>(table[first] - first);
  if (diff == static_cast<unsigned>(last - first + 1)) {
    bool run = true;
    for (int v = first; v <= last; ++v)
      run &= static_cast<unsigned char>(table[v] - v) == run_shift;
    if (run) {
      shape = Shape::Range;
      low = static_cast<unsigned char>(first);
      count = static_cast<unsigned char>(diff);  // at most 255: identity elsewhere
      shift = run_shift;
      return;
    }
  }
  shape = Shape::General;
}

namespace {

// The kernels written in plain C++: the path on processors without SIMD
// kernels, and the reference the SIMD kernels are tested against.

std::size_t CountScalar(const char* p, std::size_t n, char c) {
  return static_cast<std::size_t>(std::count(p, p + n, c));
}

std::size_t FindScalar(const char* p, std::size_t size, const Needle& needle, std::size_t from) {
  const std::string_view sub = needle.text;
  const std::size_t last = size - sub.size();  // last starting place
  const char a = sub[needle.near], b = sub[needle.far];
  for (std::size_t i = from; i <= last;) {
    const void* hit = std::memchr(p + i + needle.near, a, last - i + 1);
    if (hit == nullptr) return npos;
    i = static_cast<std::size_t>(static_cast<const char*>(hit) - p) - needle.near;
    if (p[i + needle.far] == b && std::memcmp(p + i, sub.data(), sub.size()) == 0) return i;
    ++i;
  }
  return npos;
}

std::size_t NthScalar(const char* p, std::size_t n, char c, std::uint64_t k, std::uint64_t* found) {
  std::uint64_t seen = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (p[i] == c && ++seen == k) return i;
  }
  *found += seen;
  return npos;
}

std::uint64_t Mask64Scalar(const char* p, char c) {
  std::uint64_t mask = 0;
  for (int i = 0; i < 64; ++i) mask |= static_cast<std::uint64_t>(p[i] == c) << i;
  return mask;
}

void MapScalar(const ByteMap& map, const unsigned char* in, std::size_t n, unsigned char* out) {
  if (map.shape == ByteMap::Shape::Range) {
    // A range may come without its table.
    for (std::size_t i = 0; i < n; ++i) {
      const bool inside = static_cast<unsigned char>(in[i] - map.low) < map.count;
      out[i] = static_cast<unsigned char>(in[i] + (inside ? map.shift : 0));
    }
    return;
  }
  for (std::size_t i = 0; i < n; ++i) out[i] = map.table[in[i]];
}

std::size_t MapDeleteScalar(const ByteMap& map, const unsigned char* in, std::size_t n,
                            unsigned char* out) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char to = map.table[in[i]];
    out[kept] = to;
    kept += to != map.sentinel;
  }
  return kept;
}

}  // namespace

const Kernels kScalarKernels = {CountScalar,  FindScalar, FindScalar,     NthScalar,
                                Mask64Scalar, MapScalar,  MapDeleteScalar};

namespace {

#ifdef MUMPS_X86
bool HasAvx2() {
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
}
bool HasBmi2() {
  return __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
}
// What the Avx512 table adds to Avx2Bmi2's. The run-time check also asks
// whether the system saves the wide registers.
bool HasAvx512() {
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
         __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512vbmi2");
}

// PDEP takes a few cycles wherever BMI2 is, except on AMD's processors
// before Zen 3 (and Hygon's, built on them), where it is microcode and can
// take hundreds: there SelectBit's table is faster.
bool FastPdep() {
  if (!HasBmi2()) return false;
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (__get_cpuid(0, &a, &b, &c, &d) == 0) return false;
  constexpr unsigned kAuth = 0x68747541, kHygo = 0x6F677948;  // "AuthenticAMD", "HygonGenuine"
  if (b != kAuth && b != kHygo) return true;
  if (__get_cpuid(1, &a, &b, &c, &d) == 0) return false;
  unsigned family = (a >> 8) & 0xF;
  if (family == 0xF) family += (a >> 20) & 0xFF;
  return family >= 0x19;
}
#endif

const Kernels* Best() {
#ifdef MUMPS_X86
  if (!HasAvx2()) return &kSse2Kernels;
  if (!FastPdep()) return &kAvx2Kernels;
  return HasAvx512() ? &kAvx512Kernels : &kAvx2Bmi2Kernels;
#else
  return &kScalarKernels;
#endif
}

// The first call through the table picks the processor's best kernels and
// swaps them in, so no later call pays for the choice.
template <auto Member, class... Args>
auto Resolve(Args... args) {
  const Kernels* best = Best();
  const Kernels* initial = &kResolving;
  active_kernels.compare_exchange_strong(initial, best, std::memory_order_relaxed);
  return (K().*Member)(args...);
}

}  // namespace

const Kernels kResolving = {
    Resolve<&Kernels::count, const char*, std::size_t, char>,
    Resolve<&Kernels::find, const char*, std::size_t, const Needle&, std::size_t>,
    Resolve<&Kernels::find_short, const char*, std::size_t, const Needle&, std::size_t>,
    Resolve<&Kernels::nth, const char*, std::size_t, char, std::uint64_t, std::uint64_t*>,
    Resolve<&Kernels::mask64, const char*, char>,
    Resolve<&Kernels::map, const ByteMap&, const unsigned char*, std::size_t, unsigned char*>,
    Resolve<&Kernels::map_delete, const ByteMap&, const unsigned char*, std::size_t,
            unsigned char*>,
};

// Constant-initialised, so calls made while other globals are being
// constructed find it set.
std::atomic<const Kernels*> active_kernels{&kResolving};

bool KernelSupported(Kernel kernel) {
  switch (kernel) {
    case Kernel::Scalar:
      return true;
#ifdef MUMPS_X86
    case Kernel::Sse2:
      return true;
    case Kernel::Avx2:
      return HasAvx2();
    case Kernel::Avx2Bmi2:
      return HasAvx2() && HasBmi2();
    case Kernel::Avx512:
      return HasAvx2() && HasBmi2() && HasAvx512();
#endif
    default:
      return false;
  }
}

Kernel ActiveKernel() {
  const Kernels* now = active_kernels.load(std::memory_order_relaxed);
  if (now == &kResolving) now = Best();
#ifdef MUMPS_X86
  if (now == &kAvx512Kernels) return Kernel::Avx512;
  if (now == &kAvx2Bmi2Kernels) return Kernel::Avx2Bmi2;
  if (now == &kAvx2Kernels) return Kernel::Avx2;
  if (now == &kSse2Kernels) return Kernel::Sse2;
#endif
  return Kernel::Scalar;
}

void UseKernel([[maybe_unused]] Kernel kernel) {
  const Kernels* chosen = &kScalarKernels;
#ifdef MUMPS_X86
  if (kernel == Kernel::Sse2) chosen = &kSse2Kernels;
  if (kernel == Kernel::Avx2 && KernelSupported(kernel)) chosen = &kAvx2Kernels;
  if (kernel == Kernel::Avx2Bmi2 && KernelSupported(kernel)) chosen = &kAvx2Bmi2Kernels;
  if (kernel == Kernel::Avx512 && KernelSupported(kernel)) chosen = &kAvx512Kernels;
#endif
  active_kernels.store(chosen, std::memory_order_relaxed);
}

namespace {
// The search behind FindText on a Needle and FindLong, inlined in each.
inline std::size_t Search(std::string_view s, const Needle& sub, std::size_t from) {
  if (from > s.size() || s.size() - from < sub.text.size()) return npos;
  if (sub.text.size() == 1) {
    const void* hit = std::memchr(s.data() + from, sub.text[0], s.size() - from);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - s.data()) : npos;
  }
  if (s.size() - from <= kShortFind) {
    // No occurrence starts before the first place of the near byte (the
    // rarest, or the first for an Ends needle), less its offset, and a text
    // without that byte has none: memchr tells both.
    const std::size_t near = sub.near;
    const void* hit =
        std::memchr(s.data() + from + near, sub.text[near], s.size() - sub.text.size() - from + 1);
    if (hit == nullptr) return npos;
    from = static_cast<std::size_t>(static_cast<const char*>(hit) - s.data()) - near;
    return K().find_short(s.data(), s.size(), sub, from);
  }
  return K().find(s.data(), s.size(), sub, from);
}
}  // namespace

std::size_t FindText(std::string_view s, const Needle& sub, std::size_t from) {
  return Search(s, sub, from);
}

std::size_t FindLong(std::string_view S, std::string_view Sub, std::size_t from) {
  return Search(S, Needle(Sub), from);
}

namespace {
// Whether Sub from its third byte on is at p + 2. Most near misses differ
// in the first few bytes, where a loop answers before memcmp's call would.
inline bool Rest(const char* p, std::string_view Sub) {
  const std::size_t head = std::min<std::size_t>(Sub.size(), 8);
  for (std::size_t j = 2; j < head; ++j)
    if (p[j] != Sub[j]) return false;
  return Sub.size() <= 8 || std::memcmp(p + 8, Sub.data() + 8, Sub.size() - 8) == 0;
}
}  // namespace

std::size_t FindAt(std::string_view S, std::string_view Sub, std::size_t at) {
  const char* p = S.data();
  const std::size_t last = S.size() - Sub.size();  // the last place Sub fits
  for (int tries = 0;; ++tries) {
    // The second byte first, which rejects most places without a call.
    if (p[at + 1] == Sub[1] && Rest(p + at, Sub)) return at;
    if (at == last) return npos;
    // A first byte that keeps coming back is searched for by the kernels,
    // not by memchr once per place; on a short text on the needle's ends,
    // as choosing its rarest bytes would cost more than it saves.
    if (tries == 1) return K().find_short(p, S.size(), Needle::Ends(Sub), at + 1);
    const void* hit = std::memchr(p + at + 1, Sub[0], last - at);
    if (hit == nullptr) return npos;
    at = static_cast<std::size_t>(static_cast<const char*>(hit) - p);
  }
}

std::uint64_t Delimiters::CountText() const {
  if (d_.empty()) return 0;
  std::uint64_t count = 0;
  for (std::size_t at = FindText(s_, needle_, 0); at != npos;
       at = FindText(s_, needle_, at + d_.size()))
    ++count;
  return count;
}

std::size_t Delimiters::NthText(std::size_t from, std::uint64_t k, std::uint64_t* found) const {
  if (d_.size() < 2 || from >= s_.size()) return npos;
  for (std::size_t at = FindText(s_, needle_, from); at != npos;
       at = FindText(s_, needle_, at + d_.size())) {
    if (--k == 0) return at;
    ++*found;
  }
  return npos;
}

}  // namespace Mumps::detail
