#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "AllocationProbe.h"
#include "Model.h"
#include "TestValues.h"
#include "mumpsex/Utf8.h"

using namespace Mumps;
using namespace testvalues;

namespace {

struct Case {
  std::string s;
  std::int64_t width;
  std::string want;
};

// The copying, in-place and written-over forms give the same; Out is tried
// with room for the result and without, which take different paths.
void ExpectEveryForm(const Case& c, decltype(&JustifyL) copying,
                     decltype(&JustifyLInPlace) in_place, decltype(&JustifyLTo) to) {
  SCOPED_TRACE("'" + c.s + "' " + std::to_string(c.width));
  // The limit is spelled out because a call through a function pointer cannot use default
  // arguments.
  EXPECT_EQ(copying(c.s, c.width, MaxTextLength), c.want);
  std::string edited = c.s;
  in_place(edited, c.width, MaxTextLength);
  EXPECT_EQ(edited, c.want);
  // The old contents must not show in the result. The 40-character rows outgrow a short string's
  // own room but fit the 64 reserved for the other.
  std::string small = "stale", roomy = "stale";
  roomy.reserve(64);
  to(small, c.s, c.width, MaxTextLength);
  to(roomy, c.s, c.width, MaxTextLength);
  EXPECT_EQ(small, c.want);
  EXPECT_EQ(roomy, c.want);
}

TEST(JustifyL, PadsOnTheLeft) {
  // A text longer than the width gives an empty result, not a cut one, and one of exactly the
  // width comes back unchanged.
  const Case cases[] = {
      {"ABC", 7, "    ABC"},    {"ABC", 5, "  ABC"}, {"ABC", 4, " ABC"},   {"ABC", 3, "ABC"},
      {"ABC", 2, ""},           {"ABC", 0, ""},      {"A B", 6, "   A B"}, {"A B", 3, "A B"},
      {"", 3, "   "},           {"", 0, ""},         {"", -1, ""},         {S, 40, "      " + S},
      {S, 35, " " + S},         {S, 34, S},          {S, 33, ""},          {"ABC", kMin64, ""},
      {"ABC", -2147483647, ""},
  };
  for (const Case& c : cases) ExpectEveryForm(c, JustifyL, JustifyLInPlace, JustifyLTo);
}

TEST(JustifyR, PadsOnTheRightWithTheSpacesAlreadyThereCounting) {
  // The width picks piece Width - Length + 1 between spaces, and that piece is emptied, with
  // spaces added until it exists. "A B" at 6 picks piece 4, so two more spaces join the one there;
  // at 4 it picks piece 2 and loses the B. Piece 0 puts one space in front, as "ABC" at 2 shows,
  // but a width of zero or less gives nothing.
  const Case cases[] = {
      {"ABC", 7, "ABC    "}, {"ABC", 5, "ABC  "},
      {"ABC", 4, "ABC "},    {"ABC", 3, ""},
      {"ABC", 2, " ABC"},    {"ABC", 1, ""},
      {"ABC", 0, ""},        {"A B", 6, "A B  "},
      {"A B", 5, "A B "},    {"A B", 4, "A "},
      {"A B", 3, " B"},      {"A B", 2, " A B"},
      {"A B", 1, ""},        {"", 3, "   "},
      {"", 0, ""},           {"", -1, ""},
      {"AB", 1, " AB"},      {S, 40, S + "      "},
      {S, 35, S + " "},      {S, 34, ""},
      {S, 33, " " + S},      {S, 0, ""},
      {"ABC", kMin64, ""},   {"A  B", 5, "A  B"},
      {"A  B", 4, "  B"},
  };
  for (const Case& c : cases) ExpectEveryForm(c, JustifyR, JustifyRInPlace, JustifyRTo);
}

TEST(JustifyR, CutsTextsWithManySpaces) {
  std::string words;
  for (int i = 0; i < 300; ++i) words.append("w").append(std::to_string(i)).append(" ");
  const auto length = static_cast<std::int64_t>(words.size());
  // 301 pieces: a width that does not lengthen empties piece Width - Length + 1.
  EXPECT_EQ(JustifyR(words, length + 300 + 5), words + std::string(5, ' '));
  // Numbering starts at w0, so piece 200 is "w199"; its four characters go and the spaces on both
  // sides stay, side by side.
  const std::string emptied = JustifyR(words, length + 199);  // piece 200, "w199"
  EXPECT_EQ(emptied.size(), words.size() - 4);
  EXPECT_EQ(emptied.find("w199"), std::string::npos);
  EXPECT_NE(emptied.find("w198  w200"), std::string::npos);
}

TEST(JustifyR, LongTextsAreSearchedForSpacesAsTheyArePadded) {
  // Past a few KiB the padding is written as the text is looked at: a space
  // anywhere turns it into the piece edit, in the same room. Past tens of
  // KiB a library without resize_and_overwrite appends the text instead.
  for (const std::size_t n : {std::size_t{10000}, std::size_t{40000}})
    for (const std::size_t space :
         {std::string::npos, std::size_t{0}, std::size_t{4095}, std::size_t{4096}, n / 2, n - 1}) {
      std::string s(n, 'x');
      if (space != std::string::npos) s[space] = ' ';
      for (const std::int64_t extra : {1, 2, 5, 300}) {
        const std::int64_t width = static_cast<std::int64_t>(n) + extra;
        SCOPED_TRACE(std::to_string(n) + " " + std::to_string(space) + " " + std::to_string(extra));
        const auto want = model::JustifyR(s, width, MaxTextLength);
        ASSERT_TRUE(want);
        EXPECT_EQ(JustifyR(s, width), *want);
        std::string in_place = s;
        JustifyRInPlace(in_place, width);
        EXPECT_EQ(in_place, *want);
        std::string room;
        const Storage out{[](void* r, std::size_t size) {
                            auto* text = static_cast<std::string*>(r);
                            text->resize(size);
                            return text->data();
                          },
                          &room};
        room.resize(JustifyRInto(out, s, width));
        EXPECT_EQ(room, *want);
      }
    }
  // The same over characters, whose width counts characters.
  for (const std::string& s : {std::string(3000, 'x') + "é" + std::string(2000, 'y'),
                               std::string(3000, 'x') + "é y" + std::string(2000, 'z')}) {
    const std::int64_t width = Utf8::Length(s) + 7;
    EXPECT_EQ(Utf8::JustifyR(s, width), *model::utf8::JustifyR(s, width, MaxTextLength));
  }
}

TEST(Justify, RefusesWidthsPastTheLimitAtOnce) {
  const std::int64_t widths[] = {2147483648, kMax64};
  for (const std::int64_t width : widths) {
    SCOPED_TRACE(width);
    // Armed after the trace is set up, so that only the refused calls are measured.
    probe::Arm();
    EXPECT_THROW((void)JustifyL("A", width), std::length_error);
    EXPECT_THROW((void)JustifyR("A", width), std::length_error);
    EXPECT_THROW((void)JustifyL("", width), std::length_error);
    EXPECT_LT(probe::Disarm(), std::size_t{4096});
  }
  // The limit is inclusive: 11 against 10 throws, while a result of exactly 10 is built.
  EXPECT_THROW((void)JustifyL("A", 11, 10), std::length_error);
  EXPECT_EQ(JustifyR("A", 10, 10), std::string("A").append(9, ' '));
  EXPECT_EQ(JustifyL("A", 1 << 20).size(), std::size_t{1} << 20);
  EXPECT_EQ(JustifyR("A", 1 << 20).size(), std::size_t{1} << 20);
}

TEST(JustifyInPlace, KeepsTheStorageAndLeavesTheTextAloneWhenItRefuses) {
  for (const auto justify : {JustifyLInPlace, JustifyRInPlace}) {
    std::string s = "AB";
    s.reserve(64);
    const char* storage = s.data();
    justify(s, 40, MaxTextLength);
    EXPECT_EQ(s.size(), 40u);
    EXPECT_EQ(s.data(), storage) << "reallocated within its capacity";
    std::string refused = S;
    EXPECT_THROW(justify(refused, 2147483648, MaxTextLength), std::length_error);
    EXPECT_THROW(justify(refused, 40, 39), std::length_error);
    EXPECT_EQ(refused, S);
  }
}

TEST(JustifyTo, KeepsTheStorageReadsItselfAndLeavesOutAloneWhenItRefuses) {
  for (const auto justify : {JustifyLTo, JustifyRTo}) {
    std::string out;
    out.reserve(64);
    const char* storage = out.data();
    justify(out, S, 40, MaxTextLength);
    EXPECT_EQ(out.size(), 40u);
    EXPECT_EQ(out.data(), storage) << "reallocated within its capacity";
    // S viewing Out: its bytes are read before Out is written.
    std::string self = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The text starts at offset 2 of its own target, and left justification moves it to offset 10,
    // so a careless front-to-back copy would overwrite bytes not yet read. The second call passes
    // a separate string and gives the result to match.
    justify(self, std::string_view(self).substr(2, 20), 30, MaxTextLength);
    std::string copy = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    justify(copy, std::string(copy.substr(2, 20)), 30, MaxTextLength);
    EXPECT_EQ(self, copy);
    EXPECT_THROW(justify(out, S, 2147483648, MaxTextLength), std::length_error);
    EXPECT_THROW(justify(out, S, 40, 39), std::length_error);
    EXPECT_EQ(out.size(), 40u) << "left as it was";
  }
}

}  // namespace
