// The UTF-8 forms: what a character is, the header's examples, and every
// function against the literal model on random texts of well-formed and
// ill-formed UTF-8, on every kernel this processor has.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "EveryKernel.h"
#include "Model.h"
#include "Scan.h"
#include "mumpsex/Utf8.h"

namespace {

namespace U = Mumps::Utf8;
using std::string;

// An Into form's result, written into a string's storage: room is asked
// once, for at least the result.
template <class Into>
string Stored(Into into) {
  string storage;
  int asked = 0;
  struct Owner {
    string* text;
    int* asked;
  } owner{&storage, &asked};
  const Mumps::Storage out{[](void* o, std::size_t n) {
                             auto* w = static_cast<Owner*>(o);
                             ++*w->asked;
                             w->text->assign(n, '?');
                             return w->text->data();
                           },
                           &owner};
  const std::size_t n = into(out);
  EXPECT_EQ(asked, 1);
  EXPECT_LE(n, storage.size());
  storage.resize(n);
  return storage;
}

// ---- What a character is ----

// The walk's characters and boundaries against the model's reading of
// Unicode's table, on every sequence of two bytes and on three- and
// four-byte ones over the bytes where the table's ranges turn.
TEST(Characters, AreTheSequencesUnicodeCallsWellFormed) {
  const unsigned char edges[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0,
                                 0xBF, 0xC0, 0xC2, 0xDF, 0xE0, 0xED, 0xF0, 0xF4};
  std::vector<string> texts;
  for (int a = 0; a < 256; ++a)
    for (int b = 0; b < 256; ++b) texts.push_back({static_cast<char>(a), static_cast<char>(b)});
  for (int a = 0xC0; a < 256; ++a)
    for (const unsigned char b : edges)
      for (const unsigned char c : edges) {
        texts.push_back({static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)});
        for (const unsigned char d : {0x41, 0x80, 0xBF, 0xC3})
          texts.push_back({static_cast<char>(a), static_cast<char>(b), static_cast<char>(c),
                           static_cast<char>(d)});
      }
  for (const string& s : texts) {
    const model::utf8::Codes codes = model::utf8::Decode(s);
    ASSERT_EQ(Mumps::detail::utf8::CountWalked(s.data(), s.size()), codes.size())
        << testing::PrintToString(s);
    std::vector<bool> starts(s.size() + 1, false);
    for (std::size_t at = 0; const model::utf8::Code c : codes) {
      starts[at] = true;
      at += model::utf8::Encode(c).size();
    }
    starts[s.size()] = true;
    for (std::size_t at = 0; at <= s.size(); ++at)
      ASSERT_EQ(Mumps::detail::utf8::Boundary(s, at), starts[at])
          << testing::PrintToString(s) << " at " << at;
  }
}

// ---- The header's examples, and the edges ----

TEST(Utf8, DoesWhatTheHeaderSays) {
  const string s = "日本^語";
  EXPECT_EQ(U::Length(s), 4);
  EXPECT_EQ(U::Extract(s, 2, 2), "本");
  EXPECT_EQ(U::Find(s, "^"), 4);
  EXPECT_EQ(U::GetPiece(s, "^", 2), "語");
  EXPECT_EQ(U::Translate(s, "日語", "x"), "x本^");
  EXPECT_EQ(U::Length("a\x80"), 2);
  EXPECT_EQ(U::CopyText("日本語", 2, 5), "本語");
  EXPECT_EQ(U::CopyText("日本語", -3, 2), "日本");
  EXPECT_EQ(U::PosText("本", "日本本"), 2);
  EXPECT_EQ(U::PieceCount("日^本^", "^"), 3);
  EXPECT_EQ(U::PieceCount("日·本", "·"), 2);
  EXPECT_EQ(U::GetPieces("日·本·語", "·", 2, 3), "本·語");
  EXPECT_EQ(U::PieceIndex("日·本", "·").Get(2), "本");
  EXPECT_EQ(U::SetPiece("日^本", "^", 4, "語"), "日^本^^語");
  EXPECT_EQ(U::SetPiece("日·本", "·", 1, "x"), "x·本");
  EXPECT_EQ(U::Extract("日本語", 3, 9), "語");
  EXPECT_EQ(U::Find("日本", "日本"), 3);
  EXPECT_EQ(U::Translate("日本日", "日", "x"), "x本x");
  EXPECT_EQ(U::Translate("éa", "éa", "aé"), "éé");
  EXPECT_EQ(U::JustifyL("日本", 4), "  日本");
  EXPECT_EQ(U::JustifyR("日本", 3), "日本 ");
  std::vector<string> pieces;
  for (std::string_view piece : U::Pieces("日·本·", "·")) pieces.emplace_back(piece);
  EXPECT_EQ(pieces, (std::vector<string>{"日", "本", ""}));
}

