#include "Mumps.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "Scan.h"

namespace Mumps {

namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::uint64_t kHuge = std::numeric_limits<std::uint64_t>::max();

// Lengths are added and multiplied without wrapping: a sum past 64 bits stays
// at the largest value, which is refused all the same.
std::uint64_t AddLengths(std::uint64_t a, std::uint64_t b) {
  return a > kHuge - b ? kHuge : a + b;
}
std::uint64_t MulLength(std::uint64_t a, std::uint64_t b) {
  return a != 0 && b > kHuge / a ? kHuge : a * b;
}

// Assembles a result in one allocation of its exact size, once the size is
// known to be allowed.
class Builder {
 public:
  Builder(std::uint64_t length, std::int64_t limit) {
    const auto allowed =
        static_cast<std::uint64_t>(std::clamp<std::int64_t>(limit, 0, MaxTextLength));
    if (length > allowed) {
      const std::string asked =
          length == kHuge ? "more than " + std::to_string(kHuge - 1) : std::to_string(length);
      throw std::length_error("A result of " + asked + " characters is longer than the limit of " +
                              std::to_string(allowed) + ".");
    }
    text_.reserve(static_cast<std::size_t>(length));
  }

  Builder& Add(std::string_view part) {
    text_.append(part);
    return *this;
  }

  // Appends `part` `times` times: one fill for a single character, otherwise
  // copies that double what is already written.
  Builder& Repeat(std::string_view part, std::uint64_t times) {
    if (part.empty() || times == 0) return *this;
    if (part.size() == 1) {
      text_.append(static_cast<std::size_t>(times), part[0]);
      return *this;
    }
    const std::size_t start = text_.size();
    text_.append(part);
    for (std::uint64_t done = 1; done < times;) {
      const std::uint64_t more = std::min(done, times - done);
      text_.append(text_.data() + start, static_cast<std::size_t>(more) * part.size());
      done += more;
    }
    return *this;
  }

  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

// Width - Length + 1, the piece that justification sets. Where that leaves 64
// bits the nearest end stands in: a piece that far out is refused either way,
// and every piece below 0 gives the empty text.
std::int64_t PieceForWidth(std::int64_t width, std::size_t length) {
  constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();
  const auto n = static_cast<std::int64_t>(length);
  if (width < kLowest + n) return kLowest;
  const std::int64_t difference = width - n;
  return difference == kHighest ? kHighest : difference + 1;
}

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
  const std::size_t at = detail::FindText(S, Sub, 0);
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

std::string SetPieces(std::string_view S, std::string_view Delim, std::int64_t First,
                      std::int64_t Last, std::string_view Value, std::int64_t Limit) {
  const detail::Delimiters delims(S, Delim);
  const std::size_t width = delims.Width();
  std::uint64_t found = 0;

  // The head is S up to the delimiter that ends piece First - 1. Looking for
  // it also tells whether First lies beyond the last piece.
  std::size_t head_end = 0;
  if (First > 1) {
    head_end = delims.Nth(0, static_cast<std::uint64_t>(First - 1), &found);
    if (head_end == npos) {
      const std::uint64_t missing = static_cast<std::uint64_t>(First) - (found + 1);
      Builder out(AddLengths(AddLengths(S.size(), MulLength(width, missing)), Value.size()), Limit);
      return out.Add(S).Repeat(Delim, missing).Add(Value).Take();
    }
  }

  // The tail is what follows the delimiter that ends piece Last: all of S
  // for a Last of 0, nothing below that or past the last piece.
  std::string_view tail;
  if (Last == 0) {
    tail = S;
  } else if (Last > 0) {
    const auto last = static_cast<std::uint64_t>(Last);
    std::size_t at;
    if (First > 1 && last >= static_cast<std::uint64_t>(First - 1)) {
      const std::uint64_t beyond_head = last - static_cast<std::uint64_t>(First - 1);
      at = beyond_head == 0 ? head_end : delims.Nth(head_end + width, beyond_head, &found);
    } else {
      at = delims.Nth(0, last, &found);
    }
    if (at != npos) tail = S.substr(at + width);
  }

  std::uint64_t length = 0;
  if (First > 1) length += head_end + width;
  if (First >= 1) length += Value.size();
  if (!tail.empty()) length += width + tail.size();
  Builder out(length, Limit);
  if (First > 1) out.Add(S.substr(0, head_end)).Add(Delim);
  if (First >= 1) out.Add(Value);
  // An empty tail is dropped with its delimiter.
  if (!tail.empty()) out.Add(Delim).Add(tail);
  return out.Take();
}

std::string SetPiece(std::string_view S, std::string_view Delim, std::int64_t N,
                     std::string_view Value, std::int64_t Limit) {
  return SetPieces(S, Delim, N, N, Value, Limit);
}

std::string Extract(std::string_view S, std::int64_t From, std::int64_t To) {
  const auto length = static_cast<std::int64_t>(S.size());
  if (From < 1) From = 1;
  if (To > length) To = length;
  if (To < From) return {};
  return CopyText(S, From, To - From + 1);
}

std::int64_t Find(std::string_view S, std::string_view Sub) {
  const std::int64_t at = PosText(Sub, S);
  return at > 0 ? at + static_cast<std::int64_t>(Sub.size()) : 0;
}

std::string Translate(std::string_view S, std::string_view FromChars, std::string_view ToChars) {
  // Each pass maps one byte value to another or deletes it, so the passes
  // compose, in their order, into one table over the 256 values; -1 deletes.
  std::array<int, 256> map;
  std::iota(map.begin(), map.end(), 0);
  for (std::size_t i = 0; i < FromChars.size(); ++i) {
    const int from = static_cast<unsigned char>(FromChars[i]);
    const int to = i < ToChars.size() ? static_cast<unsigned char>(ToChars[i]) : -1;
    std::replace(map.begin(), map.end(), from, to);
  }

  std::string out;
  out.reserve(S.size());
  // Through a small buffer, so each byte of the result is written once.
  constexpr std::size_t kChunk = 4096;
  char buffer[kChunk];
  const bool deletes = std::find(map.begin(), map.end(), -1) != map.end();
  for (std::size_t at = 0; at < S.size(); at += kChunk) {
    const std::size_t n = std::min(kChunk, S.size() - at);
    const auto* in = reinterpret_cast<const unsigned char*>(S.data() + at);
    std::size_t kept = 0;
    if (deletes) {
      for (std::size_t i = 0; i < n; ++i) {
        const int to = map[in[i]];
        buffer[kept] = static_cast<char>(to);
        kept += to >= 0;
      }
    } else {
      for (std::size_t i = 0; i < n; ++i) buffer[i] = static_cast<char>(map[in[i]]);
      kept = n;
    }
    out.append(buffer, kept);
  }
  return out;
}

std::string JustifyL(std::string_view S, std::int64_t Width, std::int64_t Limit) {
  return SetPiece("", " ", PieceForWidth(Width, S.size()), S, Limit);
}

std::string JustifyR(std::string_view S, std::int64_t Width, std::int64_t Limit) {
  return SetPiece(S, " ", PieceForWidth(Width, S.size()), "", Limit);
}

}  // namespace Mumps
