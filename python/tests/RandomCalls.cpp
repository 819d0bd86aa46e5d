// Random calls of every function, one a line, with the library's result,
// which must be the model's too: the Python module is checked against them.
// A line: the function's name, then its arguments and its result, tab
// separated, a text as x:HEX, a number as i:N. Half the lines are calls of
// the UTF-8 forms, named u:piece and so on, on UTF-8 texts with lone
// surrogates among their characters, for a str to give. Exits 1 if the
// library and the model differ.
// Usage: mumpsex_random_calls COUNT SEED
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "Model.h"
#include "mumpsex/Utf8.h"

namespace {

std::mt19937_64 random_engine;

// Texts over few characters, so that delimiters occur; bytes past ASCII and
// NUL among them.
std::string RandomText(std::size_t most) {
  static const char kAlphabet[] = {'^', '^', 'a', 'b', ' ', '\xff', '\0', 'X'};
  std::string s(std::uniform_int_distribution<std::size_t>(0, most)(random_engine), ' ');
  for (char& c : s) c = kAlphabet[random_engine() % sizeof kAlphabet];
  return s;
}

// UTF-8 texts of characters of every length, and the three bytes of a lone
// surrogate, as Python's surrogatepass writes it.
std::string RandomCharacters(std::size_t most) {
  static const char* const kCharacters[] = {
      "^",       "^", "a", "\xC3\xA9", " ", "\xE6\x97\xA5", "\xF0\x9F\x98\x80", "\xED\xB2\x80",
      "\xC2\xB7"};
  std::string s;
  const std::size_t n = std::uniform_int_distribution<std::size_t>(0, most)(random_engine);
  for (std::size_t i = 0; i < n; ++i) s += kCharacters[random_engine() % std::size(kCharacters)];
  return s;
}

std::int64_t RandomNumber() {
  static const std::int64_t kEdges[] = {INT64_MIN, -1, 0, 1, INT64_MAX};
  if (random_engine() % 8 == 0) return kEdges[random_engine() % 5];
  return std::uniform_int_distribution<std::int64_t>(-2, 12)(random_engine);
}

struct Line {
  std::string out;
  Line& Text(const std::string& s) {
    out += "\tx:";
    for (const unsigned char c : s) {
      char hex[3];
      std::snprintf(hex, sizeof hex, "%02x", c);
      out += hex;
    }
    return *this;
  }
  Line& Number(std::int64_t n) {
    out += "\ti:" + std::to_string(n);
    return *this;
  }
};

bool agree = true;

void Expect(bool same, const Line& line) {
  if (!same) {
    std::fprintf(stderr, "the library and the model differ:%s\n", line.out.c_str());
    agree = false;
  }
}

// A number small enough for the model's widths.
model::Int Wide(std::int64_t n) {
  return static_cast<model::Int>(n);
}

// A call of the UTF-8 forms, against the model's UTF-8 rules.
Line CharacterCall(long k) {
  namespace U = Mumps::Utf8;
  namespace m = model::utf8;
  const std::string s = RandomCharacters(10), d = RandomCharacters(2), v = RandomCharacters(3);
  const std::int64_t a = RandomNumber(), b = RandomNumber();
  Line line;
  switch (k % 10) {
    case 0: {
      const std::string r = U::GetPieces(s, d, a, b);
      line.out = "u:piece";
      line.Text(s).Text(d).Number(a).Number(b).Text(r);
      Expect(r == m::GetPieces(s, d, Wide(a), Wide(b)), line);
      break;
    }
    case 1: {
      const std::int64_t r = U::PieceCount(s, d);
      line.out = "u:piece_count";
      line.Text(s).Text(d).Number(r);
      Expect(r == m::PieceCount(s, d), line);
      break;
    }
    case 2: {
      const std::int64_t first = a % 14, last = b % 14;
      const std::string r = U::SetPieces(s, d, first, last, v);
      line.out = "u:set_piece";
      line.Text(s).Text(d).Number(first).Number(last).Text(v).Text(r);
      Expect(r == m::SetPieces(s, d, first, last, v, Mumps::MaxTextLength), line);
      break;
    }
    case 3: {
      const std::string r = U::Extract(s, a, b);
      line.out = "u:extract";
      line.Text(s).Number(a).Number(b).Text(r);
      Expect(r == m::Extract(s, Wide(a), Wide(b)), line);
      break;
    }
    case 4: {
      const std::int64_t r = U::Find(s, d);
      line.out = "u:find";
      line.Text(s).Text(d).Number(r);
      Expect(r == m::Find(s, d), line);
      break;
    }
    case 5: {
      const std::string from = RandomCharacters(4), to = RandomCharacters(4);
      const std::string r = U::Translate(s, from, to);
      line.out = "u:translate";
      line.Text(s).Text(from).Text(to).Text(r);
      Expect(r == m::Translate(s, from, to), line);
      break;
    }
    case 6:
    case 7: {
      const std::int64_t width = a % 20;
      const bool left = k % 10 == 6;
      const std::string r = left ? U::JustifyL(s, width) : U::JustifyR(s, width);
      line.out = left ? "u:justify_left" : "u:justify_right";
      line.Text(s).Number(width).Text(r);
      const auto want = left ? m::JustifyL(s, width, Mumps::MaxTextLength)
                             : m::JustifyR(s, width, Mumps::MaxTextLength);
      Expect(want && r == *want, line);
      break;
    }
    case 8: {
      const std::string r = U::CopyText(s, a, b);
      line.out = "u:copy_text";
      line.Text(s).Number(a).Number(b).Text(r);
      Expect(r == m::CopyText(s, Wide(a), Wide(b)), line);
      break;
    }
    default: {
      const std::int64_t r = U::PosText(d, s);
      line.out = "u:pos_text";
      line.Text(d).Text(s).Number(r);
      Expect(r == m::PosText(d, s), line);
      break;
    }
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::atol(argv[1]) : 1000;
  random_engine.seed(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1);
  for (long k = 0; k < count; ++k) {
    const bool utf8 = k % 20 >= 10;
    if (utf8) {
      std::puts(CharacterCall(k).out.c_str());
      continue;
    }
    const std::string s = RandomText(12), d = RandomText(2), v = RandomText(3);
    const std::int64_t a = RandomNumber(), b = RandomNumber();
    Line line;
    switch (k % 10) {
      case 0: {
        const std::string r = Mumps::GetPieces(s, d, a, b);
        line.out = "piece";
        line.Text(s).Text(d).Number(a).Number(b).Text(r);
        Expect(r == model::GetPieces(s, d, Wide(a), Wide(b)), line);
        break;
      }
      case 1: {
        const std::int64_t r = Mumps::PieceCount(s, d);
        line.out = "piece_count";
        line.Text(s).Text(d).Number(r);
        Expect(r == model::PieceCount(s, d), line);
        break;
      }
      case 2: {
        // Piece numbers kept small: the model builds what it measures.
        const std::int64_t first = a % 14, last = b % 14;
        const std::string r = Mumps::SetPieces(s, d, first, last, v);
        line.out = "set_piece";
        line.Text(s).Text(d).Number(first).Number(last).Text(v).Text(r);
        Expect(r == model::SetPieces(s, d, first, last, v, Mumps::MaxTextLength), line);
        break;
      }
      case 3: {
        const std::string r = Mumps::Extract(s, a, b);
        line.out = "extract";
        line.Text(s).Number(a).Number(b).Text(r);
        Expect(r == model::Extract(s, Wide(a), Wide(b)), line);
        break;
      }
      case 4: {
        const std::int64_t r = Mumps::Find(s, d);
        line.out = "find";
        line.Text(s).Text(d).Number(r);
        Expect(r == model::Find(s, d), line);
        break;
      }
      case 5: {
        const std::string from = RandomText(4), to = RandomText(4);
        const std::string r = Mumps::Translate(s, from, to);
        line.out = "translate";
        line.Text(s).Text(from).Text(to).Text(r);
        Expect(r == model::Translate(s, from, to), line);
        break;
      }
      case 6:
      case 7: {
        const std::int64_t width = a % 20;
        const bool left = k % 10 == 6;
        const std::string r = left ? Mumps::JustifyL(s, width) : Mumps::JustifyR(s, width);
        line.out = left ? "justify_left" : "justify_right";
        line.Text(s).Number(width).Text(r);
        const auto m = left ? model::JustifyL(s, width, Mumps::MaxTextLength)
                            : model::JustifyR(s, width, Mumps::MaxTextLength);
        Expect(m && r == *m, line);
        break;
      }
      case 8: {
        const std::string r = Mumps::CopyText(s, a, b);
        line.out = "copy_text";
        line.Text(s).Number(a).Number(b).Text(r);
        Expect(r == model::CopyText(s, Wide(a), Wide(b)), line);
        break;
      }
      default: {
        const std::int64_t r = Mumps::PosText(d, s);
        line.out = "pos_text";
        line.Text(d).Text(s).Number(r);
        Expect(r == model::PosText(d, s), line);
        break;
      }
    }
    std::puts(line.out.c_str());
  }
  return agree ? 0 : 1;
}
