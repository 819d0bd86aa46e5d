// Watches the sizes passed to operator new, to show that a refused result
// allocates nothing of its size.
#ifndef MUMPS_TESTS_ALLOCATIONPROBE_H
#define MUMPS_TESTS_ALLOCATIONPROBE_H

#include <cstddef>

namespace probe {

// Starts recording the largest single allocation.
void Arm();
// Stops recording and returns the largest allocation since Arm().
std::size_t Disarm();

}  // namespace probe

#endif  // MUMPS_TESTS_ALLOCATIONPROBE_H