TEST(Utf8, MatchesOnlyWholeCharacters) {
  // A lone byte as delimiter or search text is a character of its own,
  // never half of another.
  EXPECT_EQ(U::PieceCount("é", "\xA9"), 1);
  EXPECT_EQ(U::PieceCount("é\xA9", "\xA9"), 2);
  EXPECT_EQ(U::Find("é", "\xC3"), 0);
  EXPECT_EQ(U::Find("é\xC3", "\xC3"), 3);
  EXPECT_EQ(U::Translate("é\xA9", "\xA9", "x"), "éx");
  EXPECT_EQ(U::GetPiece("\xC3\xC3\xA9", "\xC3", 2), "é");
  std::vector<string> pieces;
  for (std::string_view piece : U::Pieces("\xC3\xC3\xA9\xC3", "\xC3")) pieces.emplace_back(piece);
  EXPECT_EQ(pieces, (std::vector<string>{"", "é", ""}));
  // A delimiter of whole characters is cut whole, left to right, without overlap.
  EXPECT_EQ(U::GetPiece("a··b", "··", 2), "b");
  EXPECT_EQ(U::PieceCount("a···b", "··"), 2);
}

TEST(Utf8, KeepsTheByteFunctionsEdgesInCharacters) {
  const string s = "ÄBC^DÉF";  // 7 characters, 9 bytes
  EXPECT_EQ(U::Extract(s, 0, 0), "");
  EXPECT_EQ(U::Extract(s, -3, 2), "ÄB");
  EXPECT_EQ(U::Extract(s, 5, 3), "");
  EXPECT_EQ(U::Extract(s, 7, 99), "F");
  EXPECT_EQ(U::Extract(s, 8, 9), "");
  EXPECT_EQ(U::CopyText(s, 2, 0), "");
  EXPECT_EQ(U::CopyText(s, 2, -1), "");
  EXPECT_EQ(U::CopyText(s, 8, 1), "");
  EXPECT_EQ(U::CopyText("", 1, 1), "");
  EXPECT_EQ(U::Find(s, ""), 0);
  EXPECT_EQ(U::Find("", "Ä"), 0);
  EXPECT_EQ(U::GetPiece(s, "^", 0), "");
  EXPECT_EQ(U::GetPieces(s, "^", 1, 9), s);
  EXPECT_EQ(U::GetPiece(s, "", 1), s);
  EXPECT_EQ(U::SetPiece(s, "^", 0, "X"), "^" + s);
  EXPECT_EQ(U::SetPiece(s, "^", -1, "X"), "");
  EXPECT_EQ(U::JustifyL(s, 6), "");
  EXPECT_EQ(U::JustifyL(s, 7), s);
  EXPECT_EQ(U::JustifyR("ÄÖ", 2), "");
  EXPECT_EQ(U::JustifyR("ÄÖ", 1), " ÄÖ");
  EXPECT_EQ(U::Translate(s, "", "x"), s);
  EXPECT_EQ(U::Translate("", "Ä", "x"), "");
}

TEST(Utf8, RefusesByBytes) {
  // The limit counts bytes: "é" padded to 3 characters takes 4 bytes.
  EXPECT_EQ(U::JustifyL("é", 3, 4), "  é");
  try {
    (void)U::JustifyL("é", 3, 3);
    ADD_FAILURE() << "not refused";
  } catch (const Mumps::TooLong& refusal) {
    EXPECT_EQ(refusal.Length(), 4u);
    EXPECT_EQ(refusal.Limit(), 3u);
  }
  EXPECT_THROW((void)U::SetPiece("日", "·", 2147483647, "x"), Mumps::TooLong);
  EXPECT_THROW((void)U::JustifyR("日", 2147483647), Mumps::TooLong);
  // A translation that grows a text is measured before it is built.
  EXPECT_EQ(U::Translate("aa", "a", "日"), "日日");
}

