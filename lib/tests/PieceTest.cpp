#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <ranges>
#include <string>
#include <vector>

#include "Model.h"
#include "TestValues.h"
#include "mumpsex/Mumps.h"

using namespace Mumps;
using namespace testvalues;

namespace {

// An index below 1 moves up to 1 without using up the count: index -3 with count 2 still gives two
// characters, "AB". The extreme values guard the arithmetic, since index 2 plus a count of kMax64
// would overflow if simply added.
TEST(CopyText, ClampsIndexAndCount) {
  struct Case {
    std::string s;
    std::int64_t index, count;
    std::string want;
  } cases[] = {
      {"ABCDE", -3, 2, "AB"}, {"ABC", 4, 1, ""},        {"ABC", 2, -1, ""},
      {"ABC", 2, 0, ""},      {"ABC", 2, 99, "BC"},     {"", 1, 1, ""},
      {"ABC", 1, 3, "ABC"},   {"ABC", 3, 1, "C"},       {"ABC", kMin64, kMax64, "ABC"},
      {"ABC", kMax64, 1, ""}, {"ABC", 2, kMax64, "BC"}, {"ABC", 1, kMin64, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.s + " " + std::to_string(c.index) + " " + std::to_string(c.count));
    EXPECT_EQ(CopyText(c.s, c.index, c.count), c.want);
    EXPECT_EQ(CopyTextView(c.s, c.index, c.count), c.want);
  }
}

// The text sought comes first and the one searched second. Positions start at 1, which leaves 0
// free to mean not found; an empty search text also gives 0.
TEST(PosText, LeftmostOccurrenceOrZero) {
  EXPECT_EQ(PosText("BC", "ABCBC"), 2);
  EXPECT_EQ(PosText("", "ABC"), 0);
  EXPECT_EQ(PosText("B", ""), 0);
  EXPECT_EQ(PosText("ABCD", "ABC"), 0);
  EXPECT_EQ(PosText("YZ", S), 33);
  // Bytes compare as themselves: no case folding, and high bytes are ordinary.
  EXPECT_EQ(PosText("b", "AB"), 0);
  // A byte above 0x7F is negative where char is signed, so this also shows that signedness does
  // not disturb the comparison.
  EXPECT_EQ(PosText("\xE9", "caf\xE9"), 4);
}

// The search tests blocks of starting places at once; compare it with a
// plain one where blocks and text ends fall everywhere.
TEST(PosText, AgreesWithTheModelOnRandomTexts) {
  std::mt19937 rng(99);
  for (int round = 0; round < 5000; ++round) {
    std::string s(std::uniform_int_distribution<int>(0, 120)(rng), 'a');
    // Two of the four letters are 'a', so near matches are common and a candidate often agrees in
    // some bytes but not in all. Searched texts may be empty or shorter than the one sought.
    for (auto& ch : s) ch = "aab^"[std::uniform_int_distribution<int>(0, 3)(rng)];
    std::string sub(std::uniform_int_distribution<int>(1, 6)(rng), 'a');
    for (auto& ch : sub) ch = "aab^"[std::uniform_int_distribution<int>(0, 3)(rng)];
    ASSERT_EQ(PosText(sub, s), static_cast<std::int64_t>(model::PosText(sub, s)))
        << "'" << sub << "' in '" << s << "'";
  }
}

// Delimiters are taken from the left without overlap: "a^^^b" by "^^" holds one, so two pieces,
// and "::::" by "::" holds two, so three. An empty text or an empty delimiter still makes one
// piece.
TEST(PieceCount, CountsDelimitersPlusOne) {
  struct Case {
    std::string s, d;
    std::int64_t want;
  } cases[] = {
      {S, "^", 9},        {"", "^", 1},      {"abc", "", 1},  {"^", "^", 2},
      {"a^", "^", 2},     {"^^^", "^", 4},   {"", "", 1},     {"a::b::c", "::", 3},
      {"a^^^b", "^^", 2}, {"::::", "::", 3}, {"a", "abc", 1}, {"abcabc", "abc", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.s + " / " + c.d);
    EXPECT_EQ(PieceCount(c.s, c.d), c.want);
  }
}

// The two ends are treated differently. A last piece past the end is cut back, so 8..20 gives
// "VWX^YZ", but a first piece below 1 makes the whole result empty, so 0..3 gives nothing.
TEST(GetPieces, CutsRangesOfTheSubjectText) {
  struct Case {
    std::int64_t first, last;
    std::string want;
  } cases[] = {
      {1, 1, "ABC"},
      {2, 2, "DEF"},
      {3, 3, "GHI"},
      {9, 9, "YZ"},
      {10, 10, ""},
      {11, 11, ""},
      {0, 0, ""},
      {-1, -1, ""},
      {2, 4, "DEF^GHI^JKL"},
      {4, 2, ""},
      {8, 20, "VWX^YZ"},
      {0, 3, ""},
      {1, 9, S},
      {1, kMax64, S},
      {kMin64, kMax64, ""},
      {kMax64, kMax64, ""},
      {9, kMax32, "YZ"},
      {kMax32, kMax32, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last));
    EXPECT_EQ(GetPieces(S, "^", c.first, c.last), c.want);
    // A range of one piece must agree with the single-piece call, so those rows test both.
    if (c.first == c.last) {
      EXPECT_EQ(GetPiece(S, "^", c.first), c.want);
    }
  }
}

