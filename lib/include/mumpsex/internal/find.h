// Internal to <mumpsex/Mumps.h>: do not include this file directly, and do
// not use what it declares; it changes without notice.
//
// The front of Find and PosText, inline: on a record most searches end at
// memchr's first answer, where a call into the library would cost a good
// part of the search.
#ifndef MUMPSEX_INTERNAL_FIND_H
#define MUMPSEX_INTERNAL_FIND_H

#include <cstddef>
#include <cstring>
#include <string_view>

#include "export.h"

// The entry points that the header's inline code calls: exported, and kept
// from one release to the next as the interface is, but not for users.
namespace Mumps::abi {

// FindText's parts out of line: the search of a short S from a place `at` of
// Sub's first byte, Sub at least 2 bytes long; and that of a long S.
MUMPS_API std::size_t FindAt(std::string_view S, std::string_view Sub, std::size_t at);
MUMPS_API std::size_t FindLong(std::string_view S, std::string_view Sub, std::size_t from);

}  // namespace Mumps::abi

namespace Mumps::detail {

// Texts up to this size are searched without choosing the needle's bytes.
// Part of the contract (export.h).
inline constexpr std::size_t kShortFind = 64;

// Offset of the leftmost Sub in S at or after `from`, npos if none; Sub is
// not empty.
inline std::size_t FindText(std::string_view S, std::string_view Sub, std::size_t from) {
  if (from > S.size() || S.size() - from < Sub.size()) return std::string_view::npos;
  if (S.size() - from > kShortFind) return abi::FindLong(S, Sub, from);
  const void* hit = std::memchr(S.data() + from, Sub[0], S.size() - Sub.size() - from + 1);
  if (hit == nullptr) return std::string_view::npos;
  const auto at = static_cast<std::size_t>(static_cast<const char*>(hit) - S.data());
  if (Sub.size() == 1) return at;
  // Most often the first place is the match. Its rest is compared here, by
  // a memcmp that a literal Sub turns into a load; memchr left room for it.
  if (S[at + 1] == Sub[1] && std::memcmp(S.data() + at + 2, Sub.data() + 2, Sub.size() - 2) == 0)
    return at;
  return abi::FindAt(S, Sub, at);
}

}  // namespace Mumps::detail

#endif  // MUMPSEX_INTERNAL_FIND_H
