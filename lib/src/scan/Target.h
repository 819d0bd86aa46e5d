// Which kernels this build has, and the one spelling of the instruction sets
// a kernel function is compiled for. A function marked so may run only
// where Dispatch.cpp found its instruction set.
#ifndef MUMPS_SCAN_TARGET_H
#define MUMPS_SCAN_TARGET_H

#if defined(__x86_64__) && defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
#define MUMPS_X86 1
// The AVX2 kernels are chosen only where POPCNT is there too, as on every
// AVX2 processor, so their functions may count bits with it.
#define MUMPS_TARGET_AVX2 [[gnu::target("avx2,popcnt")]]
#define MUMPS_TARGET_AVX2_BMI2 [[gnu::target("avx2,popcnt,bmi,bmi2")]]
#define MUMPS_TARGET_AVX512 \
  [[gnu::target("avx2,popcnt,bmi,bmi2,avx512f,avx512bw,avx512vbmi,avx512vbmi2")]]
#endif

// NEON is part of every aarch64 processor: no choice at run time.
#if defined(__aarch64__) && defined(__ARM_NEON)
#define MUMPS_NEON 1
#endif

#endif  // MUMPS_SCAN_TARGET_H
