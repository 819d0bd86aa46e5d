// Byte scanning and mapping behind the library's functions. Not part of the
// public interface: its users are the library and the library's own tests.
#ifndef MUMPS_SCAN_H
#define MUMPS_SCAN_H

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "Mumps.h"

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
// byte maps in AVX-512 (BW, VBMI and VBMI2).
enum class Kernel { Scalar, Sse2, Avx2, Avx2Bmi2, Avx512 };

// Whether this processor runs `kernel`.
bool KernelSupported(Kernel kernel);
// The kernels in use: the best the processor has, unless UseKernel chose.
Kernel ActiveKernel();
// Switches every later call to `kernel`, which must be supported. For tests,
// which compare the kernels; not to be called while other threads scan.
void UseKernel(Kernel kernel);

extern std::atomic<const Kernels*> active_kernels;
inline const Kernels& K() {
  return *active_kernels.load(std::memory_order_relaxed);
}

// Number of bytes equal to c in [p, p + n).
inline std::size_t CountByte(const char* p, std::size_t n, char c) {
  return K().count(p, n, c);
}

// FindText on a needle whose bytes are chosen already (the string_view form
// is in Mumps.h, inline in Find and PosText).
std::size_t FindText(std::string_view s, const Needle& sub, std::size_t from);

#ifdef MUMPS_PIECES_SSE2
// Bit i set when p[i] == c, for a text of 16 to 64 bytes: 16 at a time, the
// last 16 reaching back over bytes already masked.
inline std::uint64_t Mask16To64(const char* p, std::size_t n, char c) {
  const __m128i needle = _mm_set1_epi8(c);
  std::uint64_t mask = 0;
  std::size_t i = 0;
  for (; n - i >= 16; i += 16) mask |= std::uint64_t{EqMask16(p + i, needle)} << i;
  if (i < n) mask |= std::uint64_t{EqMask16(p + n - 16, needle) >> (16 - (n - i))} << i;
  return mask;
}
#endif

// Offset in s of the first c at or after `from` (< s.size()), or npos.
inline std::size_t NextByte(std::string_view s, std::size_t from, char c) {
#ifdef MUMPS_PIECES_SSE2
  // One window before memchr: the end of a piece is seldom far, and a
  // window costs less than the call. Near the end it reaches back instead;
  // a record shorter than a window is masked whole.
  if (s.size() >= 64) {
    const std::size_t w = from < s.size() - 64 ? from : s.size() - 64;
    if (const std::uint64_t m = Window64(s.data() + w, c) >> (from - w); m != 0)
      return from + static_cast<std::size_t>(__builtin_ctzll(m));
    if (w + 64 == s.size()) return npos;
    from = w + 64;
  } else if (s.size() >= 16) {
    const std::uint64_t m = Mask16To64(s.data(), s.size(), c) >> from;
    return m != 0 ? from + static_cast<std::size_t>(__builtin_ctzll(m)) : npos;
  }
#endif
  const void* hit = std::memchr(s.data() + from, c, s.size() - from);
  return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - s.data()) : npos;
}

// Offset in s of the k-th byte equal to c (k >= 1) at or after `from`
// (< s.size()). When fewer than k occur, returns npos and adds how many
// there were to *found.
inline std::size_t FindNthByte(std::string_view s, std::size_t from, char c, std::uint64_t k,
                               std::uint64_t* found) {
  if (k == 1) return NextByte(s, from, c);
  const std::size_t at = K().nth(s.data() + from, s.size() - from, c, k, found);
  return at == npos ? npos : from + at;
}

// Walks the non-overlapping occurrences of a delimiter in a text.
class Delimiters {
 public:
  Delimiters(std::string_view text, std::string_view delim)
      : s_(text), d_(delim), needle_(delim.size() > 1 ? delim : std::string_view()) {}

  // Number of occurrences in the whole text; 0 for the empty delimiter.
  std::uint64_t Count() const {
    return d_.size() == 1 ? CountByte(s_.data(), s_.size(), d_[0]) : CountText();
  }

  // Offset of the k-th occurrence (k >= 1) that begins at or after `from`,
  // which must be 0 or just past an earlier occurrence. npos when fewer than
  // k remain; *found then gets how many did.
  // Inline for a one-byte delimiter, which is most of them.
  std::size_t Nth(std::size_t from, std::uint64_t k, std::uint64_t* found) const {
    if (d_.size() == 1 && from < s_.size()) return FindNthByte(s_, from, d_[0], k, found);
    return NthText(from, k, found);
  }

  std::size_t Width() const { return d_.size(); }

 private:
  // Count and Nth for the empty delimiter and longer ones; Nth for a
  // `from` at the end too.
  std::uint64_t CountText() const;
  std::size_t NthText(std::size_t from, std::uint64_t k, std::uint64_t* found) const;

  std::string_view s_;
  std::string_view d_;
  Needle needle_;
};

}  // namespace Mumps::detail

#endif  // MUMPS_SCAN_H