TEST(GetPieces, EmptyPiecesTextsAndDelimiters) {
  EXPECT_EQ(GetPiece("^B^", "^", 1), "");
  EXPECT_EQ(GetPiece("^B^", "^", 2), "B");
  EXPECT_EQ(GetPiece("^B^", "^", 3), "");
  EXPECT_EQ(GetPieces("^B^", "^", 1, 3), "^B^");
  EXPECT_EQ(GetPieces("^", "^", 1, 2), "^");
  EXPECT_EQ(GetPiece("", "^", 1), "");
  EXPECT_EQ(GetPiece("abc", "", 1), "abc");
  EXPECT_EQ(GetPiece("abc", "", 2), "");
  EXPECT_EQ(GetPieces("abc", "", 1, 5), "abc");
}

TEST(GetPieces, SeveralCharacterDelimiterIsCutWhole) {
  EXPECT_EQ(GetPiece("a::b::c", "::", 2), "b");
  EXPECT_EQ(GetPieces("a::b::c", "::", 2, 3), "b::c");
  EXPECT_EQ(GetPiece("a^^^b", "^^", 1), "a");
  // The first "^^" is taken right after the a, and the scan goes on behind it, so the third "^"
  // belongs to the second piece.
  EXPECT_EQ(GetPiece("a^^^b", "^^", 2), "^b");
  EXPECT_EQ(GetPiece("::", "::", 2), "");
  EXPECT_EQ(GetPiece("abc", "abcd", 1), "abc");
}

TEST(GetPieces, HasNoLimitOnPiecesOrLength) {
  // 100 one-letter pieces, 199 characters: every piece and every run.
  std::string hundred;
  // The first letter gets no delimiter, which makes 99 delimiters for 100 pieces.
  for (int i = 0; i < 100; ++i) hundred += std::string(i ? "^" : "") + char('A' + i % 26);
  for (std::int64_t first = 1; first <= 100; ++first)
    for (std::int64_t last = first; last <= 100; ++last)
      ASSERT_EQ(GetPieces(hundred, "^", first, last), model::GetPieces(hundred, "^", first, last));

  // Well past 100 pieces and 254 characters.
  std::string long_text;
  // Each word ends in a delimiter, so 500 words make 501 pieces, the last one empty. Words count
  // from 0 and pieces from 1, hence "piece299" at 300, and the run from 499 ends in a delimiter.
  for (int i = 0; i < 500; ++i) long_text += "piece" + std::to_string(i) + "^";
  EXPECT_EQ(PieceCount(long_text, "^"), 501);
  EXPECT_EQ(GetPiece(long_text, "^", 300), "piece299");
  EXPECT_EQ(GetPiece(long_text, "^", 501), "");
  EXPECT_EQ(GetPieces(long_text, "^", 499, 600), "piece498^piece499^");
}

