// Values the tests, fuzz targets and benchmarks share.
#ifndef MUMPS_TESTS_TESTVALUES_H
#define MUMPS_TESTS_TESTVALUES_H

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace testvalues {

inline constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
inline constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
inline constexpr std::int64_t kMax32 = 2147483647;
// The window's initial subject text: nine pieces, 34 characters.
inline constexpr std::string_view kSubject = "ABC^DEF^GHI^JKL^MNO^PQR^STU^VWX^YZ";
inline const std::string S{kSubject};

}  // namespace testvalues

#endif  // MUMPS_TESTS_TESTVALUES_H
