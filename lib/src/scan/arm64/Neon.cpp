// The aarch64 kernels, in NEON, which every aarch64 processor has: counts
// and masks 64 bytes a step, the search's filter on two bytes 64 places a
// round, byte maps by table lookups (any 256-entry table in four lookups of
// 64 entries) and deletion by packing 8 bytes at a time.
#include "../Kernels.h"

#ifdef MUMPS_NEON

#include <arm_neon.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "../Characters.h"
#include "../Pack.h"

namespace Mumps::detail {

namespace {

// Bit i set where byte i of the 64 in a, b, c, d (compare results, 0 or
// 0xFF) is set: each byte weighted by its place in 8, then summed in pairs
// until one byte holds eight.
inline std::uint64_t Bits64(uint8x16_t a, uint8x16_t b, uint8x16_t c, uint8x16_t d) {
  const uint8x16_t weights = {1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
  uint8x16_t s0 = vpaddq_u8(vandq_u8(a, weights), vandq_u8(b, weights));
  const uint8x16_t s1 = vpaddq_u8(vandq_u8(c, weights), vandq_u8(d, weights));
  s0 = vpaddq_u8(s0, s1);
  s0 = vpaddq_u8(s0, s0);
  return vgetq_lane_u64(vreinterpretq_u64_u8(s0), 0);
}

// Bits 4i to 4i + 3 set where byte i of a compare result is set: one narrowing
// shift, the cheapest way out of a vector on NEON.
inline std::uint64_t Nibbles(uint8x16_t m) {
  return vget_lane_u64(vreinterpret_u64_u8(vshrn_n_u16(vreinterpretq_u16_u8(m), 4)), 0);
}

inline uint8x16_t Load(const char* p) {
  return vld1q_u8(reinterpret_cast<const std::uint8_t*>(p));
}

std::uint64_t Mask64Neon(const char* p, char c) {
  const uint8x16_t needle = vdupq_n_u8(static_cast<std::uint8_t>(c));
  return Bits64(vceqq_u8(Load(p), needle), vceqq_u8(Load(p + 16), needle),
                vceqq_u8(Load(p + 32), needle), vceqq_u8(Load(p + 48), needle));
}

std::size_t CountNeon(const char* p, std::size_t n, char c) {
  const uint8x16_t needle = vdupq_n_u8(static_cast<std::uint8_t>(c));
  std::size_t total = 0, i = 0;
  while (n - i >= 64) {
    // Byte lanes count to 255 at most, so they are summed in rounds.
    const std::size_t blocks = std::min<std::size_t>((n - i) / 64, 255);
    uint8x16_t a0 = vdupq_n_u8(0), a1 = a0, a2 = a0, a3 = a0;
    for (std::size_t b = 0; b < blocks; ++b, i += 64) {
      a0 = vsubq_u8(a0, vceqq_u8(Load(p + i), needle));
      a1 = vsubq_u8(a1, vceqq_u8(Load(p + i + 16), needle));
      a2 = vsubq_u8(a2, vceqq_u8(Load(p + i + 32), needle));
      a3 = vsubq_u8(a3, vceqq_u8(Load(p + i + 48), needle));
    }
    uint16x8_t sums = vpaddlq_u8(a0);
    sums = vpadalq_u8(sums, a1);
    sums = vpadalq_u8(sums, a2);
    sums = vpadalq_u8(sums, a3);
    total += vaddlvq_u16(sums);
  }
  uint8x16_t lanes = vdupq_n_u8(0);
  for (; n - i >= 16; i += 16) lanes = vsubq_u8(lanes, vceqq_u8(Load(p + i), needle));
  total += vaddlvq_u8(lanes);
  for (; i < n; ++i) total += p[i] == c;
  return total;
}

// Place of the r-th set bit of m, r from 1 to m's count: halves, quarters
// and eighths chosen by counts, then a table, without a branch on the data.
inline unsigned SelectBit(std::uint64_t m, std::uint64_t r) {
  unsigned place = 0;
  for (unsigned width = 32; width >= 8; width /= 2) {
    const auto low =
        static_cast<std::uint64_t>(std::popcount(m & ((std::uint64_t{1} << width) - 1)));
    const std::uint64_t up = std::uint64_t{0} - static_cast<std::uint64_t>(r > low);
    r -= low & up;
    m >>= width & up;
    place += width & static_cast<unsigned>(up);
  }
  return place + static_cast<unsigned>(kPack[m & 0xFF] >> (8 * (r - 1)) & 0xFF);
}

#define MUMPS_GENERIC_TARGET
#include "../generic/Texts.inl"
#include "../generic/Utf8.inl"
#undef MUMPS_GENERIC_TARGET

struct TextsNeon {
  static std::uint64_t Eq64(const char* p, char c) { return Mask64Neon(p, c); }
  static unsigned Select(std::uint64_t m, std::uint64_t r) { return SelectBit(m, r); }
  static void Finish() {}
};

std::size_t CountTextNeon(const char* p, std::size_t n, std::string_view d) {
  return CountTextWith<TextsNeon>(p, n, d);
}

std::size_t NthTextNeon(const char* p, std::size_t n, std::string_view d, std::uint64_t k,
                        std::uint64_t* found) {
  return NthTextWith<TextsNeon>(p, n, d, k, found);
}

#include "Utf8Neon.inl"

std::size_t NthNeon(const char* p, std::size_t n, char c, std::uint64_t k, std::uint64_t* found) {
  std::uint64_t seen = 0;
  std::size_t i = 0;
  // Past a few KiB, whole chunks are counted while the k-th lies beyond
  // them; chunks start small, so that a near one costs no long count.
  if (n > 4096) {
    for (std::size_t chunk = 256; n - i > chunk;
         i += chunk, chunk = std::min<std::size_t>(chunk * 2, 16384)) {
      const std::size_t in_chunk = CountNeon(p + i, chunk, c);
      if (seen + in_chunk >= k) break;
      seen += in_chunk;
    }
  }
  for (; n - i >= 64; i += 64) {
    const std::uint64_t mask = Mask64Neon(p + i, c);
    const auto hits = static_cast<std::uint64_t>(std::popcount(mask));
    if (seen + hits >= k) return i + SelectBit(mask, k - seen);
    seen += hits;
  }
  for (; i < n; ++i)
    if (p[i] == c && ++seen == k) return i;
  *found += seen;
  return npos;
}

std::size_t FindNeon(const char* p, std::size_t size, const Needle& nd, std::size_t i) {
  const std::size_t last = size - nd.text.size();  // the last starting place
  if (last + 1 < 16) return kScalarKernels.find(p, size, nd, i);
  const uint8x16_t a = vdupq_n_u8(static_cast<std::uint8_t>(nd.text[nd.near]));
  const uint8x16_t b = vdupq_n_u8(static_cast<std::uint8_t>(nd.text[nd.far]));
  // Starting places at to at + 15 whose two filter bytes match.
  auto filter = [&](std::size_t at) {
    return vandq_u8(vceqq_u8(Load(p + at + nd.near), a), vceqq_u8(Load(p + at + nd.far), b));
  };
  std::size_t result = npos;
  auto check = [&](std::size_t base, std::uint64_t nibbles) {
    while (nibbles != 0) {
      const unsigned bit = static_cast<unsigned>(std::countr_zero(nibbles));  // a nibble's first
      nibbles &= ~(std::uint64_t{0xF} << bit);
      const std::size_t at = base + bit / 4;
      if (std::memcmp(p + at, nd.text.data(), nd.text.size()) == 0) {
        result = at;
        return true;
      }
    }
    return false;
  };
  // Four blocks a round, tested together, so a round without candidates
  // costs one test and one branch.
  for (; last - i + 1 >= 64; i += 64) {
    const uint8x16_t f0 = filter(i), f1 = filter(i + 16), f2 = filter(i + 32), f3 = filter(i + 48);
    if (vmaxvq_u8(vorrq_u8(vorrq_u8(f0, f1), vorrq_u8(f2, f3))) == 0) continue;
    if (check(i, Nibbles(f0)) || check(i + 16, Nibbles(f1)) || check(i + 32, Nibbles(f2)) ||
        check(i + 48, Nibbles(f3)))
      return result;
  }
  for (; last - i + 1 >= 16; i += 16)
    if (check(i, Nibbles(filter(i)))) return result;
  if (i <= last) {
    // The places left, in one block that ends at the last; those before i
    // were ruled out already.
    const std::size_t j = last - 15;
    const unsigned skip = static_cast<unsigned>(4 * (i - j));
    if (check(j, Nibbles(filter(j)) >> skip << skip)) return result;
  }
  return npos;
}

// Per-block operations of the maps, 16 bytes in, 16 out.
struct RangeNeon {
  uint8x16_t low, count, shift;
  explicit RangeNeon(const ByteMap& m)
      : low(vdupq_n_u8(m.low)), count(vdupq_n_u8(m.count)), shift(vdupq_n_u8(m.shift)) {}
  uint8x16_t operator()(uint8x16_t x) const {
    // Unsigned, modulo 256: a range that wraps past 0xFF is one compare too.
    const uint8x16_t inside = vcltq_u8(vsubq_u8(x, low), count);
    return vaddq_u8(x, vandq_u8(inside, shift));
  }
};

struct FewNeon {
  uint8x16_t from[ByteMap::kFewMax], to[ByteMap::kFewMax];
  int few;
  explicit FewNeon(const ByteMap& m) : few(m.few) {
    for (int k = 0; k < ByteMap::kFewMax; ++k) {
      from[k] = vdupq_n_u8(m.few_from[k]);
      to[k] = vdupq_n_u8(m.few_to[k]);
    }
  }
  uint8x16_t operator()(uint8x16_t x) const {
    uint8x16_t r = x;
    for (int k = 0; k < few; ++k) r = vbslq_u8(vceqq_u8(x, from[k]), to[k], r);
    return r;
  }
};

struct IdentityNeon {
  explicit IdentityNeon(const ByteMap&) {}
  uint8x16_t operator()(uint8x16_t x) const { return x; }
};

// Any 256-entry table: a lookup in its first 64 entries, then each next 64
// entries looked up with the index moved down by 64, which leaves the lanes
// whose index falls outside them as they were.
struct GeneralNeon {
  uint8x16x4_t quarters[4];
  explicit GeneralNeon(const ByteMap& m) {
    for (int q = 0; q < 4; ++q) quarters[q] = vld1q_u8_x4(m.table + 64 * q);
  }
  uint8x16_t operator()(uint8x16_t x) const {
    const uint8x16_t step = vdupq_n_u8(64);
    uint8x16_t r = vqtbl4q_u8(quarters[0], x);
    x = vsubq_u8(x, step);
    r = vqtbx4q_u8(r, quarters[1], x);
    x = vsubq_u8(x, step);
    r = vqtbx4q_u8(r, quarters[2], x);
    x = vsubq_u8(x, step);
    return vqtbx4q_u8(r, quarters[3], x);
  }
};

// Writes the kept bytes of v (those not equal to the sentinel) at out, 8 at
// a time, and returns the end: each half packed by its control from kPack.
// The stores are 8 bytes wide, within the 16 bytes already read.
inline unsigned char* Pack16(uint8x16_t v, uint8x16_t kept, unsigned char* out) {
  const uint8x16_t weights = {1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
  const uint8x16_t bits = vandq_u8(kept, weights);
  const unsigned low = vaddv_u8(vget_low_u8(bits)), high = vaddv_u8(vget_high_u8(bits));
  const uint8x8_t low_control = vcreate_u8(kPack[low]), high_control = vcreate_u8(kPack[high]);
  vst1_u8(out, vtbl1_u8(vget_low_u8(v), low_control));
  out += std::popcount(low);
  vst1_u8(out, vtbl1_u8(vget_high_u8(v), high_control));
  return out + std::popcount(high);
}

// The maps' traits, for generic/Maps.inl.
struct NeonMaps {
  using V = uint8x16_t;
  static constexpr std::size_t kWidth = 16;
  static constexpr bool kGeneral = true, kStreams = false, kMasked = false;
  using Range = RangeNeon;
  using Few = FewNeon;
  using General = GeneralNeon;
  using Identity = IdentityNeon;
  static V Load(const unsigned char* p) { return vld1q_u8(p); }
  static void Store(unsigned char* p, V v) { vst1q_u8(p, v); }
  static void Stream(unsigned char*, V) {}
  static void Fence() {}
  static V Splat(unsigned char b) { return vdupq_n_u8(b); }
  static unsigned char* Pack(V r, V sentinel, unsigned char* at) {
    const uint8x16_t kept = vmvnq_u8(vceqq_u8(r, sentinel));
    if (vminvq_u8(kept) == 0xFF) {
      // Nothing to leave out, as in most blocks when few values go.
      vst1q_u8(at, r);
      return at + 16;
    }
    return Pack16(r, kept, at);
  }
  static void Finish() {}
};

namespace generic_neon {
#define MUMPS_GENERIC_TARGET
#include "../generic/Maps.inl"
#undef MUMPS_GENERIC_TARGET
}  // namespace generic_neon

void MapNeon(const ByteMap& map, const unsigned char* in, std::size_t n, unsigned char* out) {
  generic_neon::MapShapes<NeonMaps>(map, in, n, out);
}

std::size_t MapDeleteNeon(const ByteMap& map, const unsigned char* in, std::size_t n,
                          unsigned char* out) {
  return generic_neon::MapDeleteShapes<NeonMaps>(map, in, n, out);
}

}  // namespace

const Kernels kNeonKernels = {.count = CountNeon,
                              .find = FindNeon,
                              .find_short = FindNeon,
                              .nth = NthNeon,
                              .count_text = CountTextNeon,
                              .nth_text = NthTextNeon,
                              .mask64 = Mask64Neon,
                              .map = MapNeon,
                              .map_delete = MapDeleteNeon,
                              .utf8_count = Utf8CountNeon,
                              .utf8_skip = Utf8SkipNeon,
                              .utf8_map = Utf8MapNeon};

}  // namespace Mumps::detail

#endif  // MUMPS_NEON
