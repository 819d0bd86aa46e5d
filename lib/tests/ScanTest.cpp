// Every scan kernel this processor runs, checked against plain loops at every
// alignment and at every length up to two vectors past the widest, with all
// byte values in the text, the byte looked for and the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#if defined(__unix__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "EveryKernel.h"
#include "Scan.h"
#include "mumpsex/Mumps.h"

using namespace Mumps::detail;

namespace {

constexpr std::size_t kWidest = 64;  // the AVX-512 maps' blocks
constexpr std::size_t kLongest = 3 * kWidest + 1;

class ScanKernel : public EveryKernel {
 protected:
  // A text of `n` bytes at `align` past a 64-byte boundary, with the bytes
  // around it set to `c` so that reading outside it shows.
  std::string_view Place(const std::string& text, std::size_t align, char c) {
    buffer_.assign(64 + align + text.size() + 64, c);
    std::memcpy(buffer_.data() + 64 + align, text.data(), text.size());
    return {buffer_.data() + 64 + align, text.size()};
  }

  std::mt19937 rng_{20261223};
  std::string Random(std::size_t n, std::string_view alphabet) {
    std::string s(n, '\0');
    for (auto& ch : s)
      ch = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(rng_)];
    return s;
  }

 private:
  std::vector<char> buffer_;
};

// The bytes the texts are drawn from: NUL, ASCII, high bytes, and those whose
// sign or compare edges differ (0x7F, 0x80, 0xFF).
const std::string kAlphabet("\0\x01^a\x7F\x80\xC3\xFF", 8);

TEST_P(ScanKernel, CountsEveryByteValue) {
  for (std::size_t n = 0; n <= kLongest; ++n) {
    for (std::size_t align = 0; align < kWidest; ++align) {
      const std::string text = Random(n, kAlphabet);
      for (const char c : kAlphabet) {
        const std::string_view s = Place(text, align, c);
        ASSERT_EQ(CountByte(s.data(), s.size(), c),
                  static_cast<std::size_t>(std::count(s.begin(), s.end(), c)))
            << n << " bytes at " << align << ", byte " << int(static_cast<unsigned char>(c));
      }
    }
  }
  // Past the 255 blocks that a byte counter holds.
  const std::string all(255 * 128 * 2 + 77, '\xFF');
  EXPECT_EQ(CountByte(all.data(), all.size(), '\xFF'), all.size());
}

// The occurrences a walk from the left takes, by the plain definition.
std::vector<std::size_t> Occurrences(std::string_view s, std::string_view d) {
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i + d.size() <= s.size();) {
    if (s.substr(i, d.size()) == d) {
      at.push_back(i);
      i += d.size();
    } else {
      ++i;
    }
  }
  return at;
}

// Delimiters of several bytes, counted and found k-th by whole blocks: ones
// that overlap themselves ("aa", "aba"), UTF-8 characters, and ones longer
// than the bytes matched one by one, over a small alphabet that makes them
// frequent, across every block boundary and with the text's ends dirty.
TEST_P(ScanKernel, CountsAndFindsDelimitersOfSeveralBytes) {
  const std::string alphabet = "ab^\xC2\xB7";
  for (const std::string_view d : {"ab", "aa", "aba", "\xC2\xB7", "^\xC2\xB7", "aaaa", "ab^ab^ab^a",
                                   "abababab", "a^b^a^b^aa"}) {
    for (std::size_t n = 0; n <= kLongest + d.size(); n += n < 140 ? 1 : 5) {
      std::string text;
      for (std::size_t i = 0; i < n; ++i) text += alphabet[rng_() % alphabet.size()];
      for (std::size_t align = 0; align < kWidest; align += 7) {
        const std::string_view s = Place(text, align, d[0]);
        const std::vector<std::size_t> at = Occurrences(s, d);
        ASSERT_EQ(K().count_text(s.data(), s.size(), d), at.size())
            << testing::PrintToString(std::string(d)) << ", " << n << " bytes at " << align;
        for (std::uint64_t k = 1; k <= at.size() + 1; k += 1 + k / 8) {
          std::uint64_t found = 5;
          const std::size_t got = K().nth_text(s.data(), s.size(), d, k, &found);
          ASSERT_EQ(got, k <= at.size() ? at[k - 1] : npos)
              << testing::PrintToString(std::string(d)) << ", " << n << " bytes at " << align
              << ", k " << k;
          if (k > at.size()) {
            ASSERT_EQ(found, 5 + at.size());
          }
        }
      }
    }
  }
  // Long texts, where an overlap carried from block to block shifts every
  // occurrence after it.
  const std::string run(5000, 'a');
  EXPECT_EQ(K().count_text(run.data(), run.size(), "aaa"), 1666u);
  std::uint64_t found = 0;
  EXPECT_EQ(K().nth_text(run.data(), run.size(), "aaa", 1000, &found), 2997u);
}