TEST(GetPieces, MebibyteText) {
  std::string big;
  // The length is far past the 16384 bytes at which SkipChunks stops doubling its chunks. The text
  // ends in a delimiter, so its last piece is empty.
  for (int i = 0; big.size() < (1u << 20); ++i) big += std::to_string(i % 1000) + "^";
  const auto pieces = model::Pieces(big, "^");
  const auto count = static_cast<std::int64_t>(pieces.size());
  EXPECT_EQ(PieceCount(big, "^"), count);
  EXPECT_EQ(GetPiece(big, "^", count - 1), pieces[count - 2]);
  EXPECT_EQ(GetPiece(big, "^", count / 2), pieces[count / 2 - 1]);
  EXPECT_EQ(GetPieces(big, "^", 1, count), big);
  // Leaving out the first and the last piece drops the first piece's text, the delimiter after it
  // and the final delimiter, which is why the expected length is smaller by that text and 2.
  EXPECT_EQ(GetPieces(big, "^", 2, count - 1),
            big.substr(pieces[0].size() + 1, big.size() - pieces[0].size() - 2));
}

// The scanner counts in chunks and blocks of varying size: compare it with the
// model on random texts whose lengths and densities straddle those edges.
TEST(GetPieces, AgreesWithTheModelOnRandomTexts) {
  std::mt19937 rng(20261222);
  const std::string delims[] = {"^", "\xFF", "::", "aba"};
  for (int round = 0; round < 400; ++round) {
    const std::string& d = delims[round % 4];
    const std::size_t length = std::uniform_int_distribution<std::size_t>(0, 40000)(rng);
    // A roll of 0 places the delimiter's first byte, so this sets its share from one byte in 2
    // down to one in 301.
    const int density = std::uniform_int_distribution<int>(1, 300)(rng);
    std::string s(length, 'x');
    for (auto& ch : s) {
      const int roll = std::uniform_int_distribution<int>(0, density)(rng);
      // Longer delimiters arise only by chance from neighbouring rolls: "::" needs two zeros in a
      // row, and "aba" its letters in order. Broken beginnings of a delimiter therefore turn up as
      // well. The remaining letters run from 'c' to 'v' and belong to none of the delimiters.
      ch = roll == 0 ? d[0] : roll == 1 ? 'a' : roll == 2 ? 'b' : char('c' + roll % 20);
    }
    const auto pieces = model::Pieces(s, d);
    const auto count = static_cast<std::int64_t>(pieces.size());
    ASSERT_EQ(PieceCount(s, d), count) << "round " << round;
    std::vector<std::string> walked;
    for (std::string_view piece : Pieces(s, d)) walked.emplace_back(piece);
    ASSERT_EQ(walked, pieces) << "round " << round;
    for (int probe = 0; probe < 8; ++probe) {
      // Even an empty text has one piece, so both distributions have a valid range, and the last
      // piece is drawn from the first upwards.
      const auto first = std::uniform_int_distribution<std::int64_t>(1, count)(rng);
      const auto last = std::uniform_int_distribution<std::int64_t>(first, count)(rng);
      ASSERT_EQ(GetPiece(s, d, first), pieces[first - 1]) << "round " << round;
      const std::string run = model::GetPieces(s, d, first, last);
      ASSERT_EQ(GetPieces(s, d, first, last), run) << "round " << round;
      ASSERT_EQ(GetPieceView(s, d, first), pieces[first - 1]) << "round " << round;
      ASSERT_EQ(GetPiecesView(s, d, first, last), run) << "round " << round;
    }
  }
}

