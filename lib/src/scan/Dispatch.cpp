// The one place that asks the processor what it has, picks the kernels the
// library runs on, and names them. The choice is made at the first call
// through the table and never again, unless a test switches it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Kernels.h"

#ifdef MUMPS_X86
#include <cpuid.h>
#endif

namespace Mumps::detail {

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

const Kernels& TableOf(Kernel kernel) {
  switch (kernel) {
#ifdef MUMPS_X86
    case Kernel::Sse2:
      return kSse2Kernels;
    case Kernel::Avx2:
      return kAvx2Kernels;
    case Kernel::Avx2Bmi2:
      return kAvx2Bmi2Kernels;
    case Kernel::Avx512:
      return kAvx512Kernels;
#endif
#ifdef MUMPS_NEON
    case Kernel::Neon:
      return kNeonKernels;
#endif
    default:
      return kScalarKernels;
  }
}

// The best kernels this processor runs.
Kernel Best() {
#if defined(MUMPS_X86)
  if (!HasAvx2()) return Kernel::Sse2;
  if (!FastPdep()) return Kernel::Avx2;
  return HasAvx512() ? Kernel::Avx512 : Kernel::Avx2Bmi2;
#elif defined(MUMPS_NEON)
  return Kernel::Neon;
#else
  return Kernel::Scalar;
#endif
}

// The best, or the kernels MUMPSEX_KERNEL names where the processor runs
// them. A name that cannot be used is told once, with the names that can.
Kernel Chosen() {
  const Kernel best = Best();
  const char* asked = std::getenv("MUMPSEX_KERNEL");
  if (asked == nullptr || *asked == '\0') return best;
  for (const Kernel k : kAllKernels)
    if (std::strcmp(asked, KernelName(k)) == 0 && KernelSupported(k)) return k;
  std::string runs;
  for (const Kernel k : kAllKernels)
    if (KernelSupported(k)) runs += std::string(runs.empty() ? "" : ", ") + KernelName(k);
  std::fprintf(stderr,
               "mumpsex: MUMPSEX_KERNEL=%s names no kernel this processor runs (it runs %s); "
               "using %s\n",
               asked, runs.c_str(), KernelName(best));
  return best;
}

Kernel Initial() {
  static const Kernel initial = Chosen();
  return initial;
}

// The first call through the table picks the kernels and swaps them in, so
// no later call pays for the choice.
template <auto Member, class... Args>
auto Resolve(Args... args) {
  const Kernels* chosen = &TableOf(Initial());
  const Kernels* initial = &kResolving;
  active_kernels.compare_exchange_strong(initial, chosen, std::memory_order_relaxed);
  return (K().*Member)(args...);
}

}  // namespace

const Kernels kResolving = {
    .count = Resolve<&Kernels::count, const char*, std::size_t, char>,
    .find = Resolve<&Kernels::find, const char*, std::size_t, const Needle&, std::size_t>,
    .find_short =
        Resolve<&Kernels::find_short, const char*, std::size_t, const Needle&, std::size_t>,
    .nth = Resolve<&Kernels::nth, const char*, std::size_t, char, std::uint64_t, std::uint64_t*>,
    .count_text = Resolve<&Kernels::count_text, const char*, std::size_t, std::string_view>,
    .nth_text = Resolve<&Kernels::nth_text, const char*, std::size_t, std::string_view,
                        std::uint64_t, std::uint64_t*>,
    .mask64 = Resolve<&Kernels::mask64, const char*, char>,
    .map =
        Resolve<&Kernels::map, const ByteMap&, const unsigned char*, std::size_t, unsigned char*>,
    .map_delete = Resolve<&Kernels::map_delete, const ByteMap&, const unsigned char*, std::size_t,
                          unsigned char*>,
    .utf8_count = Resolve<&Kernels::utf8_count, const char*, std::size_t>,
    .utf8_skip = Resolve<&Kernels::utf8_skip, const char*, std::size_t, std::uint64_t>,
    .utf8_map = Resolve<&Kernels::utf8_map, const CharMap&, const char*, std::size_t, char*>,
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
#ifdef MUMPS_NEON
    case Kernel::Neon:
      return true;
#endif
    default:
      return false;
  }
}

Kernel ActiveKernel() {
  const Kernels* now = active_kernels.load(std::memory_order_relaxed);
  if (now == &kResolving) return Initial();
  for (const Kernel k : kAllKernels)
    if (KernelSupported(k) && now == &TableOf(k)) return k;
  return Kernel::Scalar;
}

void UseKernel(Kernel kernel) {
  active_kernels.store(KernelSupported(kernel) ? &TableOf(kernel) : &kScalarKernels,
                       std::memory_order_relaxed);
}

const char* KernelName(Kernel kernel) {
  switch (kernel) {
    case Kernel::Scalar:
      return "scalar";
    case Kernel::Sse2:
      return "sse2";
    case Kernel::Avx2:
      return "avx2";
    case Kernel::Avx2Bmi2:
      return "avx2-bmi2";
    case Kernel::Avx512:
      return "avx512";
    case Kernel::Neon:
      return "neon";
  }
  return "?";
}

}  // namespace Mumps::detail