TEST_P(ScanKernel, FindsTheNthByte) {
  for (std::size_t n = 0; n <= kLongest; ++n) {
    for (std::size_t align = 0; align < kWidest; align += 3) {
      const std::string text = Random(n, kAlphabet);
      for (const char c : {'\0', '^', '\xFF'}) {
        const std::string_view s = Place(text, align, c);
        std::vector<std::size_t> at;
        for (std::size_t i = 0; i < n; ++i)
          if (s[i] == c) at.push_back(i);
        for (std::uint64_t k = 1; k <= at.size() + 1; ++k) {
          std::uint64_t found = 5;
          const std::size_t got = FindNthByte(s, 0, c, k, &found);
          if (k <= at.size()) {
            ASSERT_EQ(got, at[k - 1]) << n << " bytes at " << align << ", k " << k;
          } else {
            ASSERT_EQ(got, npos);
            if (k > 1) {
              ASSERT_EQ(found, 5 + at.size());  // adds to what it was given
            }
          }
        }
        // From every place: the first and second after it, where the first
        // may lie in the window that reaches back from the text's end.
        std::size_t next = 0;  // index in `at` of the first at or after `from`
        for (std::size_t from = 0; from < n; ++from) {
          while (next < at.size() && at[next] < from) ++next;
          for (const std::uint64_t k : {1u, 2u}) {
            std::uint64_t found = 0;
            const std::size_t want = next + k - 1 < at.size() ? at[next + k - 1] : npos;
            ASSERT_EQ(FindNthByte(s, from, c, k, &found), want)
                << n << " bytes at " << align << ", from " << from << ", k " << k;
          }
        }
      }
    }
  }
  // Through the growing chunks of a long text.
  std::string long_text(100000, 'x');
  for (std::size_t i = 7; i < long_text.size(); i += 7) long_text[i] = '^';
  for (const std::uint64_t k : {1u, 2u, 36u, 37u, 1000u, 14285u}) {
    std::uint64_t found = 0;
    EXPECT_EQ(FindNthByte(long_text, 0, '^', k, &found), 7 * k);
  }
  std::uint64_t found = 0;
  EXPECT_EQ(FindNthByte(long_text, 0, '^', 14286, &found), npos);
  EXPECT_EQ(found, 14285u);
}

TEST_P(ScanKernel, MasksSixtyFourBytes) {
  for (std::size_t align = 0; align < kWidest; ++align) {
    const std::string text = Random(64, kAlphabet);
    for (const char c : kAlphabet) {
      const std::string_view s = Place(text, align, c);
      std::uint64_t want = 0;
      for (int i = 0; i < 64; ++i) want |= std::uint64_t{s[i] == c} << i;
      ASSERT_EQ(K().mask64(s.data(), c), want) << "at " << align;
    }
  }
}

