// What the kernels are given, made once a call: the places of a needle's
// bytes that filter the search, and the cheapest shape of a byte map.
#include <array>
#include <bit>
#include <cstring>

#include "Kernels.h"

namespace Mumps::detail {

namespace {

// How often each byte value turns up in M records, on a scale of 0 to 255:
// the delimiters and spaces first, then digits and letters by their English
// frequency, control characters and bytes from 0x80 up last. Only the order
// matters: the needle's two rarest bytes filter its starting places.
// Of the bytes from 0x80 up, the lead bytes of UTF-8 (0xC0 up) come before
// the continuation bytes: a script's few lead bytes start every one of its
// characters, where its continuation bytes spread over 64 values. In a
// single-byte text the letters from 0xC0 up are rarer than ASCII's still.
constexpr std::array<unsigned char, 256> kFrequency = [] {
  std::array<unsigned char, 256> f{};
  for (int c = 0xC0; c <= 0xFF; ++c) f[c] = 30;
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
#ifdef MUMPSEX_INTERNAL_SSE2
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

}  // namespace Mumps::detail
