// The searches over the kernels: for a needle, for the k-th of a delimiter
// of several characters, and the parts of the header's inline search.
#include <algorithm>
#include <cstring>

#include "Scan.h"

namespace Mumps::detail {

namespace {
// The search behind FindText on a Needle and FindLong, inlined in each.
inline std::size_t Search(std::string_view s, const Needle& sub, std::size_t from) {
  if (from > s.size() || s.size() - from < sub.text.size()) return npos;
  if (sub.text.size() == 1) {
    const void* hit = std::memchr(s.data() + from, sub.text[0], s.size() - from);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - s.data()) : npos;
  }
  if (s.size() - from <= kShortFind) {
    // No occurrence starts before the first place of the near byte (the
    // rarest, or the first for an Ends needle), less its offset, and a text
    // without that byte has none: memchr tells both.
    const std::size_t near = sub.near;
    const void* hit =
        std::memchr(s.data() + from + near, sub.text[near], s.size() - sub.text.size() - from + 1);
    if (hit == nullptr) return npos;
    from = static_cast<std::size_t>(static_cast<const char*>(hit) - s.data()) - near;
    return K().find_short(s.data(), s.size(), sub, from);
  }
  return K().find(s.data(), s.size(), sub, from);
}
}  // namespace

std::size_t FindText(std::string_view s, const Needle& sub, std::size_t from) {
  return Search(s, sub, from);
}

namespace {
// Whether Sub from its third byte on is at p + 2. Most near misses differ
// in the first few bytes, where a loop answers before memcmp's call would.
inline bool Rest(const char* p, std::string_view Sub) {
  const std::size_t head = std::min<std::size_t>(Sub.size(), 8);
  for (std::size_t j = 2; j < head; ++j)
    if (p[j] != Sub[j]) return false;
  return Sub.size() <= 8 || std::memcmp(p + 8, Sub.data() + 8, Sub.size() - 8) == 0;
}
}  // namespace

std::uint64_t Delimiters::CountText() const {
  if (d_.empty()) return 0;
  std::uint64_t count = 0;
  for (std::size_t at = FindText(s_, needle_, 0); at != npos;
       at = FindText(s_, needle_, at + d_.size()))
    ++count;
  return count;
}

std::size_t Delimiters::NthText(std::size_t from, std::uint64_t k, std::uint64_t* found) const {
  if (d_.size() < 2 || from >= s_.size()) return npos;
  for (std::size_t at = FindText(s_, needle_, from); at != npos;
       at = FindText(s_, needle_, at + d_.size())) {
    if (--k == 0) return at;
    ++*found;
  }
  return npos;
}

}  // namespace Mumps::detail

namespace Mumps {

using detail::K;
using detail::Needle;
using detail::npos;

std::size_t abi::FindLong(std::string_view S, std::string_view Sub, std::size_t from) {
  return detail::Search(S, Needle(Sub), from);
}

std::size_t abi::FindAt(std::string_view S, std::string_view Sub, std::size_t at) {
  const char* p = S.data();
  const std::size_t last = S.size() - Sub.size();  // the last place Sub fits
  for (int tries = 0;; ++tries) {
    // The second byte first, which rejects most places without a call.
    if (p[at + 1] == Sub[1] && detail::Rest(p + at, Sub)) return at;
    if (at == last) return npos;
    // A first byte that keeps coming back is searched for by the kernels,
    // not by memchr once per place; on a short text on the needle's ends,
    // as choosing its rarest bytes would cost more than it saves.
    if (tries == 1) return K().find_short(p, S.size(), Needle::Ends(Sub), at + 1);
    const void* hit = std::memchr(p + at + 1, Sub[0], last - at);
    if (hit == nullptr) return npos;
    at = static_cast<std::size_t>(static_cast<const char*>(hit) - p);
  }
}

}  // namespace Mumps
