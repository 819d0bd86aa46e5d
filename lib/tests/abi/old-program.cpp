// A program built on the previous release's header, run on today's library:
// every inline path, at the sizes where the inline code hands over to the
// library. It prints each result; run on both libraries, the two outputs
// must be the same, and it checks a few results itself so that two equal
// wrong outputs still fail. Uses what each release's header has: 1.2's the
// UTF-8 forms, whose walk over pieces is inline too.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <mumpsex/Mumps.h>
#if __has_include(<mumpsex/Utf8.h>)
#include <mumpsex/Utf8.h>
#endif

namespace {

int failures = 0;

void Show(const char* what, std::string_view result) {
  std::printf("%s [%.*s]\n", what, static_cast<int>(result.size()), result.data());
}
void Show(const char* what, long long result) {
  std::printf("%s %lld\n", what, result);
}

void Expect(bool ok, const char* what) {
  if (!ok) {
    std::printf("WRONG: %s\n", what);
    ++failures;
  }
}

// Pieces "p1" to "pN" cut by delim.
std::string Record(int pieces, std::string_view delim) {
  std::string s;
  for (int i = 1; i <= pieces; ++i) {
    if (i > 1) s.append(delim);
    s += "p" + std::to_string(i);
  }
  return s;
}

}  // namespace

int main() {
  // Records on either side of the sizes answered inline (kRecord, kShortFind)
  // and piece counts on either side of the index's inline places.
  for (const int pieces : {1, 2, 5, 8, 9, 16, 17, 20, 31, 32, 33, 34, 100, 1000}) {
    for (const std::string_view delim : {std::string_view("^"), std::string_view("~|")}) {
      const std::string s = Record(pieces, delim);
      std::printf("-- %d pieces, delimiter %.*s, %zu bytes\n", pieces,
                  static_cast<int>(delim.size()), delim.data(), s.size());
      Show("PieceCount", Mumps::PieceCount(s, delim));
      Show("GetPieceView last", Mumps::GetPieceView(s, delim, pieces));
      Show("GetPiecesView 2..4", Mumps::GetPiecesView(s, delim, 2, 4));
      const Mumps::PieceIndex index(s, delim);
      Show("PieceIndex Count", index.Count());
      for (const int n : {1, 2, 31, 32, 33, 34, pieces - 1, pieces, pieces + 1})
        Show("PieceIndex Get", index.Get(n));
      Show("PieceIndex Get 30..35", index.Get(30, 35));
      Expect(index.Get(pieces) == "p" + std::to_string(pieces), "PieceIndex Get last");
      // Copies and moves, inline here, of an index the library built.
      Mumps::PieceIndex copy = index;
      std::vector<Mumps::PieceIndex> moved;
      moved.push_back(std::move(copy));
      Expect(moved[0].Get(pieces) == index.Get(pieces), "PieceIndex copied and moved");
      copy = moved[0];
      Expect(copy.Count() == pieces, "PieceIndex assigned");
      int walked = 0;
      std::size_t bytes = 0;
      for (const std::string_view piece : Mumps::Pieces(s, delim)) {
        ++walked;
        bytes += piece.size();
      }
      Show("Pieces walked", walked);
      Show("Pieces bytes", static_cast<long long>(bytes));
      Expect(walked == pieces, "Pieces walks every piece");
      Show("Find last", Mumps::Find(s, "p" + std::to_string(pieces)));
      Show("Find absent", Mumps::Find(s, "p@"));
      Show("PosText", Mumps::PosText(delim, s));
      Show("ExtractView", Mumps::ExtractView(s, 3, 40));
      std::string out;
      out.reserve(128);
      for (const long long width : {0LL, 10LL, 40LL, 64LL, 65LL, 100LL}) {
        Mumps::JustifyLTo(out, s, width);
        Show("JustifyLTo", out);
      }
      std::string set = s;
      Mumps::SetPieceInPlace(set, delim, 3, "XYZ");
      Show("SetPieceInPlace", set);
    }
  }
  const Mumps::Translation upper("abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  const Mumps::Translation drop("p^", "q");
  std::string out;
  for (const std::string& s : {Record(3, "^"), Record(40, "^"), Record(2000, "^")}) {
    Show("Translation Apply", upper.Apply(s).substr(0, 80));
    drop.ApplyTo(out, s);
    Show("Translation ApplyTo", out.substr(0, 80));
    std::string in_place = s;
    upper.ApplyInPlace(in_place);
    Expect(in_place == upper.Apply(s), "Translation in place");
  }
#if __has_include(<mumpsex/Utf8.h>)
  // The UTF-8 forms: delimiters of one ASCII byte, of one character past
  // ASCII, and of bytes that are not whole characters, which the walk
  // searches as characters through the library.
  for (const int pieces : {1, 2, 5, 33, 100}) {
    for (const std::string_view delim :
         {std::string_view("^"), std::string_view("\xC2\xB7"), std::string_view("\xC3"),
          std::string_view("\xE6\x97\xA5\xE6\x9C\xAC")}) {
      const std::string s = Record(pieces, delim) + "\xC3\xA9";
      std::printf("-- UTF-8, %d pieces, %zu bytes\n", pieces, s.size());
      Show("Utf8 PieceCount", Mumps::Utf8::PieceCount(s, delim));
      Show("Utf8 GetPieceView last", Mumps::Utf8::GetPieceView(s, delim, pieces));
      Show("Utf8 GetPiecesView 2..3", Mumps::Utf8::GetPiecesView(s, delim, 2, 3));
      const Mumps::Utf8::PieceIndex index(s, delim);
      Show("Utf8 PieceIndex Count", index.Count());
      Show("Utf8 PieceIndex Get last", index.Get(pieces));
      int walked = 0;
      for (const std::string_view piece : Mumps::Utf8::Pieces(s, delim)) {
        Show("Utf8 Pieces", piece);
        if (++walked > pieces + 1) break;  // a walk that would not end
      }
      Expect(walked == Mumps::Utf8::PieceCount(s, delim), "Utf8 Pieces walks every piece");
      Show("Utf8 Find", Mumps::Utf8::Find(s, "\xC3\xA9"));
      Show("Utf8 ExtractView", Mumps::Utf8::ExtractView(s, 2, 9));
    }
  }
  Expect(Mumps::Utf8::PieceCount("a\xC2\xB7" "b\xC2\xB7" "c\xC2\xB7" "d", "\xC2\xB7") == 4,
         "Utf8 PieceCount");
#endif
  Expect(Mumps::GetPieceView("A^B^C", "^", 2) == "B", "GetPieceView");
  Expect(Mumps::Find("ABCBC", "BC") == 4, "Find");
  std::printf("%s\n", failures == 0 ? "ok" : "FAILED");
  return failures == 0 ? 0 : 1;
}
