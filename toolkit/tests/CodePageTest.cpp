#include <QTest>

#include "CodePage.h"

using toolkit::FromAnsi;
using toolkit::ToAnsi;

class CodePageTest : public QObject {
  Q_OBJECT

 private slots:
  void everyByteSurvivesTheRoundTrip() {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const QString text = FromAnsi(all);
    // One UTF-16 unit for each byte, the zero byte at the front included, so positions in both
    // texts agree.
    QCOMPARE(text.size(), 256);
    QCOMPARE(ToAnsi(text), all);
  }

  void mapsTheWindowsRange_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("codePoint");
    QTest::newRow("euro") << 0x80 << 0x20AC;
    // A byte with no character keeps its own number as code point; otherwise it could not come
    // back.
    QTest::newRow("unassigned 81") << 0x81 << 0x81;
    QTest::newRow("unassigned 8D") << 0x8D << 0x8D;
    QTest::newRow("unassigned 9D") << 0x9D << 0x9D;
    QTest::newRow("per mille") << 0x89 << 0x2030;
    QTest::newRow("Y diaeresis") << 0x9F << 0x178;
    QTest::newRow("no-break space") << 0xA0 << 0xA0;
    QTest::newRow("e acute") << 0xE9 << 0xE9;
    QTest::newRow("tilde") << 0x7E << 0x7E;
  }
  void mapsTheWindowsRange() {
    QFETCH(int, byte);
    QFETCH(int, codePoint);
    const std::string one(1, static_cast<char>(byte));
    QCOMPARE(FromAnsi(one), QString(QChar(codePoint)));
    QCOMPARE(ToAnsi(QString(QChar(codePoint))), one);
  }

  // Longer texts are scanned eight bytes at a time for the Windows range:
  // every byte, at every place in a word and in the tail, converts as alone.
  void everyByteConvertsAnywhereInALongText() {
    for (int b = 0; b < 256; ++b) {
      const QChar alone = FromAnsi(std::string(1, static_cast<char>(b))).at(0);
      for (std::size_t at = 0; at < 21; ++at) {
        std::string text(21, 'a');
        text[at] = static_cast<char>(b);
        const QString converted = FromAnsi(text);
        QVERIFY2(converted.at(static_cast<qsizetype>(at)) == alone,
                 qPrintable(QString("byte %1 at %2").arg(b).arg(at)));
      }
    }
  }

  void charactersOutsideReadAsQuestionMarks() {
    // U+0080 is a C1 control whose byte the code page gives to the euro sign.
    const QString text =
        QString::fromUtf8("a\u0080b\u0100c\u4E2Dd\U0001F600e") + QChar(0xD800) + "f";
    // U+1F600 takes two UTF-16 units yet gives one '?', and so does the lone surrogate 0xD800
    // before the "f".
    QCOMPARE(ToAnsi(text), std::string("a?b?c?d?e?f"));
  }
};

QTEST_APPLESS_MAIN(CodePageTest)
#include "CodePageTest.moc"
