// SetPieces and SetPiece against the model, the refusals included.
#include "Draw.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Draw draw(data, size);
  const std::string s = draw.Text(), d = draw.Delimiter(), value = draw.Text(8);
  const std::int64_t first = draw.Number(), last = draw.Number();
  const bool own_limit = draw.Bool();
  const std::int64_t limit = own_limit ? draw.Number() : Mumps::MaxTextLength;

  // A caller's limit is taken as it is, kept within 0 and MaxTextLength.
  model::Int effective = limit < 0                      ? 0
                         : limit > Mumps::MaxTextLength ? Mumps::MaxTextLength
                                                        : limit;
  const model::Int predicted = Predicted(s, d, first, value);
  if (predicted > kBuildable && predicted <= effective) effective = kBuildable;

  // In place: the same result, or on a refusal the text untouched.
  auto in_place = [&](std::int64_t lim) {
    std::string text = s;
    try {
      Mumps::SetPiecesInPlace(text, d, first, last, value, lim);
    } catch (const std::length_error&) {
      Check(text == s, "a refused edit in place leaves the text");
      throw;
    }
    return text;
  };
  if (effective == Mumps::MaxTextLength) {  // the default limit
    Same(Refusable([&] { return Mumps::SetPieces(s, d, first, last, value); }),
         model::SetPieces(s, d, first, last, value, effective), "SetPieces");
    Same(Refusable([&] { return in_place(Mumps::MaxTextLength); }),
         model::SetPieces(s, d, first, last, value, effective), "SetPiecesInPlace");
  } else {
    const auto lim = static_cast<std::int64_t>(effective);
    Same(Refusable([&] { return Mumps::SetPieces(s, d, first, last, value, lim); }),
         model::SetPieces(s, d, first, last, value, effective), "SetPieces with a limit");
    Same(Refusable([&] { return Mumps::SetPiece(s, d, first, value, lim); }),
         model::SetPiece(s, d, first, value, effective), "SetPiece");
    Same(Refusable([&] { return in_place(lim); }),
         model::SetPieces(s, d, first, last, value, effective), "SetPiecesInPlace with a limit");
  }

  // Setting a piece that exists to a value without the delimiter puts that
  // value there (for a delimiter of several characters, the value and its
  // neighbours can form new occurrences, so there it need not hold).
  const std::int64_t count = Mumps::PieceCount(s, d);
  if (d.size() <= 1 && first >= 1 && first <= count &&
      (d.empty() || value.find(d) == std::string::npos)) {
    Check(Mumps::GetPiece(Mumps::SetPiece(s, d, first, value), d, first) == value,
          "a set piece reads back");
  }
  return 0;
}
