// A test run once on each scan kernel (scalar, SSE2, AVX2, ...), skipped on
// the ones this processor lacks, the kernel switched in for the test and
// back after it:
//   class MyTest : public EveryKernel {};
//   TEST_P(MyTest, Does) { ... }
//   INSTANTIATE_TEST_SUITE_P(Kernels, MyTest, EveryKernelValues(), EveryKernelName);
#ifndef MUMPS_TESTS_EVERY_KERNEL_H
#define MUMPS_TESTS_EVERY_KERNEL_H

#include <gtest/gtest.h>

#include <string>

#include "scan/Kernels.h"

class EveryKernel : public testing::TestWithParam<Mumps::detail::Kernel> {
 protected:
  void SetUp() override {
    using namespace Mumps::detail;
    if (!KernelSupported(GetParam()))
      GTEST_SKIP() << "this processor lacks " << KernelName(GetParam());
    before_ = ActiveKernel();
    UseKernel(GetParam());
  }
  void TearDown() override {
    if (Mumps::detail::KernelSupported(GetParam())) Mumps::detail::UseKernel(before_);
  }

 private:
  Mumps::detail::Kernel before_ = Mumps::detail::Kernel::Scalar;
};

inline auto EveryKernelValues() {
  return testing::ValuesIn(Mumps::detail::kAllKernels);
}

// The kernel's name, as a test's name may hold it: avx2bmi2.
inline std::string EveryKernelName(const testing::TestParamInfo<Mumps::detail::Kernel>& info) {
  std::string name = Mumps::detail::KernelName(info.param);
  std::string out;
  for (const char c : name)
    if (c != '-') out += c;
  return out;
}

#endif  // MUMPS_TESTS_EVERY_KERNEL_H
