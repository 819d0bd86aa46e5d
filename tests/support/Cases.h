// The shared table of calls, tests/cases/functions.json, read for the C++
// tests: a reader of the JSON it is written in (arrays, objects, strings,
// integers, null), and the table's rows.
#ifndef MUMPS_TESTS_CASES_H
#define MUMPS_TESTS_CASES_H

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "Model.h"

namespace cases {

struct Value;
using Array = std::vector<Value>;
using Object = std::map<std::string, Value>;
struct Value {
  std::variant<std::nullptr_t, std::int64_t, std::string, std::shared_ptr<Array>,
               std::shared_ptr<Object>, bool>
      v;
  bool IsNull() const { return std::holds_alternative<std::nullptr_t>(v); }
  bool IsInteger() const { return std::holds_alternative<std::int64_t>(v); }
  bool IsText() const { return std::holds_alternative<std::string>(v); }
  bool IsObject() const { return std::holds_alternative<std::shared_ptr<Object>>(v); }
  std::int64_t Integer() const { return std::get<std::int64_t>(v); }
  const std::string& Text() const { return std::get<std::string>(v); }
  const Array& Items() const { return *std::get<std::shared_ptr<Array>>(v); }
  const Object& Fields() const { return *std::get<std::shared_ptr<Object>>(v); }
  const Value& operator[](const std::string& key) const { return Fields().at(key); }
};

class Reader {
 public:
  explicit Reader(std::string text) : s_(std::move(text)) {}
  Value Read() {
    Value v = Next();
    Space();
    if (at_ != s_.size()) Fail("text after the value");
    return v;
  }

 private:
  [[noreturn]] void Fail(const std::string& why) {
    throw std::runtime_error("functions.json at " + std::to_string(at_) + ": " + why);
  }
  void Space() {
    while (at_ < s_.size() &&
           (s_[at_] == ' ' || s_[at_] == '\n' || s_[at_] == '\r' || s_[at_] == '\t'))
      ++at_;
  }
  bool Take(char c) {
    Space();
    if (at_ < s_.size() && s_[at_] == c) return ++at_, true;
    return false;
  }
  void Expect(char c) {
    if (!Take(c)) Fail(std::string("expected ") + c);
  }
  std::uint32_t Hex4() {
    if (at_ + 4 > s_.size()) Fail("short \\u");
    const std::uint32_t c = static_cast<std::uint32_t>(std::stoul(s_.substr(at_, 4), nullptr, 16));
    at_ += 4;
    return c;
  }
  std::string String() {
    std::string out;
    for (;;) {
      if (at_ >= s_.size()) Fail("unended string");
      const char c = s_[at_++];
      if (c == '"') return out;
      if (c != '\\') {
        out += c;
        continue;
      }
      const char e = s_[at_++];
      switch (e) {
        case 'n':
          out += '\n';
          break;
        case 't':
          out += '\t';
          break;
        case 'r':
          out += '\r';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'u': {
          std::uint32_t cp = Hex4();
          if (cp >= 0xD800 && cp < 0xDC00 && s_.compare(at_, 2, "\\u") == 0) {
            at_ += 2;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (Hex4() - 0xDC00);
          }
          out += model::utf8::Encode(static_cast<model::utf8::Code>(cp));
          break;
        }
        default:
          out += e;
      }
    }
  }
  Value Next() {
    Space();
    if (at_ >= s_.size()) Fail("no value");
    const char c = s_[at_];
    if (c == '[') {
      ++at_;
      auto items = std::make_shared<Array>();
      if (!Take(']')) {
        do items->push_back(Next());
        while (Take(','));
        Expect(']');
      }
      return {items};
    }
    if (c == '{') {
      ++at_;
      auto fields = std::make_shared<Object>();
      if (!Take('}')) {
        do {
          Expect('"');
          std::string key = String();
          Expect(':');
          (*fields)[key] = Next();
        } while (Take(','));
        Expect('}');
      }
      return {fields};
    }
    if (c == '"') {
      ++at_;
      return {String()};
    }
    if (s_.compare(at_, 4, "null") == 0) return at_ += 4, Value{nullptr};
    if (s_.compare(at_, 4, "true") == 0) return at_ += 4, Value{true};
    if (s_.compare(at_, 5, "false") == 0) return at_ += 5, Value{false};
    std::size_t used = 0;
    const long long n = std::stoll(s_.substr(at_), &used);
    at_ += used;
    return {static_cast<std::int64_t>(n)};
  }

  std::string s_;
  std::size_t at_ = 0;
};

inline Value Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return Reader(text.str()).Read();
}

// A text of bytes written in the table as {"hex": "e697a5"}.
inline std::string FromHex(const std::string& hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return out;
}

}  // namespace cases

#endif  // MUMPS_TESTS_CASES_H
