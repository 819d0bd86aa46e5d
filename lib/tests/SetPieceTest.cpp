#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "AllocationProbe.h"
#include "Model.h"
#include "TestValues.h"
#include "mumpsex/Mumps.h"

using namespace Mumps;
using namespace testvalues;

namespace {

// One call and its expected result; last may lie below first, and both may be zero or negative.
struct Case {
  std::string s, d;
  std::int64_t first, last;
  std::string value, want;
};

// The result is the text before piece First, the value, then what follows piece Last. With Last
// below First the two parts overlap: for "A^B^C^D", 4 to 1 gives "A^B^C^", then X, then "^B^C^D".
// A First below 1 drops the value, so 0 to 2 leaves only what follows piece 2. A First past the
// last piece pads with delimiters and leaves no tail, even when Last is lower, as 12 to 3 shows.
TEST(SetPieces, FollowsTheReplacementRule) {
  const Case cases[] = {
      // One piece of the subject text.
      {S, "^", 1, 1, "X", "X^DEF^GHI^JKL^MNO^PQR^STU^VWX^YZ"},
      {S, "^", 2, 2, "X", "ABC^X^GHI^JKL^MNO^PQR^STU^VWX^YZ"},
      {S, "^", 9, 9, "X", "ABC^DEF^GHI^JKL^MNO^PQR^STU^VWX^X"},
      // Lengthening, from the empty text too.
      {S, "^", 10, 10, "X", S + "^X"},
      {S, "^", 12, 12, "X", S + "^^^X"},
      {"", "^", 3, 3, "X", "^^X"},
      {S, "^", 12, 3, "X", S + "^^^X"},
      // Piece numbers below 1.
      {S, "^", 0, 0, "X", "^" + S},
      {S, "^", -1, -1, "X", ""},
      {"", "^", 0, 0, "X", ""},
      // An empty tail goes with its delimiter; a tail of one delimiter stays.
      {"A^B^", "^", 2, 2, "X", "A^X"},
      {"A^", "^", 1, 1, "X", "X"},
      {"A^B^^", "^", 2, 2, "X", "A^X^^"},
      // Empty values, empty first pieces, the empty delimiter.
      {S, "^", 9, 9, "", "ABC^DEF^GHI^JKL^MNO^PQR^STU^VWX^"},
      {"A^B", "^", 1, 1, "", "^B"},
      {"^B", "^", 2, 2, "X", "^X"},
      {"", "^", 1, 1, "X", "X"},
      {"abc", "", 3, 3, "X", "abcX"},
      {"abc", "", 1, 1, "X", "X"},
      {"abc", "", 1, 0, "X", "Xabc"},
      // Runs, and a Last below First that repeats text after the value.
      {S, "^", 2, 4, "X", "ABC^X^MNO^PQR^STU^VWX^YZ"},
      {S, "^", 3, 20, "X", "ABC^DEF^X"},
      {S, "^", 1, 9, "X", "X"},
      {"A^B^C^D", "^", 3, 2, "X", "A^B^X^C^D"},
      {"A^B^C^D", "^", 2, 1, "X", "A^X^B^C^D"},
      {"A^B^C^D", "^", 4, 1, "X", "A^B^C^X^B^C^D"},
      {S, "^", 2, 0, "X", "ABC^X^" + S},
      {S, "^", 0, 2, "X", "^GHI^JKL^MNO^PQR^STU^VWX^YZ"},
      {S, "^", -2, -1, "X", ""},
      // Numbers at the 64-bit ends.
      {S, "^", 1, kMax64, "X", "X"},
      {S, "^", kMin64, kMax64, "X", ""},
      {S, "^", kMin64, 0, "X", "^" + S},
      // Delimiters of several characters, cut whole everywhere.
      {"a", "::", 3, 3, "X", "a::::X"},
      {"a::b::c", "::", 2, 2, "X", "a::X::c"},
      {"a^^^b", "^^", 2, 2, "X", "a^^X"},
      {"a^^^b", "^^", 1, 1, "X", "X^^^b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.s + "' '" + c.d + "' " + std::to_string(c.first) + ".." +
                 std::to_string(c.last) + " '" + c.value + "'");
    EXPECT_EQ(SetPieces(c.s, c.d, c.first, c.last, c.value), c.want);
    // A row for a single piece also has to hold for the one-number call.
    if (c.first == c.last) {
      EXPECT_EQ(SetPiece(c.s, c.d, c.first, c.value), c.want);
    }
  }
}

TEST(SetPieces, RefusesResultsPastTheLimitWithoutAllocatingThem) {
  struct Huge {
    std::string d;
    std::int64_t n;
    std::uint64_t length;  // as the refusal must give it
  } cases[] = {
      {"^", 2147483647, 2147483673u},       // 34 + 2147483638 + 1
      {"^", kMax64, 9223372036854775833u},  // does not wrap
      {"::", std::int64_t{1} << 62, 9223372036854775841u},
      {"::", kMax64, TooLong::kBeyond},
  };
  for (const Huge& c : cases) {
    SCOPED_TRACE(c.d + " " + std::to_string(c.n));
    std::optional<TooLong> refusal;
    probe::Arm();
    try {
      (void)SetPiece(S, c.d, c.n, "X");
    } catch (const TooLong& error) {
      refusal = error;
    }
    EXPECT_LT(probe::Disarm(), std::size_t{4096});
    ASSERT_TRUE(refusal) << "not refused";
    EXPECT_EQ(refusal->Length(), c.length);
    EXPECT_EQ(refusal->Limit(), 2147483647u);
  }
  // A caller's lower limit is kept to the character, and the message says both.
  EXPECT_EQ(SetPiece("A", "^", 3, "Z", 4), "A^^Z");
  try {
    (void)SetPiece("A", "^", 3, "ZZ", 4);
    ADD_FAILURE() << "not refused";
  } catch (const TooLong& error) {
    EXPECT_EQ(error.Length(), 5u);
    EXPECT_EQ(error.Limit(), 4u);
    EXPECT_STREQ(error.what(), "A result of 5 bytes is longer than the limit of 4 bytes.");
  }
  try {
    (void)SetPiece(S, "::", kMax64, "X");
  } catch (const std::length_error& error) {  // what TooLong is
    EXPECT_STREQ(error.what(),
                 "A result of more than 18446744073709551614 bytes is longer than the limit of "
                 "2147483647 bytes.");
  }
  EXPECT_THROW((void)SetPieces(S, "^", 0, 0, "", 34), std::length_error);  // '^' + S is 35
  EXPECT_EQ(SetPieces(S, "^", 0, 0, "", 35), "^" + S);
  // Long results within the limit are built in full.
  const std::string long_one = SetPiece("A", "^", 1 << 20, "Z");
  EXPECT_EQ(long_one.size(), std::size_t{(1 << 20) + 1});
  EXPECT_EQ(long_one.front(), 'A');
  EXPECT_EQ(long_one.back(), 'Z');
  EXPECT_EQ(PieceCount(long_one, "^"), 1 << 20);
  EXPECT_EQ(SetPiece("A", "<->", 100000, "Z").size(), 1 + 3 * 99999 + 1u);
}

TEST(SetPieces, AgreesWithTheModel) {
  // The fixed seed repeats the same rounds on each run.
  std::mt19937 rng(7);
  const std::string delims[] = {"^", "", "::", "aa"};
  for (int round = 0; round < 3000; ++round) {
    const std::string& d = delims[round % 4];
    // Every fiftieth round may draw up to 5000 characters, the others up to 30.
    std::string s(std::uniform_int_distribution<int>(0, round % 50 == 0 ? 5000 : 30)(rng), 'x');
    for (auto& ch : s) ch = "a:^xb"[std::uniform_int_distribution<int>(0, 4)(rng)];
    // From -2 to 12, so that numbers below 1, numbers past the end and a Last below First all turn
    // up.
    auto number = [&] { return std::uniform_int_distribution<std::int64_t>(-2, 12)(rng); };
    const std::int64_t first = number(), last = number();
    const std::string want = *model::SetPieces(s, d, first, last, "V", MaxTextLength);
    ASSERT_EQ(SetPieces(s, d, first, last, "V"), want)
        << "'" << s << "' '" << d << "' " << first << ".." << last;
    std::string in_place = s;
    SetPiecesInPlace(in_place, d, first, last, "V");
    ASSERT_EQ(in_place, want) << "in place: '" << s << "' '" << d << "' " << first << ".." << last;
  }
}

TEST(SetPiecesInPlace, ChangesTheTextWhereItLies) {
  std::string s = S;
  // Room for every result below, the longest being 35 characters, so no edit has a reason to move
  // the storage.
  s.reserve(100);
  const char* storage = s.data();
  SetPieceInPlace(s, "^", 2, "XYZW");
  EXPECT_EQ(s, "ABC^XYZW^GHI^JKL^MNO^PQR^STU^VWX^YZ");
  SetPiecesInPlace(s, "^", 3, 8, "");
  EXPECT_EQ(s, "ABC^XYZW^^YZ");
  SetPieceInPlace(s, "^", 6, "end");
  EXPECT_EQ(s, "ABC^XYZW^^YZ^^end");
  SetPieceInPlace(s, "^", 1, "");
  EXPECT_EQ(s, "^XYZW^^YZ^^end");
  EXPECT_EQ(s.data(), storage) << "reallocated within its capacity";
}

TEST(SetPiecesInPlace, TakesPartsOfTheTextItself) {
  // Value and delimiter may be views into the text that the edit moves.
  std::string s = "A^B^C";
  // The delimiter is the '^' at index 1 and the value is "B^C". The text grows from 5 to 7
  // characters, so the bytes both views point at are overwritten or shifted during the edit.
  SetPieceInPlace(s, std::string_view(s).substr(1, 1), 1, std::string_view(s).substr(2));
  EXPECT_EQ(s, "B^C^B^C");
  s = "A^B^C";
  SetPiecesInPlace(s, "^", 2, 0, "X");  // a Last of 0 puts the whole text after
  EXPECT_EQ(s, "A^X^A^B^C");
}

TEST(SetPiecesInPlace, LeavesTheTextAloneWhenItRefuses) {
  std::string s = S;
  // Compared after the refusals, since growing the storage before checking the limit would show
  // here even with the text unchanged.
  const std::size_t capacity = s.capacity();
  EXPECT_THROW(SetPieceInPlace(s, "^", kMax64, "X"), std::length_error);
  EXPECT_THROW(SetPieceInPlace(s, "^", 2, "XYZ", 33), std::length_error);  // the result is 34
  EXPECT_EQ(s, S);
  EXPECT_EQ(s.capacity(), capacity);
  // The same edit passes once the limit equals the result's length.
  SetPieceInPlace(s, "^", 2, "XYZ", 34);
  EXPECT_EQ(s, "ABC^XYZ^GHI^JKL^MNO^PQR^STU^VWX^YZ");
}

}  // namespace
