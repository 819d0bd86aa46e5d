#include "AllocationProbe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> armed{false};
std::atomic<std::size_t> largest{0};
}  // namespace

// Kept in a file of their own so that no caller inlines them.
void* operator new(std::size_t size) {
  if (armed && size > largest) largest = size;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace probe {

void Arm() {
  largest = 0;
  armed = true;
}

std::size_t Disarm() {
  armed = false;
  return largest;
}

}  // namespace probe
