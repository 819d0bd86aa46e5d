// The items a screen reader asks for (words, sentences), found by reading
// around the offset, against a literal model that walks the whole text from
// its start: the same item at every offset, in texts whose runs are far
// longer than the first window read, and the reads kept near the offset.
#include <QTest>

#include "Accessible.h"
#include "TestMain.h"

namespace {

enum class Kind { Word, Space, Other };
Kind KindOf(QChar ch) {
  if (ch.isSpace()) return Kind::Space;
  if (ch.isLetterOrNumber() || ch.isMark() || ch == u'_') return Kind::Word;
  return Kind::Other;
}
bool Ends(QChar ch) {
  return ch == u'.' || ch == u'!' || ch == u'?';
}

// Every item in order, from the start: words are runs of one kind with the
// spaces after them (leading spaces alone); sentences end after their
// terminators and the spaces after those.
QList<std::pair<int, int>> Items(const QString& text, QAccessible::TextBoundaryType boundary) {
  QList<std::pair<int, int>> items;
  const int n = static_cast<int>(text.size());
  for (int s = 0; s < n;) {
    int e = s;
    if (boundary == QAccessible::WordBoundary) {
      const Kind kind = KindOf(text[s]);
      while (e < n && KindOf(text[e]) == kind) ++e;
      if (kind != Kind::Space)
        while (e < n && KindOf(text[e]) == Kind::Space) ++e;
    } else {
      while (e < n && !Ends(text[e])) ++e;
      while (e < n && Ends(text[e])) ++e;
      while (e < n && KindOf(text[e]) == Kind::Space) ++e;
    }
    items.append({s, e});
    s = e;
  }
  return items;
}

}  // namespace

class TextItemsTest : public QObject {
  Q_OBJECT

 private slots:
  void itemsAsTheWholeTextGivesThem_data() {
    QTest::addColumn<QString>("text");
    const QString word(3000, u'a'), spaces(3000, u' '), marks(3000, u'^');
    QTest::newRow("short") << QString("Lorem ipsum^dolor. Sit amet?  Done");
    QTest::newRow("a long word") << "x " + word + " y";
    QTest::newRow("long spaces") << "x" + spaces + "y." + spaces;
    QTest::newRow("leading spaces") << spaces + "x";
    QTest::newRow("a long run of marks") << "A" + marks + "B. C";
    QTest::newRow("a long sentence") << "Go. " + word + " " + word + "! Then?";
    QTest::newRow("terminators and spaces") << QString("A. .B.. ?!  C") + spaces + ". D";
    QString records;
    for (int i = 0; i < 500; ++i) records += QStringLiteral("ABC^DEF. GHI^%1  ").arg(i);
    QTest::newRow("records") << records;
  }
  void itemsAsTheWholeTextGivesThem() {
    QFETCH(QString, text);
    const int n = static_cast<int>(text.size());
    int farthest = 0, offset_now = 0;
    const toolkit::TextWindow window{
        n, [&](int from, int length) {
          farthest = std::max({farthest, offset_now - from, from + length - offset_now});
          return text.mid(from, length);
        }};
    for (const auto boundary : {QAccessible::WordBoundary, QAccessible::SentenceBoundary}) {
      const auto items = Items(text, boundary);
      int item = 0;
      for (int offset = 0; offset <= n; ++offset) {
        while (item + 1 < items.size() && items[item].second <= offset) ++item;
        int start = -1, end = -1;
        offset_now = offset;
        farthest = 0;
        QVERIFY(toolkit::TextItemAt(window, offset, boundary, &start, &end));
        QCOMPARE(std::pair(start, end), items[item]);
        // A word is read with little around it.
        if (boundary == QAccessible::WordBoundary)
          QVERIFY2(farthest <= 4 * (end - start) + 1024, qPrintable(QString::number(farthest)));
      }
    }
  }
};

TOOLKIT_TEST_MAIN(TextItemsTest)
#include "TextItemsTest.moc"
