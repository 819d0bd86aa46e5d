// The searches over the kernels: for a needle, for the k-th of a delimiter
// of several characters, and for a delimiter matched as characters.
#include <cstring>

#include "Scan.h"

namespace Mumps::detail {

std::size_t FindText(std::string_view s, const Needle& sub, std::size_t from) {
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

std::uint64_t Delimiters::CountText() const {
  if (d_.empty()) return 0;
  return K().count_text(s_.data(), s_.size(), d_);
}

std::size_t Delimiters::NthText(std::size_t from, std::uint64_t k, std::uint64_t* found) const {
  if (d_.size() < 2 || from >= s_.size()) return npos;
  const std::size_t at = K().nth_text(s_.data() + from, s_.size() - from, d_, k, found);
  return at == npos ? npos : from + at;
}

std::size_t CharacterDelimiters::Next(std::size_t from) const {
  while (from < s_.size()) {
    const std::size_t at = d_.size() == 1 ? NextByte(s_, from, d_[0]) : FindText(s_, needle_, from);
    if (at == npos) return npos;
    if (utf8::Boundary(s_, at) && utf8::Boundary(s_, at + d_.size())) return at;
    from = at + 1;
  }
  return npos;
}

std::uint64_t CharacterDelimiters::Count() const {
  if (d_.empty()) return 0;
  std::uint64_t count = 0;
  for (std::size_t at = Next(0); at != npos; at = Next(at + d_.size())) ++count;
  return count;
}

std::size_t CharacterDelimiters::Nth(std::size_t from, std::uint64_t k,
                                     std::uint64_t* found) const {
  if (d_.empty()) return npos;
  for (std::size_t at = Next(from); at != npos; at = Next(at + d_.size())) {
    if (--k == 0) return at;
    ++*found;
  }
  return npos;
}

}  // namespace Mumps::detail
