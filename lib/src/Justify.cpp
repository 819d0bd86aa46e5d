// JustifyL and JustifyR, the piece setter's rule with the space as
// delimiter, over bytes and over UTF-8 characters: the width counts what
// the text's length counts, the spaces are one byte each, and the limits
// count bytes.
#include "Justify.h"

#include "Text.h"
#include "mumpsex/Utf8.h"

namespace Mumps {

namespace {

using text::CheckLength;
using text::PieceForWidth;

// How a justify pads S: `spaces` before it (`before`) or after it, or the
// result is empty. Refuses a result past `Limit` here, once for every form.
struct Padding {
  bool empty;
  bool before;
  std::size_t spaces;
};

// JustifyL: SetPiece("", " ", piece, S) without the search, since the empty
// text has one piece and no tail. `length` is S's length in the unit the
// width counts.
MUMPS_ALWAYS_INLINE Padding LeftPadding(std::string_view S, std::uint64_t length,
                                        std::int64_t Width, std::int64_t Limit) {
  const std::int64_t piece = PieceForWidth(Width, length);
  if (piece < 1) return {true, true, 0};
  const auto spaces = static_cast<std::uint64_t>(piece - 1);
  CheckLength(text::AddLengths(spaces, S.size()), Limit);
  return {false, true, static_cast<std::size_t>(spaces)};
}

// JustifyR of an S without spaces, one piece: padding after it, or for
// piece 0 a space before it.
MUMPS_ALWAYS_INLINE Padding RightPadding(std::string_view S, std::uint64_t length,
                                         std::int64_t Width, std::int64_t Limit) {
  const std::int64_t piece = PieceForWidth(Width, length);
  if (piece < 0 || piece == 1 || (piece == 0 && S.empty())) return {true, false, 0};
  const std::uint64_t spaces = piece == 0 ? 1 : static_cast<std::uint64_t>(piece - 1);
  CheckLength(text::AddLengths(spaces, S.size()), Limit);
  return {false, piece == 0, static_cast<std::size_t>(spaces)};
}

// Spaces in S make JustifyR a piece edit. A record shorter than a window
// is masked whole, with no call.
bool HasSpaces(std::string_view S) {
  return !S.empty() && detail::NextByte(S, 0, ' ') != text::npos;
}

template <class Make>
MUMPS_ALWAYS_INLINE auto Padded(Make make, std::string_view S, const Padding& pad) {
  if (pad.empty) return make(0, [](char*) { return std::size_t{0}; });
  if constexpr (text::kClearsFirst && std::is_same_v<Make, text::ToString>) {
    if (text::Appends<Make>(pad.spaces + S.size())) {
      std::string out;
      out.reserve(pad.spaces + S.size());
      if (pad.before) {
        text::AppendFillLong(out, ' ', pad.spaces);
        text::AppendLong(out, S);
      } else {
        text::AppendLong(out, S);
        text::AppendFillLong(out, ' ', pad.spaces);
      }
      return out;
    }
  }
  return make(pad.spaces + S.size(), [&](char* p) {
    // The padding checked the length against the limit; said again for
    // g++ 12, which otherwise warns of a copy past any object's size.
    if (S.size() > MaxTextLength) return std::size_t{0};
    if (pad.before) {
      text::PutLong(text::FillLong(p, ' ', pad.spaces), S);
    } else {
      text::FillLong(text::PutLong(p, S), ' ', pad.spaces);
    }
    return pad.spaces + S.size();
  });
}

void PadInPlace(std::string& S, const Padding& pad) {
  if (pad.empty) {
    S.clear();
    return;
  }
  const std::size_t old = S.size();
  text::Resize(S, old + pad.spaces, [&](char* p) {
    if (pad.before) {
      std::memmove(p + pad.spaces, p, old);
      std::memset(p, ' ', pad.spaces);
    } else {
      std::memset(p + old, ' ', pad.spaces);
    }
  });
}

void PadTo(std::string& Out, std::string_view S, const Padding& pad) {
  if (pad.empty)
    Out.clear();
  else if (pad.before)
    Out.assign(pad.spaces, ' ').append(S);
  else
    Out.assign(S).append(pad.spaces, ' ');
}

// JustifyR's piece edit, into either kind of result.
std::string SetSpacePiece(text::ToString, std::string_view S, std::int64_t piece,
                          std::int64_t Limit) {
  return SetPiece(S, " ", piece, "", Limit);
}
std::size_t SetSpacePiece(text::ToStorage make, std::string_view S, std::int64_t piece,
                          std::int64_t Limit) {
  return SetPiecesInto(make.out, S, " ", piece, piece, "", Limit);
}

// The forms, for a text whose length in the width's unit is `length`.
template <class Make = text::ToString>
MUMPS_ALWAYS_INLINE auto Left(std::string_view S, std::uint64_t length, std::int64_t Width,
                              std::int64_t Limit, Make make = {}) {
  return Padded(make, S, LeftPadding(S, length, Width, Limit));
}

// Texts at least this long are padded on the right as they are looked at
// for spaces, so that they are read once: in chunks of this size, each
// copied and then searched while it is still in the cache.
constexpr std::size_t kChunk = 4096;

// JustifyR's padding of a long S, written as S is searched for spaces.
// When it finds one, the piece edit is written into the same room instead:
// the edit gives at most the padded length (W - k for k spaces, or no more
// than S when it empties a piece), so it fits, and it is never refused.
template <class Make>
[[gnu::noinline]] auto PadRightLong(Make make, std::string_view S, std::uint64_t length,
                                    std::int64_t Width, std::int64_t Limit, const Padding& pad) {
  if constexpr (text::kClearsFirst && std::is_same_v<Make, text::ToString>) {
    if (text::Appends<Make>(pad.spaces + S.size())) {
      std::string out;
      out.reserve(pad.spaces + S.size());
      for (std::size_t i = 0; i < S.size(); i += kChunk) {
        const std::string_view part = S.substr(i, kChunk);
        if (std::memchr(part.data(), ' ', part.size()) != nullptr)
          return SetSpacePiece(make, S, PieceForWidth(Width, length), Limit);
        if (i % text::kStopEvery == 0 && i != 0) text::CheckStop();
        out.append(part);
      }
      text::AppendFillLong(out, ' ', pad.spaces);
      return out;
    }
  }
  return make(pad.spaces + S.size(), [&](char* p) {
    for (std::size_t i = 0; i < S.size(); i += kChunk) {
      const std::size_t n = std::min(kChunk, S.size() - i);
      std::memcpy(p + i, S.data() + i, n);
      if (std::memchr(p + i, ' ', n) != nullptr) {
        const Storage same{[](void* room, std::size_t) { return static_cast<char*>(room); }, p};
        return SetPiecesInto(same, S, " ", PieceForWidth(Width, length),
                             PieceForWidth(Width, length), "", Limit);
      }
    }
    text::FillLong(p + S.size(), ' ', pad.spaces);
    return pad.spaces + S.size();
  });
}

template <class Make = text::ToString>
MUMPS_ALWAYS_INLINE auto Right(std::string_view S, std::uint64_t length, std::int64_t Width,
                               std::int64_t Limit, Make make = {}) {
  // A long text that the padding lengthens within the limit is read once.
  if (S.size() >= kChunk && PieceForWidth(Width, length) >= 2) {
    const std::int64_t piece = PieceForWidth(Width, length);
    const auto spaces = static_cast<std::uint64_t>(piece - 1);
    if (text::AddLengths(spaces, S.size()) <=
        static_cast<std::uint64_t>(std::clamp<std::int64_t>(Limit, 0, MaxTextLength)))
      return PadRightLong(make, S, length, Width, Limit,
                          {false, false, static_cast<std::size_t>(spaces)});
  }
  // The space is ASCII, so its pieces are the same in bytes and characters.
  if (HasSpaces(S)) return SetSpacePiece(make, S, PieceForWidth(Width, length), Limit);
  return Padded(make, S, RightPadding(S, length, Width, Limit));
}

void LeftInPlace(std::string& S, std::uint64_t length, std::int64_t Width, std::int64_t Limit) {
  PadInPlace(S, LeftPadding(S, length, Width, Limit));
}

void RightInPlace(std::string& S, std::uint64_t length, std::int64_t Width, std::int64_t Limit) {
  if (HasSpaces(S)) {
    SetPieceInPlace(S, " ", PieceForWidth(Width, length), "", Limit);
    return;
  }
  PadInPlace(S, RightPadding(S, length, Width, Limit));
}

void RightTo(std::string& Out, std::string_view S, std::uint64_t length, std::int64_t Width,
             std::int64_t Limit) {
  // Spaces in S make the padding a piece edit: rare enough to build apart.
  if (text::Within(Out, S) || HasSpaces(S)) {
    Out = Right(S, length, Width, Limit);
    return;
  }
  PadTo(Out, S, RightPadding(S, length, Width, Limit));
}

}  // namespace

namespace justify {

void LeftTo(std::string& Out, std::string_view S, std::uint64_t length, std::int64_t Width,
            std::int64_t Limit) {
  if (text::Within(Out, S)) {
    Out = Left(S, length, Width, Limit);
    return;
  }
  PadTo(Out, S, LeftPadding(S, length, Width, Limit));
}

}  // namespace justify

std::string JustifyL(std::string_view S, std::int64_t Width, std::int64_t Limit) {
  return Left(S, S.size(), Width, Limit);
}

std::string JustifyR(std::string_view S, std::int64_t Width, std::int64_t Limit) {
  return Right(S, S.size(), Width, Limit);
}

void JustifyLInPlace(std::string& S, std::int64_t Width, std::int64_t Limit) {
  LeftInPlace(S, S.size(), Width, Limit);
}

void JustifyRInPlace(std::string& S, std::int64_t Width, std::int64_t Limit) {
  RightInPlace(S, S.size(), Width, Limit);
}

void JustifyRTo(std::string& Out, std::string_view S, std::int64_t Width, std::int64_t Limit) {
  RightTo(Out, S, S.size(), Width, Limit);
}

std::size_t JustifyLInto(const Storage& Out, std::string_view S, std::int64_t Width,
                         std::int64_t Limit) {
  return Left(S, S.size(), Width, Limit, text::ToStorage{Out});
}

std::size_t JustifyRInto(const Storage& Out, std::string_view S, std::int64_t Width,
                         std::int64_t Limit) {
  return Right(S, S.size(), Width, Limit, text::ToStorage{Out});
}

namespace Utf8 {

std::string JustifyL(std::string_view S, std::int64_t Width, std::int64_t Limit) {
  return Left(S, detail::CountCharacters(S), Width, Limit);
}

std::string JustifyR(std::string_view S, std::int64_t Width, std::int64_t Limit) {
  return Right(S, detail::CountCharacters(S), Width, Limit);
}

void JustifyLInPlace(std::string& S, std::int64_t Width, std::int64_t Limit) {
  LeftInPlace(S, detail::CountCharacters(S), Width, Limit);
}

void JustifyRInPlace(std::string& S, std::int64_t Width, std::int64_t Limit) {
  RightInPlace(S, detail::CountCharacters(S), Width, Limit);
}

void JustifyLTo(std::string& Out, std::string_view S, std::int64_t Width, std::int64_t Limit) {
  justify::LeftTo(Out, S, detail::CountCharacters(S), Width, Limit);
}

void JustifyRTo(std::string& Out, std::string_view S, std::int64_t Width, std::int64_t Limit) {
  RightTo(Out, S, detail::CountCharacters(S), Width, Limit);
}

std::size_t JustifyLInto(const Storage& Out, std::string_view S, std::int64_t Width,
                         std::int64_t Limit) {
  return Left(S, detail::CountCharacters(S), Width, Limit, text::ToStorage{Out});
}

std::size_t JustifyRInto(const Storage& Out, std::string_view S, std::int64_t Width,
                         std::int64_t Limit) {
  return Right(S, detail::CountCharacters(S), Width, Limit, text::ToStorage{Out});
}

}  // namespace Utf8

}  // namespace Mumps
