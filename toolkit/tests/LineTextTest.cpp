// A box's text is kept in chunks that know their width. Whatever edits it
// goes through, it must hold what one string would, and place every
// position on the line where adding up the widths one by one puts it.
#include <QRandomGenerator>
#include <QTest>
#include <string>

#include "LineText.h"
#include "TestMain.h"

namespace {

using toolkit::LineText;

LineText::Widths Widths() {
  LineText::Widths widths;
  for (std::size_t b = 0; b < 256; ++b) widths.advance[b] = 64 * 3 + static_cast<int>(b % 7) * 13;
  widths.tab = 64 * 40;
  return widths;
}

// Where a position lies, the slow way.
std::int64_t Slow(const std::string& text, std::size_t at, const LineText::Widths& widths) {
  std::int64_t x = 0;
  for (std::size_t i = 0; i < at; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    x = byte == '\t' ? (x / widths.tab + 1) * widths.tab : x + widths.advance[byte];
  }
  return x;
}

}  // namespace

class LineTextTest : public QObject {
  Q_OBJECT

 private slots:
  void tabsGoToTheNextStop_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("at");
    QTest::addColumn<qint64>("x");  // in 1/64 pixel
    // 'A' is 0x41: 3 * 64 + 2 * 13 = 218.
    QTest::newRow("a tab alone") << "\t" << 1 << qint64(2560);
    QTest::newRow("a tab after a letter") << "A\t" << 2 << qint64(2560);
    QTest::newRow("two tabs") << "\t\t" << 2 << qint64(5120);
    QTest::newRow("a letter after a tab") << "\tA" << 2 << qint64(2560 + 218);
    QTest::newRow("no tab") << "AAA" << 3 << qint64(3 * 218);
  }
  void tabsGoToTheNextStop() {
    QFETCH(QString, text);
    QFETCH(int, at);
    QFETCH(qint64, x);
    LineText line;
    line.SetWidths(Widths());
    line.Assign(text.toStdString());
    QCOMPARE(line.X(std::size_t(at)), x);
  }

  void editsKeepTextAndPlaces() {
    const LineText::Widths widths = Widths();
    LineText line;
    line.SetWidths(widths);
    std::string model;
    QRandomGenerator random(29);
    const auto pick = [&](std::size_t n) { return std::size_t(random.bounded(quint64(n))); };
    for (int round = 0; round < 400; ++round) {
      const std::size_t from = pick(model.size() + 1);
      const std::size_t length = pick(round % 50 == 0 ? model.size() + 1 : 40);
      std::string with;
      const std::size_t count = pick(round % 37 == 0 ? 20000 : 300);
      for (std::size_t i = 0; i < count; ++i) with += "ab\tc d\x80\xff"[pick(9)];
      line.Replace(from, length, with);
      model.replace(from, std::min(length, model.size() - from), with);
      QCOMPARE(line.size(), model.size());
      for (int probe = 0; probe < 20; ++probe) {
        const std::size_t at = pick(model.size() + 1);
        QCOMPARE(line.X(at), Slow(model, at, widths));
        if (at < model.size()) QCOMPARE(line.At(at), model[at]);
        const std::int64_t x = line.X(at);
        // The position found at a place is the last one that lies there.
        std::size_t expected = at;
        while (expected < model.size() && Slow(model, expected + 1, widths) <= x) ++expected;
        QCOMPARE(line.At(x), expected);
      }
      const std::size_t from2 = pick(model.size() + 1);
      QCOMPARE(line.Mid(from2, 100), model.substr(from2, 100));
    }
    QCOMPARE(line.Whole(), model);
    for (std::size_t b = 0; b < 256; ++b)
      QCOMPARE(line.Present().test(b), model.find(char(b)) != std::string::npos);
  }
};

TOOLKIT_TEST_MAIN(LineTextTest)
#include "LineTextTest.moc"
