#include "CodePage.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace toolkit {

namespace {

// Bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
};

char Encode(char32_t ch) {
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<char>(ch);
  for (std::size_t i = 0; i < kHigh.size(); ++i) {
    if (kHigh[i] == ch) return static_cast<char>(0x80 + i);
  }
  return '?';
}

// A real '?' passes the first test, so '?' from Encode can only mean that the character has no
// byte.
bool Holds(char16_t u) {
  return u < 0x80 || (u >= 0xA0 && u <= 0xFF) || Encode(u) != '?';
}

// Whether any byte is in 0x80..0x9F (top bits 100), eight at a time: a
// screen reader's reads are short, and a byte loop cost more than the copy.
bool HasHigh(std::string_view bytes) {
  constexpr std::uint64_t kTop = 0x8080808080808080u;
  const char* p = bytes.data();
  std::size_t n = bytes.size();
  std::uint64_t seen = 0;
  for (; n >= 8; p += 8, n -= 8) {
    std::uint64_t x;
    std::memcpy(&x, p, 8);
    seen |= x & ~(x << 1) & ~(x << 2) & kTop;
  }
  for (; n > 0; ++p, --n) seen |= (static_cast<unsigned char>(*p) & 0xE0) == 0x80;
  return seen != 0;
}

}  // namespace

bool HoldInCodePage(QString& text, int& cursor) {
  const QChar* data = text.constData();
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n && Holds(data[i].unicode())) ++i;
  if (i == n) return false;  // the common case: one read, no copy
  QString held;
  held.reserve(n);
  held.append(data, i);
  int moved = cursor;
  for (; i < n; ++i) {
    const char16_t u = data[i].unicode();
    if (Holds(u)) {
      held.append(data[i]);
      continue;
    }
    held.append(u'?');
    if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(data[i + 1].unicode())) {
      // Compared with the old cursor, since i counts in the old text: with a pair at 0 and 1, a
      // cursor at 2 moves to 1, while one at 1 stays, just after the '?'.
      if (i + 1 < cursor) --moved;
      ++i;
    }
  }
  text = held;
  cursor = moved;
  return true;
}

QString FromAnsi(std::string_view bytes) {
  // Outside 0x80..0x9F the code page is Latin-1, which Qt converts a
  // vector at a time.
  if (!HasHigh(bytes))
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char b : bytes) {
    const auto u = static_cast<unsigned char>(b);
    *out++ = QChar(u >= 0x80 && u < 0xA0 ? kHigh[u - 0x80] : char16_t{u});
  }
  return text;
}

std::string ToAnsi(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  const QChar* p = text.constData();
  const QChar* end = p + text.size();
  while (p != end) {
    const char16_t u = p->unicode();
    if (u < 0x80) {  // the common case, kept short
      bytes.push_back(static_cast<char>(u));
      ++p;
    } else if (QChar::isHighSurrogate(u) && p + 1 != end && QChar::isLowSurrogate(p[1].unicode())) {
      bytes.push_back('?');
      p += 2;
    } else {
      bytes.push_back(Encode(u));
      ++p;
    }
  }
  return bytes;
}

}  // namespace toolkit