TEST_P(ScanKernel, FindsTextsWhateverTheirBytes) {
  // Needles of frequent, rare and high bytes; the texts are made of the
  // needle's own bytes, so near misses abound.
  const std::string needles[] = {"^^",       "^a",           std::string("\0\xFF", 2),
                                 "a^^a",     "\x80\x7F\x80", std::string("^\0^\0^", 5),
                                 "aaaaaaaa^"};
  for (const std::string& needle : needles) {
    for (std::size_t n = 0; n <= kLongest; ++n) {
      for (std::size_t align = 0; align < kWidest; align += 5) {
        std::string text = Random(n, needle);
        // Plant a copy now and then.
        if (n >= needle.size() && n % 3 == 0) {
          const std::size_t at =
              std::uniform_int_distribution<std::size_t>(0, n - needle.size())(rng_);
          text.replace(at, needle.size(), needle);
        }
        const std::string_view s = Place(text, align, needle[0]);
        for (std::size_t from = 0; from <= n; from += 1 + n / 8) {
          ASSERT_EQ(FindText(s, needle, from), s.find(needle, from))
              << "needle of " << needle.size() << " in " << n << " bytes at " << align << " from "
              << from;
        }
      }
    }
  }
}

TEST_P(ScanKernel, FindsATextAtEveryPlaceAcrossTheBlocks) {
  // The search takes 128 places at a time while the needle's rarest byte
  // seldom occurs, and the rest in one block that overlaps the last: plant
  // the needle at each place of texts that end anywhere in those blocks.
  const std::string needle = "@^";
  for (std::size_t n = 120; n <= 2 * 128 + 40; ++n) {
    const std::string text = Random(n, "x^");
    for (std::size_t at = 0; at + needle.size() <= n; ++at) {
      std::string planted = text;
      planted.replace(at, needle.size(), needle);
      const std::string_view s = Place(planted, at % 7, '@');
      ASSERT_EQ(FindText(s, needle, 0), at) << n << " bytes";
      ASSERT_EQ(FindText(s, needle, at + 1), npos) << n << " bytes";
    }
  }
}

// A table and the plain lookup it stands for.
struct Table {
  std::string name;
  std::vector<int> to;  // -1 deletes
};

std::vector<Table> Tables() {
  std::vector<Table> tables;
  auto identity = [] {
    std::vector<int> t(256);
    for (int v = 0; v < 256; ++v) t[v] = v;
    return t;
  };
  tables.push_back({"identity", identity()});
  {
    auto t = identity();
    t[0] = 0xFF, t[0xFF] = 0, t[0x80] = '^', t['^'] = 0x7F;
    tables.push_back({"four bytes", t});
    t[0x80] = -1;
    tables.push_back({"four bytes, one deleted", t});
  }
  {
    auto t = identity();
    for (int v = 'A'; v <= 'Z'; ++v) t[v] = v + 32;
    tables.push_back({"A-Z to a-z", t});
    t['Q'] = -1;
    tables.push_back({"A-Z to a-z, Q deleted", t});
  }
  {
    auto t = identity();
    for (int v = 0xF0; v <= 0xFF; ++v) t[v] = (v + 0x20) & 0xFF;  // wraps past 0xFF
    tables.push_back({"range that wraps", t});
    for (int v = 1; v <= 0xFF; ++v) t[v] = (v + 1) & 0xFF;  // 255 bytes: the widest run
    tables.push_back({"run of 255", t});
  }
  std::mt19937 rng(99);
  for (int deleted : {0, 1, 150, 255}) {
    auto t = identity();
    std::shuffle(t.begin(), t.end(), rng);
    for (int k = 0; k < deleted; ++k) t[(k * 37 + 11) % 256] = -1;
    tables.push_back({"random, " + std::to_string(deleted) + " deleted", t});
  }
  return tables;
}

ByteMap MapOf(const Table& t) {
  ByteMap map;
  bool used[256] = {};
  for (const int to : t.to) {
    if (to < 0)
      map.deletes = true;
    else
      used[to] = true;
  }
  map.sentinel = static_cast<unsigned char>(std::find(used, used + 256, false) - used);
  for (int v = 0; v < 256; ++v)
    map.table[v] = t.to[v] < 0 ? map.sentinel : static_cast<unsigned char>(t.to[v]);
  map.Finish();
  return map;
}

