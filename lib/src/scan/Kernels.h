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

// A set of byte values: the first bytes of the characters a UTF-8
// translation changes. For byte b, bit (b >> 4) & 7 of rows[b >> 7][b & 15],
// the nibble tables the SIMD kernels look up, and bit b & 63 of
// bits[b >> 6] for plain code.
struct ByteSet {
  alignas(16) unsigned char rows[2][16] = {};
  std::uint64_t bits[4] = {};

  void Add(unsigned char b) {
    rows[b >> 7][b & 15] = static_cast<unsigned char>(rows[b >> 7][b & 15] | 1u << ((b >> 4) & 7));
    bits[b >> 6] |= std::uint64_t{1} << (b & 63);
  }
  bool Has(unsigned char b) const { return (bits[b >> 6] >> (b & 63) & 1) != 0; }
};

// A translation of UTF-8 characters as the kernels apply it (Translate.cpp
// composes it): the characters that change, by their bytes, the first in
// the low byte. A key of several bytes is a well-formed sequence, whose
// bytes match only where that character is; a key of one byte past ASCII
// stands for a byte that is a character alone, which the kernels check.
struct CharMap {
  struct Slot {
    std::uint32_t key = 0, to = 0;  // to: what the character becomes
    unsigned char length = 0;       // of the key; 0 for an empty slot
    unsigned char to_length = 0;    // 0: the character goes
  };
  // The bytes past a result that the kernels may write over.
  static constexpr std::size_t kSpare = 64;

  ByteSet first;  // the bytes that begin a key
  ByteSet exact;  // those whose keys need the character read exactly
  bool any_exact = false;
  // Every character becomes one of its own length (none goes, none needs
  // the exact reading): the result is the text written over in places.
  bool same_lengths = false;
  const Slot* slots = nullptr;  // open addressing, a power of two of them
  unsigned shift = 32;          // 32 - log2 of their number

  // The slot of a key, or null. The table is kept four times the keys, so
  // that a key's own slot, tested without a branch, answers most lookups.
  const Slot* Find(std::uint32_t key, std::size_t length) const {
    std::uint32_t at = (key * 0x9E3779B1u) >> shift;
    const Slot* slot = &slots[at];
    const bool hit = slot->key == key && slot->length == length;
    if (hit || slot->length == 0) [[likely]]
      return hit ? slot : nullptr;
    const std::uint32_t last = (1u << (32 - shift)) - 1;
    for (at = (at + 1) & last;; at = (at + 1) & last) {
      slot = &slots[at];
      if (slot->length == 0) return nullptr;
      if (slot->key == key && slot->length == length) return slot;
    }
  }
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
  // Non-overlapping occurrences of d (size >= 2) in [p, p + n), taken from
  // the left.
  std::size_t (*count_text)(const char* p, std::size_t n, std::string_view d);
  // Offset of the k-th of them, k >= 1; npos, adding their count to *found.
  std::size_t (*nth_text)(const char* p, std::size_t n, std::string_view d, std::uint64_t k,
                          std::uint64_t* found);
  // Bit i set when p[i] == c, for the 64 bytes at p.
  std::uint64_t (*mask64)(const char* p, char c);
  // out[i] = map(in[i]), for a map that deletes nothing.
  void (*map)(const ByteMap& map, const unsigned char* in, std::size_t n, unsigned char* out);
  // The mapped bytes that are not deleted, in order; returns how many.
  std::size_t (*map_delete)(const ByteMap& map, const unsigned char* in, std::size_t n,
                            unsigned char* out);
  // Characters of the UTF-8 text [p, p + n), by the rule of Characters.h.
  std::size_t (*utf8_count)(const char* p, std::size_t n);
  // The place in [p, p + n) after its first k characters; n when it has no
  // more than k.
  std::size_t (*utf8_skip)(const char* p, std::size_t n, std::uint64_t k);
  // The UTF-8 text [in, in + n) through the map, written at out, which has
  // room for the result and CharMap::kSpare bytes more; returns the
  // result's length.
  // With a null out, only the length.
  std::size_t (*utf8_map)(const CharMap& map, const char* in, std::size_t n, char* out);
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
// The plain map of characters, which the kernels without a byte lookup
// (SSE2) take too.
std::size_t Utf8MapScalar(const CharMap& map, const char* in, std::size_t n, char* out);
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
