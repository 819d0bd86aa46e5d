// Every entry point the header's inline code calls (namespace Mumps::abi).
// Programs built against an earlier header call them with what that header
// knew, so each keeps the contract written beside it for as long as the
// library's major version stays: what it is given, what it gives back, and
// which of the caller's fields it may rely on.
#include <bit>

#include "Justify.h"
#include "Pieces.h"
#include "mumpsex/Utf8.h"

namespace Mumps {

// The inline code's contract (internal/export.h): renamed with it.
static_assert(MUMPS_CONTRACT == 1,
              "a new contract exports contract_v"
              "2 instead");
const int abi::contract_v1 = MUMPS_CONTRACT;

using detail::K;
using detail::Needle;
using detail::npos;

namespace {

// One window's delimiters: inline where SSE2 is sure to be there, as the
// walk takes windows one at a time.
inline std::uint64_t Mask64(const char* p, char c) {
#ifdef MUMPSEX_INTERNAL_SSE2
  return detail::Window64(p, c);
#else
  return K().mask64(p, c);
#endif
}

// The delimiter mask of a text shorter than one window, kept out of the
// walk's own path so that its frame stays small.
[[gnu::noinline]] std::uint64_t ShortMask(const char* p, std::size_t n, char c) {
  char window[64];
  std::memset(window, ~c, sizeof window);
  std::memcpy(window, p, n);
  return Mask64(window, c);
}

// Whether Sub from its third byte on is at p + 2. Most near misses differ
// in the first few bytes, where a loop answers before memcmp's call would.
inline bool Rest(const char* p, std::string_view Sub) {
  const std::size_t head = std::min<std::size_t>(Sub.size(), 8);
  for (std::size_t j = 2; j < head; ++j)
    if (p[j] != Sub[j]) return false;
  return Sub.size() <= 8 || std::memcmp(p + 8, Sub.data() + 8, Sub.size() - 8) == 0;
}

}  // namespace

// ---- Find and PosText (internal/find.h) ----

// detail::FindText past its inline front, for S longer than kShortFind:
// the offset of the leftmost Sub (not empty) in S at or after `from`, npos
// if none.
std::size_t abi::FindLong(std::string_view S, std::string_view Sub, std::size_t from) {
  return detail::FindText(S, Needle(Sub), from);
}

// The rest of the inline search of a short S: Sub (at least 2 bytes) from
// a place `at` where its first byte is, at + Sub.size() <= S.size(). The
// offset of the leftmost Sub at or after `at`, npos if none.
std::size_t abi::FindAt(std::string_view S, std::string_view Sub, std::size_t at) {
  const char* p = S.data();
  const std::size_t last = S.size() - Sub.size();  // the last place Sub fits
  for (int tries = 0;; ++tries) {
    // The second byte first, which rejects most places without a call.
    if (p[at + 1] == Sub[1] && Rest(p + at, Sub)) return at;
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

// ---- The piece walk (internal/pieces.h) ----

// The next delimiter of the walk in text[0, size) at or after `from`, with
// the walk's state in and out (abi::Found):
// - at: where it begins, or size when there is none;
// - for a delimiter of one byte: base and scanned bound the bytes already
//   masked, [base, scanned), and mask holds the delimiters there after
//   `at`, as bits from base; the walk may take them from the mask without a
//   call, and starts its next window at scanned. `from` is never past
//   scanned, and the bytes from `from` to scanned hold no delimiter that the
//   mask does not.
// - for a longer one: base and scanned are the two places of the delimiter
//   that filter the search (equal on the first call, chosen then), and mask
//   is 0.
abi::Found abi::NextDelimiter(const char* text, std::size_t size, const char* delim,
                              std::size_t delim_size, std::size_t from, std::size_t base,
                              std::size_t scanned) {
  if (delim_size != 1) {
    if (delim_size == 0) return {size, base, scanned, 0};
    const std::string_view d(delim, delim_size);
    if (base == scanned) {
      const Needle chosen(d);
      base = chosen.near;
      scanned = chosen.far;
    }
    const std::size_t at = detail::FindText({text, size}, Needle::At(d, base, scanned), from);
    return {at == npos ? size : at, base, scanned, 0};
  }
  // Short pieces end within the next two windows; past those, memchr leaps
  // to the next delimiter, and its window waits for the next step.
  const char c = *delim;
  std::size_t w = scanned;
  for (int windows = 0; w < size; w += 64, ++windows) {
    if (windows == 2) {
      const void* hit = std::memchr(text + w, c, size - w);
      if (hit == nullptr) break;
      const auto at = static_cast<std::size_t>(static_cast<const char*>(hit) - text);
      return {at, base, at + 1, 0};
    }
    const std::size_t n = std::min<std::size_t>(64, size - w);
    const std::uint64_t m = n == 64      ? Mask64(text + w, c)
                            : size >= 64 ? Mask64(text + size - 64, c) >> (64 - n)
                                         : ShortMask(text + w, n, c);
    if (m != 0) return {w + static_cast<std::size_t>(std::countr_zero(m)), w, w + n, m & (m - 1)};
  }
  return {size, base, size, 0};
}

// GetPiecesView for what the header does not answer inline: any S and
// Delim, First and Last as given.
std::string_view abi::PiecesView(std::string_view S, std::string_view Delim, std::int64_t First,
                                 std::int64_t Last) {
  if (First < 1 || First > Last) return {};
  return pieces::PiecesWith(detail::Delimiters(S, Delim), S, First, Last);
}

// ---- JustifyLTo (Mumps.h) ----

// JustifyLTo for what the header does not write inline: any Out, S, Width
// and Limit.
void abi::JustifyLTo(std::string& Out, std::string_view S, std::int64_t Width, std::int64_t Limit) {
  justify::LeftTo(Out, S, S.size(), Width, Limit);
}

// ---- The UTF-8 forms (Utf8.h) ----

// Whether Delim matches only whole characters wherever its bytes do: true
// when each of its characters is a sequence of its own (or ASCII).
bool abi::WellFormed(std::string_view Delim) {
  return detail::utf8::WellFormed(Delim);
}

// The next place at or after `from` where Delim (not well formed) begins
// and ends at characters of S; S.size() when there is none.
std::size_t abi::NextCharacterDelimiter(std::string_view S, std::string_view Delim,
                                        std::size_t from) {
  const std::size_t at = detail::CharacterDelimiters(S, Delim).Next(from);
  return at == npos ? S.size() : at;
}

// Utf8::PieceCount for a Delim that is not one ASCII character.
std::int64_t abi::Utf8PieceCount(std::string_view S, std::string_view Delim) {
  if (detail::utf8::WellFormed(Delim)) return PieceCount(S, Delim);
  return static_cast<std::int64_t>(detail::CharacterDelimiters(S, Delim).Count()) + 1;
}

// Utf8::GetPiecesView for a Delim that is not one ASCII character.
std::string_view abi::Utf8PiecesView(std::string_view S, std::string_view Delim, std::int64_t First,
                                     std::int64_t Last) {
  if (detail::utf8::WellFormed(Delim)) return GetPiecesView(S, Delim, First, Last);
  if (First < 1 || First > Last) return {};
  return pieces::PiecesWith(detail::CharacterDelimiters(S, Delim), S, First, Last);
}

}  // namespace Mumps
