// What Abi.cpp's entry point for the header's inline JustifyLTo calls.
// Private to the library's function files.
#ifndef MUMPS_JUSTIFY_H
#define MUMPS_JUSTIFY_H

#include <cstdint>
#include <string>
#include <string_view>

namespace Mumps::justify {

// JustifyLTo for a text whose length in the width's unit is `length`.
void LeftTo(std::string& Out, std::string_view S, std::uint64_t length, std::int64_t Width,
            std::int64_t Limit);

}  // namespace Mumps::justify

#endif  // MUMPS_JUSTIFY_H