TEST_P(ScanKernel, MapsAndDeletesEveryByteValue) {
  std::string every(256, '\0');
  for (int v = 0; v < 256; ++v) every[v] = static_cast<char>(v);
  for (const Table& t : Tables()) {
    SCOPED_TRACE(t.name);
    const ByteMap map = MapOf(t);
    for (std::size_t n = 0; n <= kLongest + 256; n += n < kLongest ? 1 : 37) {
      for (std::size_t align = 0; align < kWidest; align += n < kLongest ? 1 : 7) {
        // Every byte value within the first 256 bytes, shuffled.
        std::string text = n <= 256 ? every.substr(0, n) : every + Random(n - 256, every);
        std::shuffle(text.begin(), text.end(), rng_);
        std::string want;
        for (const char c : text) {
          const int to = t.to[static_cast<unsigned char>(c)];
          if (to >= 0) want += static_cast<char>(to);
        }
        const std::string_view s = Place(text, align, '\x55');
        const auto* in = reinterpret_cast<const unsigned char*>(s.data());
        // Room past the end shows writes beyond what the kernel reports.
        std::string out(n + 64, '\x5A');
        auto* o = reinterpret_cast<unsigned char*>(out.data());
        // The library calls map_delete only for a table that deletes.
        if (map.deletes) {
          const std::size_t kept = K().map_delete(map, in, n, o);
          ASSERT_EQ(out.substr(0, kept), want) << n << " bytes at " << align;
        } else {
          K().map(map, in, n, o);
          ASSERT_EQ(out.substr(0, n), want) << n << " bytes at " << align;
        }
        ASSERT_EQ(out.substr(n), std::string(64, '\x5A'));
        // In place, as TranslateInPlace maps: the kernels read each block
        // before they write at or before it.
        std::string same(s);
        auto* bytes = reinterpret_cast<unsigned char*>(same.data());
        const std::size_t made =
            map.deletes ? K().map_delete(map, bytes, n, bytes) : (K().map(map, bytes, n, bytes), n);
        ASSERT_EQ(same.substr(0, made), want) << "in place, " << n << " bytes";
      }
    }
  }
}

TEST_P(ScanKernel, StreamsLongMapsPastTheCaches) {
  // From 8 MiB the maps store past the caches, from the first aligned
  // block on; results that start at each offset within a block.
  constexpr std::size_t kStreamed = (std::size_t{8} << 20) + 100;
  std::string text(kStreamed, '\0');
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(i * 131 + i / 256);
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  std::vector<unsigned char> out(kStreamed + 128);
  auto* base = reinterpret_cast<unsigned char*>(
      (reinterpret_cast<std::uintptr_t>(out.data()) + 63) & ~std::uintptr_t{63});
  for (const Table& t : Tables()) {
    const ByteMap map = MapOf(t);
    if (map.deletes) continue;
    SCOPED_TRACE(t.name);
    std::vector<unsigned char> want(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) want[i] = static_cast<unsigned char>(t.to[in[i]]);
    for (const std::size_t offset : {0, 1, 32, 63}) {
      K().map(map, in, text.size(), base + offset);
      const auto [wrong, _] = std::mismatch(want.begin(), want.end(), base + offset);
      ASSERT_EQ(wrong, want.end()) << "at " << wrong - want.begin() << ", offset " << offset;
    }
  }
}

// Pieces of UTF-8 texts: characters of every length, a surrogate's bytes,
// and what is not well formed (stray continuations, cut sequences,
// overlong forms, code points past U+10FFFF, bytes no sequence begins).
const std::string kUtf8Pieces[] = {"a",
                                   "^",
                                   " ",
                                   "\xC3\xA9",
                                   "\xE2\x82\xAC",
                                   "\xF0\x9F\x98\x80",
                                   "\xED\xA0\x80",
                                   "\xE0\xA0\x80",
                                   "\xF4\x8F\xBF\xBF",
                                   "\x80",
                                   "\xBF",
                                   "\xC0\x80",
                                   "\xC1",
                                   "\xC3",
                                   "\xE2\x82",
                                   "\xF0\x9F\x98",
                                   "\xE0\x80\x80",
                                   "\xED\x9F",
                                   "\xF0\x80\x80\x80",
                                   "\xF4\x90\x80\x80",
                                   "\xF5\x80",
                                   "\xFF"};

