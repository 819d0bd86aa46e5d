// Byte scanning behind the piece functions. Not part of the public interface.
#ifndef MUMPS_SCAN_H
#define MUMPS_SCAN_H

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Mumps::detail {

// Number of bytes equal to c in [p, p + n).
std::size_t CountByte(const char* p, std::size_t n, char c);

// Offset of the leftmost `sub` in `s` at or after `from`, npos if none; sub
// is not empty. Like std::string_view::find, but it tests a whole block of
// starting places at once by their first and last characters.
std::size_t FindText(std::string_view s, std::string_view sub, std::size_t from);

// Offset of the k-th byte equal to c in [p, p + n), k >= 1. When fewer than k
// occur, returns npos and adds how many there were to *found.
std::size_t FindNthByte(const char* p, std::size_t n, char c, std::uint64_t k,
                        std::uint64_t* found);

// Walks the non-overlapping occurrences of a delimiter in a text.
class Delimiters {
 public:
  Delimiters(std::string_view text, std::string_view delim) : s_(text), d_(delim) {}

  // Number of occurrences in the whole text; 0 for the empty delimiter.
  std::uint64_t Count() const;

  // Offset of the k-th occurrence (k >= 1) that begins at or after `from`,
  // which must be 0 or just past an earlier occurrence. npos when fewer than
  // k remain; *found then gets how many did.
  std::size_t Nth(std::size_t from, std::uint64_t k, std::uint64_t* found) const;

  std::size_t Width() const { return d_.size(); }

 private:
  std::string_view s_;
  std::string_view d_;
};

}  // namespace Mumps::detail

#endif  // MUMPS_SCAN_H
