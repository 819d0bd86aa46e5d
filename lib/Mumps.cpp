#include "Mumps.h"

#include "Scan.h"

namespace Mumps {

namespace {
constexpr std::size_t npos = std::string_view::npos;
}  // namespace

std::string CopyText(std::string_view S, std::int64_t Index, std::int64_t Count) {
  const auto length = static_cast<std::int64_t>(S.size());
  if (Index < 1) Index = 1;
  if (Index > length || Count <= 0) return {};
  if (Count > length - Index + 1) Count = length - Index + 1;
  return std::string(
      S.substr(static_cast<std::size_t>(Index - 1), static_cast<std::size_t>(Count)));
}

std::int64_t PosText(std::string_view Sub, std::string_view S) {
  if (Sub.empty() || S.empty()) return 0;
  const std::size_t at = S.find(Sub);
  return at == npos ? 0 : static_cast<std::int64_t>(at) + 1;
}

std::int64_t PieceCount(std::string_view S, std::string_view Delim) {
  return static_cast<std::int64_t>(detail::Delimiters(S, Delim).Count()) + 1;
}

std::string GetPieces(std::string_view S, std::string_view Delim, std::int64_t First,
                      std::int64_t Last) {
  if (First < 1 || First > Last) return {};
  const detail::Delimiters delims(S, Delim);
  std::uint64_t found = 0;
  std::size_t begin = 0;
  if (First > 1) {
    const std::size_t at = delims.Nth(0, static_cast<std::uint64_t>(First - 1), &found);
    if (at == npos) return {};  // First lies beyond the last piece
    begin = at + delims.Width();
  }
  // First >= 1, so the span cannot overflow.
  const auto span = static_cast<std::uint64_t>(Last - First) + 1;
  std::size_t end = delims.Nth(begin, span, &found);
  if (end == npos) end = S.size();
  return std::string(S.substr(begin, end - begin));
}

std::string GetPiece(std::string_view S, std::string_view Delim, std::int64_t N) {
  return GetPieces(S, Delim, N, N);
}

}  // namespace Mumps
