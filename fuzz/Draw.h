// Arguments drawn from a fuzzer's input: texts over a small alphabet (so that
// delimiters occur) or any bytes, delimiters of zero to three characters, and
// numbers that favour the edges: small values, the 32-bit and 64-bit ends.
#ifndef MUMPS_FUZZ_DRAW_H
#define MUMPS_FUZZ_DRAW_H

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "Model.h"
#include "Scan.h"
#include "mumpsex/Mumps.h"

class Draw {
 public:
  // Each input also picks the scan kernels it runs on, among those the
  // processor has, so that every kernel meets the model.
  Draw(const std::uint8_t* data, std::size_t size) : in_(data, size) {
    using namespace Mumps::detail;
    Kernel supported[std::size(kAllKernels)];
    std::size_t count = 0;
    for (const Kernel k : kAllKernels)
      if (KernelSupported(k)) supported[count++] = k;
    UseKernel(supported[in_.ConsumeIntegralInRange<std::size_t>(0, 5) % count]);
  }

  std::string Text(std::size_t max_length = 48) {
    std::string text = in_.ConsumeRandomLengthString(max_length);
    if (in_.ConsumeBool()) {
      for (char& ch : text) ch = "^ ab:^a\xFF"[static_cast<unsigned char>(ch) % 8];
    }
    return text;
  }

  std::string Delimiter() {
    switch (in_.ConsumeIntegralInRange(0, 5)) {
      case 0:
        return "";
      case 1:
        return Text(3);
      default:
        return std::string(1, "^ a:\xFF"[in_.ConsumeIntegralInRange(0, 4)]);
    }
  }

  std::int64_t Number() {
    constexpr std::int64_t kEdges[] = {0,
                                       1,
                                       -1,
                                       2,
                                       2147483647,
                                       -2147483647,
                                       -2147483647 - 1,
                                       2147483648,
                                       std::numeric_limits<std::int64_t>::max(),
                                       std::numeric_limits<std::int64_t>::min(),
                                       std::numeric_limits<std::int64_t>::max() - 1,
                                       std::numeric_limits<std::int64_t>::min() + 1};
    switch (in_.ConsumeIntegralInRange(0, 3)) {
      case 0:
        return kEdges[in_.ConsumeIntegralInRange<std::size_t>(0, std::size(kEdges) - 1)];
      case 1:
        return in_.ConsumeIntegralInRange<std::int64_t>(-3, 60);
      case 2:
        return in_.ConsumeIntegral<std::int32_t>();
      default:
        return in_.ConsumeIntegral<std::int64_t>();
    }
  }

  bool Bool() { return in_.ConsumeBool(); }

 private:
  FuzzedDataProvider in_;
};

// Stops the run with the two results when library and model differ.
template <class A, class B>
void Same(const A& library, const B& model, const char* what) {
  if (!(library == model)) {
    std::fprintf(stderr, "difference in %s\n", what);
    std::abort();
  }
}

inline void Check(bool property, const char* what) {
  if (!property) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
  }
}

// Runs a growing call, giving nullopt where it refuses the result.
template <class Call>
std::optional<std::string> Refusable(Call call) {
  try {
    return call();
  } catch (const std::length_error&) {
    return std::nullopt;
  }
}

// A result this long is built in full; longer ones the targets ask only to be
// refused, so that a run needs little memory (libFuzzer's -malloc_limit_mb
// catches any allocation made before a refusal).
inline constexpr model::Int kBuildable = 1 << 20;

// The length SetPieces would give, computed as the model does, for choosing
// a limit that keeps every built result small.
inline model::Int Predicted(const std::string& s, const std::string& d, model::Int first,
                            const std::string& value) {
  const model::Int count = model::PieceCount(s, d);
  if (first > count) {
    return model::Length(s) + model::Length(d) * (first - count) + model::Length(value);
  }
  return 2 * (model::Length(s) + model::Length(d)) + model::Length(value);  // a bound
}

#endif  // MUMPS_FUZZ_DRAW_H