// A text of about n bytes from those pieces; `broken` in 100 of them not
// well formed.
std::string Utf8Text(std::mt19937& rng, std::size_t n, int broken) {
  std::string s;
  while (s.size() < n) {
    const bool bad = static_cast<int>(rng() % 100) < broken;
    const std::size_t k = bad ? 9 + rng() % 13 : rng() % 9;
    s += kUtf8Pieces[k];
  }
  return s;
}

TEST_P(ScanKernel, CountsAndSkipsUtf8CharactersAsTheWalkDoes) {
  for (const int broken : {0, 1, 30}) {
    for (std::size_t n = 0; n <= 300; n += n < 140 ? 1 : 7) {
      const std::string text = Utf8Text(rng_, n, broken);
      for (std::size_t align = 0; align < kWidest; align += 13) {
        const std::string_view s = Place(text, align, '\x80');
        const std::size_t count = utf8::CountWalked(s.data(), s.size());
        ASSERT_EQ(K().utf8_count(s.data(), s.size()), count)
            << s.size() << " bytes, " << broken << "% broken, at " << align;
        for (std::uint64_t k = 0; k <= count + 1; ++k) {
          ASSERT_EQ(K().utf8_skip(s.data(), s.size(), k), utf8::SkipWalked(s.data(), s.size(), k))
              << s.size() << " bytes, " << broken << "% broken, at " << align << ", k " << k;
        }
      }
    }
  }
  // Each fault alone in well-formed text, after each kind of character, at
  // every place across a block's end: a check that misses one kind of
  // fault miscounts only where nothing else sends the block to the walk.
  std::string filler;
  for (std::size_t i = 0; filler.size() < 200; ++i) filler += kUtf8Pieces[i * 5 % 9];
  for (std::size_t before = 0; before < 9; ++before) {
    for (std::size_t fault = 9; fault < std::size(kUtf8Pieces); ++fault) {
      for (std::size_t at = 40; at < 140; ++at) {
        std::string text = filler.substr(0, at);
        // Cut back to a character's start, so that only the fault is one.
        while (!text.empty() && utf8::Continuation(static_cast<unsigned char>(text.back())))
          text.pop_back();
        if (!text.empty() && static_cast<unsigned char>(text.back()) >= 0xC0) text.pop_back();
        // Then more of it, or ASCII alone, which the checks pass over quickly.
        text += kUtf8Pieces[before] + kUtf8Pieces[fault] +
                (at % 2 ? "abc" + filler.substr(0, 90) : std::string(90, 'a'));
        const std::size_t count = utf8::CountWalked(text.data(), text.size());
        ASSERT_EQ(K().utf8_count(text.data(), text.size()), count)
            << testing::PrintToString(kUtf8Pieces[before] + kUtf8Pieces[fault]) << " at " << at;
        for (const std::uint64_t k : {count / 2, count - 2})
          ASSERT_EQ(K().utf8_skip(text.data(), text.size(), k),
                    utf8::SkipWalked(text.data(), text.size(), k))
              << testing::PrintToString(kUtf8Pieces[before] + kUtf8Pieces[fault]) << " at " << at
              << ", k " << k;
      }
    }
  }
  // Long texts, where a fault far from the start shifts every count after it.
  for (const int broken : {0, 1}) {
    const std::string text = Utf8Text(rng_, 20000, broken);
    const std::size_t count = utf8::CountWalked(text.data(), text.size());
    ASSERT_EQ(K().utf8_count(text.data(), text.size()), count);
    for (std::uint64_t k = 0; k <= count + 1; k += 1 + k / 3)
      ASSERT_EQ(K().utf8_skip(text.data(), text.size(), k),
                utf8::SkipWalked(text.data(), text.size(), k))
          << "k " << k;
  }
}

