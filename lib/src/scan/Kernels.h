// What every scan kernel is given and gives: the needle and byte map it
// works on, the table of its functions, and the choice among the tables
// (Dispatch.cpp). Private to the library and its tests; the kernels include
// this, never the public header.
#ifndef MUMPS_SCAN_KERNELS_H
#define MUMPS_SCAN_KERNELS_H

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Target.h"
#include "mumpsex/internal/find.h"
#include "mumpsex/internal/simd.h"

namespace Mumps::detail {

inline constexpr std::size_t npos = std::string_view::npos;

// Every byte value in order, the identity table.
inline constexpr std::array<unsigned char, 256> kByteValues = [] {
  std::array<unsigned char, 256> values{};
  for (int v = 0; v < 256; ++v) values[v] = static_cast<unsigned char>(v);
  return values;
}();

// A text to look for, with the two places whose bytes filter the starting
// places: the rarest bytes by a fixed table of how often bytes occur in
// records, so that a frequent delimiter does not flood the filter.
struct Needle {
  explicit Needle(std::string_view text);
  // Filtered on its first and last bytes: for short texts, where choosing
  // would cost more than the candidates it saves.
  static Needle Ends(std::string_view text) { return Needle(text, 0, text.size() - 1); }
  // One whose places were chosen before, kept by a caller that searches often.
  static Needle At(std::string_view text, std::size_t near, std::size_t far) {
    return Needle(text, near, far);
  }
  std::string_view text;
  // Two different places inside text (size >= 2): near holds the rarest
  // byte, far the other filter byte.
  std::size_t near = 0, far = 0;

 private:
  Needle(std::string_view t, std::size_t n, std::size_t f) : text(t), near(n), far(f) {}
};

// A byte-to-byte table with the cheapest way to apply it. Deleted bytes map
// to `sentinel`, a value no kept byte maps to, so that one compare finds them.
struct ByteMap {
  enum class Shape : unsigned char { Identity, Few, Range, General };
  static constexpr int kFewMax = 4;

  Shape shape = Shape::Identity;
  bool deletes = false;
  unsigned char sentinel = 0;
  unsigned char few = 0;  // Few: bytes few_from[i] become few_to[i]
  unsigned char few_from[kFewMax] = {}, few_to[kFewMax] = {};
  // Range: a byte in [low, low + count) gains `shift`, modulo 256. A map
  // that deletes nothing may be made a Range without its table.
  unsigned char low = 0, count = 0, shift = 0;
  // Filled by the caller; left uninitialised here, since short texts pay
  // for every byte cleared. Aligned for the kernels, which load its rows.
  alignas(16) unsigned char table[256];

  // Works out the shape and what it needs from `table`.
  void Finish();
};

struct Kernels {
  std::size_t (*count)(const char* p, std::size_t n, char c);
  // Leftmost occurrence of the needle starting in [from, size - needle size].
  std::size_t (*find)(const char* p, std::size_t size, const Needle& needle, std::size_t from);
  // The same, for a text of at most kShortFind bytes: no wide registers.
  std::size_t (*find_short)(const char* p, std::size_t size, const Needle& needle,
                            std::size_t from);
  // Offset of the k-th c in [p, p + n), k >= 1; npos, adding the count to *found.
  std::size_t (*nth)(const char* p, std::size_t n, char c, std::uint64_t k, std::uint64_t* found);
  // Bit i set when p[i] == c, for the 64 bytes at p.
  std::uint64_t (*mask64)(const char* p, char c);
  // out[i] = map(in[i]), for a map that deletes nothing.
  void (*map)(const ByteMap& map, const unsigned char* in, std::size_t n, unsigned char* out);
  // The mapped bytes that are not deleted, in order; returns how many.
  std::size_t (*map_delete)(const ByteMap& map, const unsigned char* in, std::size_t n,
                            unsigned char* out);
};

// The instruction sets the kernels are written for. Avx2Bmi2 is Avx2 with
// PDEP to pick the k-th delimiter of a mask, chosen where PDEP is fast;
// Avx512 is Avx2Bmi2 with the k-th delimiter, the search's front and the
// byte maps in AVX-512 (BW, VBMI and VBMI2). Neon is aarch64's.
enum class Kernel { Scalar, Sse2, Avx2, Avx2Bmi2, Avx512, Neon };
inline constexpr Kernel kAllKernels[] = {Kernel::Scalar,   Kernel::Sse2,   Kernel::Avx2,
                                         Kernel::Avx2Bmi2, Kernel::Avx512, Kernel::Neon};

// Whether this processor runs `kernel`.
bool KernelSupported(Kernel kernel);
// The kernels in use: the best the processor has, or the one MUMPSEX_KERNEL
// names, unless UseKernel chose.
Kernel ActiveKernel();
// Switches every later call to `kernel`, which must be supported. For tests,
// which compare the kernels; not to be called while other threads scan.
void UseKernel(Kernel kernel);
// The kernel's name, as MUMPSEX_KERNEL takes it: "scalar", "avx2-bmi2".
const char* KernelName(Kernel kernel);

extern std::atomic<const Kernels*> active_kernels;
inline const Kernels& K() {
  return *active_kernels.load(std::memory_order_relaxed);
}

extern const Kernels kScalarKernels;
extern const Kernels kResolving;
#ifdef MUMPS_X86
extern const Kernels kSse2Kernels;
extern const Kernels kAvx2Kernels;
extern const Kernels kAvx2Bmi2Kernels;
extern const Kernels kAvx512Kernels;
#endif
#ifdef MUMPS_NEON
extern const Kernels kNeonKernels;
#endif

}  // namespace Mumps::detail

#endif  // MUMPS_SCAN_KERNELS_H