TEST(Into, WritesNothingWhereThereIsNoRoom) {
  const Mumps::Storage none{[](void*, std::size_t) -> char* { return nullptr; }, nullptr};
  EXPECT_EQ(Mumps::JustifyLInto(none, "ABC", 5), 0u);
  EXPECT_EQ(U::SetPiecesInto(none, "日", "^", 3, 3, "x"), 0u);
  EXPECT_EQ(U::TranslateInto(none, "日本", "日", "x"), 0u);
  // Refused before any room is asked for.
  EXPECT_THROW((void)Mumps::JustifyRInto(none, "A", 10, 5), Mumps::TooLong);
  // The byte forms write what their copying forms give.
  EXPECT_EQ(Stored([](const Mumps::Storage& o) { return Mumps::JustifyRInto(o, "A B", 4); }),
            Mumps::JustifyR("A B", 4));
  EXPECT_EQ(Stored([](const Mumps::Storage& o) {
              return Mumps::SetPiecesInto(o, "A^B^C", "^", 2, 3, "X");
            }),
            "A^X");
  for (const char* from : {"ab", "A", "abcdefghijklmnopqrstuvwxyz"}) {
    const string s(300, 'a');
    EXPECT_EQ(
        Stored([&](const Mumps::Storage& o) { return Mumps::TranslateInto(o, s, from, "Z"); }),
        Mumps::Translate(s, from, "Z"));
  }
}

TEST(Utf8, TranslationKeepsItsMapWhenCopied) {
  const U::Translation upper("äöü", "ÄÖÜ");
  U::Translation copy = upper;
  EXPECT_EQ(copy.Apply("mäßig öde"), "mÄßig Öde");
  copy = U::Translation("a", "");
  EXPECT_EQ(copy.Apply("bab"), "bb");
  EXPECT_EQ(upper.Apply("ü"), "Ü");
  string s = "über";
  upper.ApplyInPlace(s);
  EXPECT_EQ(s, "Über");
  string out = "previous";
  upper.ApplyTo(out, "äh");
  EXPECT_EQ(out, "Äh");
  upper.ApplyTo(out, out);  // S may view Out
  EXPECT_EQ(out, "Äh");
}

// ---- Against the model, on random texts ----

// Pieces of texts: characters of every length and bytes that are not well
// formed, with the delimiters' characters among them so that they occur.
const string kPieces[] = {"a", "b",    "^",    " ",    "é",        "·",    "€",       "日",
                          "😀", "\x80", "\xA9", "\xC3", "\xE2\x82", "\xF5", "\xC0\x80"};
const string kDelimiters[] = {"^", " ",    "·",    "^^",    "é^",   "··",
                              "",  "\xC3", "\xA9", "\x80^", "日本", "a\xE2\x82"};

class Random : public EveryKernel {
 protected:
  // A text of n pieces; only well-formed ones when `valid`.
  string Text(std::size_t n, bool valid) {
    string s;
    const std::size_t choices = valid ? 9 : std::size(kPieces);
    for (std::size_t i = 0; i < n; ++i) s += kPieces[rng_() % choices];
    return s;
  }
  std::int64_t Number() {
    const std::int64_t edges[] = {0, 1, -1, 2, 3, 2147483647, -2147483647};
    return rng_() % 4 == 0 ? edges[rng_() % std::size(edges)]
                           : static_cast<std::int64_t>(rng_() % 24) - 2;
  }
  std::mt19937 rng_{20261229};
};

template <class Call>
std::optional<string> Refusable(Call call) {
  try {
    return call();
  } catch (const Mumps::TooLong&) {
    return std::nullopt;
  }
}