// A map of characters built by hand, as Translate.cpp builds one: each
// pair is a character and what it becomes ("" to delete it).
struct HandMap {
  std::vector<CharMap::Slot> slots = std::vector<CharMap::Slot>(64);
  CharMap map;
  explicit HandMap(const std::vector<std::pair<std::string, std::string>>& pairs) {
    map.slots = slots.data();
    map.shift = 32 - 6;
    map.same_lengths = true;
    auto key = [](const std::string& c) {
      std::uint32_t k = 0;
      for (std::size_t i = 0; i < c.size(); ++i)
        k |= std::uint32_t{static_cast<unsigned char>(c[i])} << (8 * i);
      return k;
    };
    for (const auto& [from, to] : pairs) {
      std::uint32_t at = (key(from) * 0x9E3779B1u) >> map.shift;
      while (slots[at].length != 0) at = (at + 1) & 63;
      slots[at] = {key(from), key(to), static_cast<unsigned char>(from.size()),
                   static_cast<unsigned char>(to.size())};
      const auto b = static_cast<unsigned char>(from[0]);
      map.first.Add(b);
      if (from.size() == 1 && b >= 0x80) {
        map.exact.Add(b);
        map.any_exact = true;
      }
      map.same_lengths = map.same_lengths && from.size() == to.size();
    }
    map.same_lengths = map.same_lengths && !map.any_exact;
  }
};

TEST_P(ScanKernel, MapsCharactersAsThePlainCodeDoes) {
  const HandMap maps[] = {
      HandMap({{"é", "e"}, {"日", "😀"}, {"😀", ""}, {"a", "€"}}),
      HandMap({{"\xC3", "X"}, {"\x80", "Y"}, {"é", "\xC3\xA9"}}),  // lone bytes: read exactly
      HandMap({{"\xF5", ""}, {"^", "\xF0\x9F\x98\x80"}, {std::string(1, '\0'), "0"}}),
      // Each character to one of its own length: written over in place.
      HandMap({{"é", "è"}, {"日", "月"}, {"😀", "😁"}, {"a", "b"}, {"^", "\x7F"}}),
      // None longer than before, few enough to be matched whole: every
      // length to a shorter one or to none, ASCII among them.
      HandMap({{"é", "e"},
               {"日", "*"},
               {"😀", ""},
               {"a", ""},
               {"ü", "u"},
               {"€", "\xC2\xA2"},
               {"^", "~"},
               {"\xF0\x9F\x98\x81", "\xE2\x82\xAC"}}),
  };
  for (const HandMap& m : maps) {
    for (const int broken : {0, 20}) {
      for (std::size_t n = 0; n <= 300; n += n < 140 ? 1 : 7) {
        const std::string text = Utf8Text(rng_, n, broken) + std::string(rng_() % 2, '\0');
        for (std::size_t align = 0; align < kWidest; align += 21) {
          const std::string_view s = Place(text, align, '\xC3');
          const std::size_t length = Utf8MapScalar(m.map, s.data(), s.size(), nullptr);
          ASSERT_EQ(K().utf8_map(m.map, s.data(), s.size(), nullptr), length);
          std::string want(length + CharMap::kSpare, '?'), got(length + CharMap::kSpare, '?');
          ASSERT_EQ(Utf8MapScalar(m.map, s.data(), s.size(), want.data()), length);
          ASSERT_EQ(K().utf8_map(m.map, s.data(), s.size(), got.data()), length);
          ASSERT_EQ(got.substr(0, length), want.substr(0, length))
              << testing::PrintToString(std::string(s)) << " at " << align;
        }
      }
      // Long texts, where the windows of the block forms meet every offset.
      for (int round = 0; round < 20; ++round) {
        const std::string text = Utf8Text(rng_, 2000, broken);
        const std::size_t length = Utf8MapScalar(m.map, text.data(), text.size(), nullptr);
        ASSERT_EQ(K().utf8_map(m.map, text.data(), text.size(), nullptr), length);
        std::string want(length + CharMap::kSpare, '?'), got(length + CharMap::kSpare, '?');
        Utf8MapScalar(m.map, text.data(), text.size(), want.data());
        ASSERT_EQ(K().utf8_map(m.map, text.data(), text.size(), got.data()), length);
        ASSERT_EQ(got.substr(0, length), want.substr(0, length)) << "round " << round;
      }
    }
  }
}

