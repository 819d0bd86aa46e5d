// The tables the kernels of several instruction sets share.
#ifndef MUMPS_SCAN_PACK_H
#define MUMPS_SCAN_PACK_H

#include <array>
#include <cstdint>

namespace Mumps::detail {

// For each 8-bit mask, the places of its set bits in order, a byte each (0x80
// past the last): the pshufb control that packs the kept bytes of 8 to the
// front, and the last step of SelectBit.
// Internal linkage, so that the kernels reach it without the GOT.
constexpr std::array<std::uint64_t, 256> kPack = [] {
  std::array<std::uint64_t, 256> t{};
  for (unsigned m = 0; m < 256; ++m) {
    std::uint64_t v = 0x8080808080808080u;
    int k = 0;
    for (int bit = 0; bit < 8; ++bit) {
      if (m & (1u << bit)) {
        v &= ~(std::uint64_t{0xFF} << (8 * k));
        v |= std::uint64_t(bit) << (8 * k);
        ++k;
      }
    }
    t[m] = v;
  }
  return t;
}();

}  // namespace Mumps::detail

#endif  // MUMPS_SCAN_PACK_H
