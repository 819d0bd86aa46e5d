// Uses the installed library and fails unless its results are right.
#include <mumpsex/Mumps.h>

#include <cstdio>
#include <string>
#include <string_view>

// Folds several library calls and the check from compat.cpp into one flag, which picks both the
// printed line and the exit code, 0 or 1.
bool OldIncludeWorks();

int main() {
  const std::string s = "ABC^DEF^GHI";
  // Piece 5 of a three-piece text needs 5 - 3 = 2 delimiters before X; Find gives the position
  // just past the match, 5 + 3 = 8.
  bool right = Mumps::GetPiece(s, "^", 2) == "DEF" && Mumps::PieceCount(s, "^") == 3 &&
               Mumps::SetPiece(s, "^", 5, "X") == "ABC^DEF^GHI^^X" &&
               Mumps::Translate(s, "ABC", "abc") == "abc^DEF^GHI" &&
               Mumps::JustifyL("ABC", 5) == "  ABC" && Mumps::Find(s, "DEF") == 8 &&
               Mumps::GetPieceView(s, "^", 3) == "GHI";
  std::string joined;
  for (std::string_view piece : Mumps::Pieces(s, "^")) joined.append(piece).append("|");
  std::string record = s;
  Mumps::SetPieceInPlace(record, "^", 2, "XY");
  right = right && joined == "ABC|DEF|GHI|" && record == "ABC^XY^GHI" && OldIncludeWorks();
  std::puts(right ? "consumer: results as expected" : "consumer: WRONG results");
  return right ? 0 : 1;
}