// Records of up to 64 bytes cut by one character are answered from one mask
// of their delimiters: every length to past the window, delimiters at both
// ends, and ranges that start or stop on either side of the last piece.
TEST(GetPiecesView, RecordsOfEveryLengthAgreeWithTheModel) {
  std::mt19937 rng(7);
  // Every pair is tried in both orders, so reversed ranges are covered along with those below 1
  // and past the end.
  const std::int64_t edges[] = {kMin64, -1, 0, 1, 2, 3, 5, 8, 17, 33, 64, 65, 66, kMax64};
  for (std::size_t n = 0; n <= 70; ++n) {
    for (int round = 0; round < 20; ++round) {
      std::string s(n, 'x');
      // Two of the four letters are delimiters. The growing range shifts the mix only a little,
      // keeping them between two fifths and half of the bytes on average, so a 64-byte record has
      // about 30 pieces and edges such as 17 and 33 fall on either side of its last.
      for (auto& ch : s) ch = "x^y^"[std::uniform_int_distribution<int>(0, 3 + round)(rng) % 4];
      for (const std::int64_t first : edges)
        for (const std::int64_t last : edges)
          ASSERT_EQ(GetPiecesView(s, "^", first, last), model::GetPieces(s, "^", first, last))
              << "'" << s << "' " << first << ".." << last;
    }
  }
}

// The index answers as the view functions do, whatever it holds: no
// delimiter, those it keeps within itself, and those that go to the heap.
TEST(PieceIndex, AnswersAsTheViewsDo) {
  std::mt19937 rng(11);
  const std::string delims[] = {"^", "", "::", "aba"};
  const std::int64_t edges[] = {kMin64, -1, 0, 1, 2, 31, 32, 33, 34, 100, kMax64};
  for (const std::string& d : delims) {
    // The counts crowd around 32 and 33, as the edges above do, so that both ways of keeping
    // delimiters are met close to the change; 200 goes well beyond it.
    for (const std::size_t pieces : {1, 2, 32, 33, 34, 35, 200}) {
      std::string s;
      for (std::size_t i = 0; i < pieces; ++i) {
        if (i > 0) s += d;
        s += std::string(std::uniform_int_distribution<int>(0, 3)(rng), 'a' + i % 3);
      }
      const PieceIndex index(s, d);
      SCOPED_TRACE("'" + s + "' by '" + d + "'");
      // With the empty delimiter the parts run together into one piece, so the expected count is
      // asked of PieceCount rather than taken from the loop.
      ASSERT_EQ(index.Count(), PieceCount(s, d));
      const PieceIndex copy = index;  // a copy answers on its own
      for (const std::int64_t first : edges) {
        ASSERT_EQ(index.Get(first), GetPieceView(s, d, first)) << first;
        for (const std::int64_t last : edges) {
          ASSERT_EQ(index.Get(first, last), GetPiecesView(s, d, first, last))
              << first << ".." << last;
          // The copy is held to the model and not to the views, so a mistake shared by the index
          // and the view functions would still show.
          ASSERT_EQ(copy.Get(first, last), model::GetPieces(s, d, first, last));
        }
      }
    }
  }
  const PieceIndex fields(S, "^");
  EXPECT_EQ(fields.Count(), 9);
  EXPECT_EQ(fields.Get(4), "JKL");
  EXPECT_EQ(fields.Get(2, 8), "DEF^GHI^JKL^MNO^PQR^STU^VWX");
  // Three pieces of three letters, each with its delimiter, come before "JKL": 3 * 4 = 12. The
  // text must therefore outlive what the index returns.
  EXPECT_EQ(fields.Get(4).data(), S.data() + 12);  // a view into the text
}