#if defined(__unix__)
// Two pages, one of them inaccessible: a text against the boundary between
// them faults at the first byte read past its end, or before its start.
class Fence {
 public:
  Fence() : page_(static_cast<std::size_t>(sysconf(_SC_PAGESIZE))) {
    void* p = mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    base_ = p == MAP_FAILED ? nullptr : static_cast<char*>(p);
  }
  ~Fence() {
    if (base_ != nullptr) munmap(base_, 2 * page_);
  }
  bool Ready() const { return base_ != nullptr; }
  // Room for n bytes that end at the boundary, or that begin at it.
  char* Place(std::size_t n, bool at_end) {
    mprotect(base_, page_, at_end ? PROT_READ | PROT_WRITE : PROT_NONE);
    mprotect(base_ + page_, page_, at_end ? PROT_NONE : PROT_READ | PROT_WRITE);
    return at_end ? base_ + page_ - n : base_ + page_;
  }

 private:
  std::size_t page_;
  char* base_ = nullptr;
};

TEST_P(ScanKernel, ReadsAndWritesNothingPastEitherEndOfTheText) {
  Fence text_fence, out_fence;
  if (!text_fence.Ready() || !out_fence.Ready()) GTEST_SKIP() << "cannot map pages";
  const Table tables[] = {Tables()[3], Tables()[4], Tables()[9]};  // A-Z, A-Z and Q, random
  for (const bool at_end : {true, false}) {
    for (std::size_t n = 0; n <= 320; ++n) {
      SCOPED_TRACE(std::to_string(n) + (at_end ? " bytes before the fence" : " bytes after it"));
      const std::string text = Random(n, "^aQ\xFF");
      char* p = text_fence.Place(n, at_end);
      std::memcpy(p, text.data(), n);
      ASSERT_EQ(K().count(p, n, '^'), static_cast<std::size_t>(std::count(p, p + n, '^')));
      const std::size_t count = K().count(p, n, 'a');
      for (std::uint64_t k = 1; k <= count + 1; k += 1 + count / 4) {
        std::uint64_t found = 0;
        const std::size_t want = k <= count ? [&] {
          std::size_t i = 0;
          for (std::uint64_t seen = 0;; ++i)
            if (p[i] == 'a' && ++seen == k) return i;
        }() : npos;
        ASSERT_EQ(K().nth(p, n, 'a', k, &found), want) << "k " << k;
      }
      if (n >= 64) {
        std::uint64_t want = 0;
        for (int i = 0; i < 64; ++i) want |= std::uint64_t{p[n - 64 + i] == '^'} << i;
        ASSERT_EQ(K().mask64(p + n - 64, '^'), want);
      }
      // A needle that ends the text, and one that is nowhere.
      for (const std::size_t size : {std::size_t{2}, std::size_t{5}, std::size_t{33}}) {
        if (n < size) continue;
        const std::string_view s(p, n);
        const std::string at_the_end(s.substr(n - size));
        ASSERT_EQ(FindText(s, Needle(at_the_end), 0), s.find(at_the_end)) << "needle " << size;
        ASSERT_EQ(FindText(s, Needle(std::string(size, 'z')), 0), npos) << "needle " << size;
      }
      // The UTF-8 scans, on a text that ends inside a sequence.
      {
        std::string chars = Utf8Text(rng_, n, 5).substr(0, n);
        if (n > 0) chars.back() = '\xE2';
        std::memcpy(p, chars.data(), n);
        const std::size_t count = utf8::CountWalked(p, n);
        ASSERT_EQ(K().utf8_count(p, n), count);
        for (const std::uint64_t k :
             {std::uint64_t{1}, std::uint64_t{count / 2}, std::uint64_t{count}})
          ASSERT_EQ(K().utf8_skip(p, n, k), utf8::SkipWalked(p, n, k)) << "k " << k;
        const HandMap m({{"€", "e"}, {"\xE2", "x"}});
        std::string want(n * 4 + CharMap::kSpare, '?'), got(n * 4 + CharMap::kSpare, '?');
        const std::size_t length = Utf8MapScalar(m.map, p, n, want.data());
        ASSERT_EQ(K().utf8_map(m.map, p, n, got.data()), length);
        ASSERT_EQ(got.substr(0, length), want.substr(0, length));
        std::memcpy(p, text.data(), n);
      }
      for (const Table& t : tables) {
        const ByteMap map = MapOf(t);
        auto* out = reinterpret_cast<unsigned char*>(out_fence.Place(n, at_end));
        const auto* in = reinterpret_cast<const unsigned char*>(p);
        std::string want;
        for (std::size_t i = 0; i < n; ++i)
          if (const int to = t.to[in[i]]; to >= 0) want += static_cast<char>(to);
        const std::size_t made =
            map.deletes ? K().map_delete(map, in, n, out) : (K().map(map, in, n, out), n);
        ASSERT_EQ(std::string_view(reinterpret_cast<char*>(out), made), want) << t.name;
      }
    }
  }
}
#endif