TEST_P(Random, AgreesWithTheModel) {
  for (int round = 0; round < 3000; ++round) {
    const bool valid = round % 3 == 0;
    // Now and then past a few blocks, where the kernels count by SIMD.
    const string s = Text(round % 10 == 0 ? 90 + rng_() % 200 : rng_() % 14, valid);
    const string d = valid ? kDelimiters[rng_() % 7] : kDelimiters[rng_() % std::size(kDelimiters)];
    const string sub = Text(rng_() % 3, valid), value = Text(rng_() % 3, valid);
    const std::int64_t a = Number(), b = Number();
    SCOPED_TRACE(testing::PrintToString(s) + " " + testing::PrintToString(d) + " " +
                 std::to_string(a) + " " + std::to_string(b));
    namespace m = model::utf8;
    ASSERT_EQ(U::Length(s), static_cast<std::int64_t>(m::Length(s)));
    ASSERT_EQ(U::CopyText(s, a, b), m::CopyText(s, a, b));
    ASSERT_EQ(string(U::CopyTextView(s, a, b)), m::CopyText(s, a, b));
    ASSERT_EQ(U::Extract(s, a, b), m::Extract(s, a, b));
    ASSERT_EQ(string(U::ExtractView(s, a, b)), m::Extract(s, a, b));
    ASSERT_EQ(U::PosText(sub, s), static_cast<std::int64_t>(m::PosText(sub, s)));
    ASSERT_EQ(U::Find(s, sub), static_cast<std::int64_t>(m::Find(s, sub)));
    ASSERT_EQ(U::PieceCount(s, d), static_cast<std::int64_t>(m::PieceCount(s, d)));
    ASSERT_EQ(U::GetPieces(s, d, a, b), m::GetPieces(s, d, a, b));
    ASSERT_EQ(string(U::GetPiecesView(s, d, a, b)), m::GetPieces(s, d, a, b));
    ASSERT_EQ(U::GetPiece(s, d, a), m::GetPiece(s, d, a));
    const U::PieceIndex index(s, d);
    ASSERT_EQ(index.Count(), static_cast<std::int64_t>(m::PieceCount(s, d)));
    ASSERT_EQ(string(index.Get(a, b)), m::GetPieces(s, d, a, b));
    std::vector<string> pieces;
    for (std::string_view piece : U::Pieces(s, d)) pieces.emplace_back(piece);
    ASSERT_EQ(pieces, m::Pieces(s, d));

    // Limits that keep every result built small; MaxTextLength has its own test.
    const std::int64_t limit = rng_() % 2 ? 4096 : 12;
    const auto set = m::SetPieces(s, d, a, b, value, limit);
    ASSERT_EQ(Refusable([&] { return U::SetPieces(s, d, a, b, value, limit); }), set);
    ASSERT_EQ(Refusable([&] {
                string t = s;
                U::SetPiecesInPlace(t, d, a, b, value, limit);
                return t;
              }),
              set);

    ASSERT_EQ(Refusable([&] {
                return Stored([&](const Mumps::Storage& out) {
                  return U::SetPiecesInto(out, s, d, a, b, value, limit);
                });
              }),
              set);

    const string from = Text(rng_() % 4, valid), to = Text(rng_() % 4, valid);
    const string translated = m::Translate(s, from, to);
    ASSERT_EQ(U::Translate(s, from, to), translated)
        << testing::PrintToString(from) << " " << testing::PrintToString(to);
    const U::Translation table(from, to);
    ASSERT_EQ(table.Apply(s), translated);
    string t = s;
    table.ApplyInPlace(t);
    ASSERT_EQ(t, translated);
    string out = "some text before";
    table.ApplyTo(out, s);
    ASSERT_EQ(out, translated);
    ASSERT_EQ(Stored([&](const Mumps::Storage& o) { return U::TranslateInto(o, s, from, to); }),
              translated);

    for (const auto& forms : {std::tuple{&U::JustifyL, &U::JustifyLInPlace, &U::JustifyLTo,
                                         &U::JustifyLInto, &m::JustifyL},
                              std::tuple{&U::JustifyR, &U::JustifyRInPlace, &U::JustifyRTo,
                                         &U::JustifyRInto, &m::JustifyR}}) {
      // Named, not bound: lambdas of C++17 and clang 14 capture no bindings.
      const auto library = std::get<0>(forms);
      const auto inplace = std::get<1>(forms);
      const auto into = std::get<2>(forms);
      const auto stored = std::get<3>(forms);
      const auto reference = std::get<4>(forms);
      const auto want = reference(s, a, limit);
      ASSERT_EQ(Refusable([&] { return library(s, a, limit); }), want);
      ASSERT_EQ(Refusable([&] {
                  string u = s;
                  inplace(u, a, limit);
                  return u;
                }),
                want);
      ASSERT_EQ(Refusable([&] {
                  string u = "before";
                  into(u, s, a, limit);
                  return u;
                }),
                want);
      ASSERT_EQ(Refusable([&] {
                  return Stored([&](const Mumps::Storage& o) { return stored(o, s, a, limit); });
                }),
                want);
    }

    if (valid) {
      // Valid in, valid out: every text result, from valid arguments.
      for (const string& result :
           {U::CopyText(s, a, b), U::Extract(s, a, b), U::GetPieces(s, d, a, b),
            U::Translate(s, from, to), set.value_or(""),
            Refusable([&] { return U::JustifyR(s, a, limit); }).value_or("")})
        ASSERT_TRUE(m::Valid(result)) << testing::PrintToString(result);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kernels, Random, EveryKernelValues(), EveryKernelName);

}  // namespace
