// The search: Find and PosText over UTF-8 characters (the byte forms are the
// header's, inline). A Sub whose bytes are whole characters matches where
// its bytes do; any other only where it begins and ends at characters.
#include "Text.h"
#include "mumpsex/Utf8.h"

namespace Mumps::Utf8 {

namespace {
// Where the leftmost Sub begins in S, npos if nowhere; neither is empty.
std::size_t Match(std::string_view S, std::string_view Sub) {
  if (detail::utf8::WellFormed(Sub)) return detail::FindText(S, Sub, 0);
  return detail::CharacterDelimiters(S, Sub).Next(0);
}
}  // namespace

std::int64_t PosText(std::string_view Sub, std::string_view S) {
  if (Sub.empty() || S.empty()) return 0;
  const std::size_t at = Match(S, Sub);
  if (at == text::npos) return 0;
  return static_cast<std::int64_t>(detail::CountCharacters(S.data(), at)) + 1;
}

std::int64_t Find(std::string_view S, std::string_view Sub) {
  if (Sub.empty() || S.empty()) return 0;
  const std::size_t at = Match(S, Sub);
  if (at == text::npos) return 0;
  return static_cast<std::int64_t>(detail::CountCharacters(S.data(), at) +
                                   detail::CountCharacters(Sub)) +
         1;
}

}  // namespace Mumps::Utf8