TEST_P(ScanKernel, LibraryAgreesAcrossKernels) {
  // The public functions on one text, the same whichever kernel runs them.
  std::string text;
  for (int i = 0; i < 3000; ++i) text += static_cast<char>("^ab\xFF\0:"[(i * 7 + i / 13) % 6]);
  EXPECT_EQ(Mumps::PieceCount(text, "^"), 1 + std::count(text.begin(), text.end(), '^'));
  EXPECT_EQ(Mumps::PosText(std::string("\xFF\0:", 3), text),
            1 + text.find(std::string("\xFF\0:", 3)));
  // a becomes b and then a again; b becomes a; NUL goes.
  std::string want;
  for (const char c : text) {
    if (c == 'a' || c == 'b')
      want += 'a';
    else if (c != '\0')
      want += c;
  }
  EXPECT_TRUE(Mumps::Translate(text, std::string("ab\0", 3), "ba") == want);
  std::int64_t n = 0;
  for (std::string_view piece : Mumps::Pieces(text, "^"))
    ASSERT_EQ(piece, Mumps::GetPieceView(text, "^", ++n));
  EXPECT_EQ(n, Mumps::PieceCount(text, "^"));
}

INSTANTIATE_TEST_SUITE_P(Kernels, ScanKernel, EveryKernelValues(), EveryKernelName);

// The filter's two places: the rarest byte's first, then the first of the
// rarest other value, so that a delimiter at both ends of a needle or a
// run of one byte does not flood the filter with candidates.
TEST(Needle, FiltersOnItsRarestBytes) {
  struct Case {
    const char* text;
    std::size_t near, far;
  } const cases[] = {
      {"^@@^", 1, 0},        // '@' over the delimiter, then the delimiter
      {"^^", 0, 1},          // one value only
      {"e^z\xFFz", 3, 2},    // high bytes are the rarest, then 'z' before 'e'
      {"ab\x01\x80", 2, 3},  // equally rare: the first, then the other value
      {"eeez", 3, 0},        // a rarer byte last: the old rarest becomes second
  };
  for (const Case& c : cases) {
    const Needle needle{std::string_view(c.text)};
    EXPECT_EQ(needle.near, c.near) << c.text;
    EXPECT_EQ(needle.far, c.far) << c.text;
  }
}

TEST(ByteMap, ChoosesTheCheapestShape) {
  for (const Table& t : Tables()) {
    const ByteMap map = MapOf(t);
    const auto want =
        t.name == "identity"           ? ByteMap::Shape::Identity
        : t.name.rfind("four", 0) == 0 ? ByteMap::Shape::Few
        : t.name == "A-Z to a-z" || t.name.rfind("range", 0) == 0 || t.name.rfind("run", 0) == 0
            ? ByteMap::Shape::Range
            : ByteMap::Shape::General;
    EXPECT_EQ(map.shape, want) << t.name;
  }
}

}  // namespace