// Copies, moves and assignments between indexes that keep their places
// within themselves and on the heap: each answers for its own text after.
TEST(PieceIndex, CopiesMovesAndAssignmentsKeepEachIndexWhole) {
  std::vector<std::string> texts;
  for (const int pieces : {1, 5, 33, 300}) {
    std::string s = "p1";
    for (int i = 2; i <= pieces; ++i) s += "^p" + std::to_string(i);
    texts.push_back(s);
  }
  texts.push_back(texts.back() + "~~p301");  // spilled one by one, by a search
  const auto answers = [](const PieceIndex& index, const std::string& s, const char* d) {
    const std::int64_t count = PieceCount(s, d);
    return index.Count() == count && index.Get(1) == GetPieceView(s, d, 1) &&
           index.Get(count) == GetPieceView(s, d, count) &&
           index.Get(33, count) == GetPiecesView(s, d, 33, count);
  };
  for (const std::string& a : texts) {
    for (const std::string& b : texts) {
      const char* d = b.find('~') != std::string::npos ? "~~" : "^";
      SCOPED_TRACE(std::to_string(a.size()) + " over " + std::to_string(b.size()));
      PieceIndex target(a, "^");
      const PieceIndex source(b, d);
      target = source;
      EXPECT_TRUE(answers(target, b, d));
      EXPECT_TRUE(answers(source, b, d));
      PieceIndex moved(std::move(target));
      EXPECT_TRUE(answers(moved, b, d));
      PieceIndex other(a, "^");
      other = std::move(moved);
      EXPECT_TRUE(answers(other, b, d));
      other = static_cast<const PieceIndex&>(other);  // onto itself
      EXPECT_TRUE(answers(other, b, d));
      target = std::move(other);  // into one moved from
      EXPECT_TRUE(answers(target, b, d));
    }
  }
}

// The range yields what GetPieceView gives, piece by piece, as views into
// the text itself.
TEST(Pieces, WalksEveryPieceAsAViewIntoTheText) {
  // In the last row the two neighbouring delimiters are bytes 63 and 64, the end of one 64-byte
  // window and the start of the next, and the final one is byte 128, the first of a third window.
  // The row with NUL bytes gives its lengths, as a plain literal would end at the first NUL.
  struct Case {
    std::string s, d;
    std::vector<std::string> want;
  } cases[] = {
      {S, "^", {"ABC", "DEF", "GHI", "JKL", "MNO", "PQR", "STU", "VWX", "YZ"}},
      {"", "^", {""}},
      {"^", "^", {"", ""}},
      {"A^B^", "^", {"A", "B", ""}},
      {"abc", "", {"abc"}},
      {"a^^^b", "^^", {"a", "^b"}},
      {std::string("\0x\0", 3), std::string("\0", 1), {"", "x", ""}},
      // Delimiters on both sides of the 64-byte windows the scan uses.
      {std::string(63, 'x') + "^^" + std::string(63, 'y') + "^",
       "^",
       {std::string(63, 'x'), "", std::string(63, 'y'), ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("'" + c.s + "' by '" + c.d + "'");
    std::vector<std::string> got;
    for (std::string_view piece : Pieces(c.s, c.d)) {
      // Checked by address, because a piece copied elsewhere would still compare equal; empty
      // pieces too must lie within the text or at its end.
      EXPECT_TRUE(piece.data() >= c.s.data() &&
                  piece.data() + piece.size() <= c.s.data() + c.s.size());
      got.emplace_back(piece);
    }
    EXPECT_EQ(got, c.want);
  }
}

TEST(Pieces, IsAForwardRangeForTheStandardAlgorithms) {
  const auto range = Pieces(S, "^");
  static_assert(std::ranges::forward_range<decltype(range)>);
  static_assert(std::ranges::view<PieceRange>);
  // Borrowed means that iterators stay valid after the range object they came from is gone.
  static_assert(std::ranges::borrowed_range<PieceRange>);
  EXPECT_EQ(std::ranges::distance(range), PieceCount(S, "^"));
  auto it = std::ranges::find(range, "MNO");
  // "MNO" is the fifth piece, four steps from the start.
  EXPECT_EQ(std::ranges::distance(range.begin(), it), 4);
  auto copy = it;  // multi-pass: a copy walks on its own
  ++it;
  EXPECT_EQ(*copy, "MNO");
  EXPECT_EQ(*it, "PQR");
  // Eight of the nine pieces have three letters; "YZ" has two.
  EXPECT_EQ(std::ranges::count_if(range, [](std::string_view p) { return p.size() == 3; }), 8);
#if !defined(__clang__) || __clang_major__ >= 15  // older clang fails on libstdc++'s views
  std::vector<std::string_view> firsts;
  for (std::string_view piece : range | std::views::take(2)) firsts.push_back(piece);
  EXPECT_EQ(firsts, (std::vector<std::string_view>{"ABC", "DEF"}));
#endif
}

}  // namespace
