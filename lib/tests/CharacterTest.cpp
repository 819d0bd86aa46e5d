#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Model.h"
#include "TestValues.h"
#include "mumpsex/Mumps.h"

using namespace Mumps;
using namespace testvalues;

namespace {

TEST(Extract, ClampsTheRange) {
  struct Case {
    std::string s;
    std::int64_t from, to;
    std::string want;
  } cases[] = {
      {S, 1, 1, "A"},
      {S, 3, 5, "C^D"},
      {S, 0, 0, ""},
      {S, 5, 3, ""},
      {S, -3, 2, "AB"},
      {S, 30, 99, "WX^YZ"},
      {S, 40, 50, ""},
      {"", 1, 1, ""},
      {S, 34, 34, "Z"},
      {S, 35, 35, ""},
      {S, -2147483647, 2147483647, S},
      {S, kMin64, kMax64, S},
      {S, kMax64, kMin64, ""},
      {S, 2, kMin64, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + ".." + std::to_string(c.to));
    EXPECT_EQ(Extract(c.s, c.from, c.to), c.want);
    // The view is the same characters, where they lie in the text.
    const std::string_view view = ExtractView(c.s, c.from, c.to);
    EXPECT_EQ(view, c.want);
    EXPECT_TRUE(view.empty() || (view.data() >= c.s.data() &&
                                 view.data() + view.size() <= c.s.data() + c.s.size()));
  }
}

TEST(Find, GivesThePositionAfterTheLeftmostOccurrence) {
  EXPECT_EQ(Find(S, "^"), 5);
  EXPECT_EQ(Find(S, "DEF"), 8);
  EXPECT_EQ(Find(S, "YZ"), 35);
  EXPECT_EQ(Find(S, ""), 0);
  EXPECT_EQ(Find(S, "zz"), 0);
  EXPECT_EQ(Find("ABC", "ABC"), 4);
  EXPECT_EQ(Find("", "A"), 0);
  EXPECT_EQ(Find("ABC", "ABCD"), 0);
  EXPECT_EQ(Find("aAbAB", "AB"), 6);
}

TEST(Translate, RunsItsPassesInOrder) {
  struct Case {
    std::string s, from, to, want;
  } cases[] = {
      {S, "ABC", "123", "123^DEF^GHI^JKL^MNO^PQR^STU^VWX^YZ"},
      {"AB", "AB", "BC", "CC"},      // chained: A became B, then every B became C
      {"ABAB", "AB", "BA", "AAAA"},  // no swap
      {"ABCA", "A", "", "BC"},       // deleted
      {"ABC", "ABC", "1", "1"},      // short replacement list deletes the rest
      {"AAB", "AA", "XY", "XXB"},    // a repeat keeps its first replacement
      {"aAa", "A", "b", "aba"},      // case matters
      {"ABC", "", "x", "ABC"},
      {"", "A", "B", ""},
      {"ABC", "AB", "BC", "CCC"},
      {"AB", "ABA", "BAx", "xx"},  // the third pass finds the As the second wrote
      {"caf\xE9 \x80", "\xE9\x80", "e\xFF", "cafe \xFF"},
      {std::string("a\0b", 3), std::string("\0", 1), "-", "a-b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("'" + c.s + "' '" + c.from + "' '" + c.to + "'");
    EXPECT_EQ(Translate(c.s, c.from, c.to), c.want);
    EXPECT_EQ(Translation(c.from, c.to).Apply(c.s), c.want);
  }
}

TEST(Translate, EqualsOnePassPerCharacterOnRandomInput) {
  std::mt19937 rng(1234);
  auto random_text = [&](int max_length, int alphabet) {
    std::string out(std::uniform_int_distribution<int>(0, max_length)(rng), '\0');
    for (auto& ch : out)
      ch = static_cast<char>(std::uniform_int_distribution<int>(0, alphabet)(rng) * 37);
    return out;
  };
  for (int round = 0; round < 2000; ++round) {
    const int alphabet = round % 2 ? 6 : 255;
    // Some texts longer than any part a long result is built in.
    const std::string s = random_text(round % 100 == 0 ? 100000 : round % 3 ? 60 : 400, alphabet);
    const std::string from = random_text(12, alphabet), to = random_text(12, alphabet);
    const std::string want = model::Translate(s, from, to);
    ASSERT_EQ(Translate(s, from, to), want) << "round " << round;
    // The prepared table and the in-place forms give the same, at every length.
    const Translation table(from, to);
    ASSERT_EQ(table.Apply(s), want) << "round " << round;
    std::string in_place = s;
    table.ApplyInPlace(in_place);
    ASSERT_EQ(in_place, want) << "round " << round;
    in_place = s;
    TranslateInPlace(in_place, from, to);
    ASSERT_EQ(in_place, want) << "round " << round;
    std::string out = "stale";
    table.ApplyTo(out, s);
    ASSERT_EQ(out, want) << "round " << round;
  }
}

TEST(Translation, KeepsTheTextsStorage) {
  std::string s = S;
  const char* storage = s.data();
  TranslateInPlace(s, "ABC^", "abc");  // the ^ goes
  EXPECT_EQ(s, "abcDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(s.data(), storage);
  // A text past the size where the kernels stream their stores, in place.
  std::string big(9u << 20, 'A');
  big[12345] = 'B';
  const Translation lower("AB", "ab");
  lower.ApplyInPlace(big);
  EXPECT_EQ(std::count(big.begin(), big.end(), 'a'), static_cast<std::ptrdiff_t>(big.size() - 1));
  EXPECT_EQ(big[12345], 'b');
  // Written over another text in its room, or over the text S views.
  std::string out;
  out.reserve(64);
  storage = out.data();
  lower.ApplyTo(out, "ABCAB");
  EXPECT_EQ(out, "abCab");
  EXPECT_EQ(out.data(), storage);
  const Translation drop("C", "");
  drop.ApplyTo(out, std::string_view(out).substr(1));
  EXPECT_EQ(out, "bab");
}

// One table, many threads: it is only read.
TEST(Translation, IsSharedBetweenThreads) {
  const Translation upper("abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  std::vector<std::thread> threads;
  std::atomic<int> wrong{0};
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 2000; ++i) wrong += upper.Apply("piece^of^text") != "PIECE^OF^TEXT";
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong, 0);
}

}  // namespace
