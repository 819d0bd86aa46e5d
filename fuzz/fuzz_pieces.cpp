// CopyText, PosText, PieceCount, GetPieces and GetPiece, their views, the
// piece range and the piece index against the model.
#include "Draw.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Draw draw(data, size);
  // Long texts now and then, to reach the scanner's counting by chunks.
  const std::string s = draw.Text(draw.Bool() ? 1500 : 48);
  const std::string d = draw.Delimiter(), sub = draw.Text(4);
  const std::int64_t a = draw.Number(), b = draw.Number();

  Same(Mumps::CopyText(s, a, b), model::CopyText(s, a, b), "CopyText");
  Same(std::string(Mumps::CopyTextView(s, a, b)), model::CopyText(s, a, b), "CopyTextView");
  Same(Mumps::PosText(sub, s), static_cast<std::int64_t>(model::PosText(sub, s)), "PosText");
  const std::int64_t count = Mumps::PieceCount(s, d);
  Same(count, static_cast<std::int64_t>(model::PieceCount(s, d)), "PieceCount");
  Same(Mumps::GetPieces(s, d, a, b), model::GetPieces(s, d, a, b), "GetPieces");
  Same(Mumps::GetPiece(s, d, a), model::GetPiece(s, d, a), "GetPiece");
  Same(std::string(Mumps::GetPiecesView(s, d, a, b)), model::GetPieces(s, d, a, b),
       "GetPiecesView");
  Same(std::string(Mumps::GetPieceView(s, d, a)), model::GetPiece(s, d, a), "GetPieceView");
  const Mumps::PieceIndex index(s, d);
  Same(index.Count(), count, "PieceIndex::Count");
  Same(std::string(index.Get(a)), model::GetPiece(s, d, a), "PieceIndex::Get(N)");
  Same(std::string(index.Get(a, b)), model::GetPieces(s, d, a, b), "PieceIndex::Get(First, Last)");
  // The range against the model's boundaries, read once.
  const std::vector<model::Int> cells = model::Boundaries(s, d);
  std::size_t n = 0;
  for (std::string_view piece : Mumps::Pieces(s, d)) {
    ++n;
    Check(n < cells.size(), "the range has no more pieces than the model");
    const model::Int start = n == 1 ? 1 : cells[n - 1] + model::Length(d);
    Same(std::string(piece), model::CopyText(s, start, cells[n] - start), "piece range");
  }
  Same(static_cast<std::int64_t>(n), count, "piece range length");

  Check(Mumps::GetPieces(s, d, 1, count) == s, "all the pieces give the text back");
  return 0;
}
