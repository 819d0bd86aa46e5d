// A box draws a long text by laying out only the part in view. Whatever the
// text, the cursor and the selection, it must give the pixels, the scroll
// position and the click positions of a plain QLineEdit drawing it whole.
#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <string>

#include "CodePage.h"
#include "LongLine.h"
#include "TEdit.h"
#include "TestMain.h"

namespace {

QString Repeat(const QString& unit, qsizetype length) {
  QString text;
  while (text.size() < length) text += unit;
  return text.left(length);
}

QString EveryCharacter() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  return toolkit::FromAnsi(bytes);
}

// One box in a window of its own, so that each keeps its focus, and so its
// selection and cursor, while the other is looked at.
template <class Box>
struct Window {
  QWidget window;
  Box* box = new Box;

  Window(int width, const QFont& font, const QString& text) {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(box);
    box->setFont(font);
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setFixedWidth(width);
    box->setText(text);
    window.show();
  }

  QImage Look() {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) qFatal("the window does not become active");
    box->setFocus();
    return box->grab().toImage();
  }
};

using Step = std::function<void(QLineEdit&)>;

}  // namespace

class LongLineTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // A steady cursor, so that both boxes show it when they are looked at.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
  }

  void drawsAsQtDoes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("inViewOnly");
    QTest::addColumn<QFont>("font");

    const QFont plain = TEdit().font();
    QTest::newRow("dense, nearly full box")
        << Repeat("ABC^", TEdit::MaxLength - 3) << 400 << true << plain;
    QTest::newRow("dense, just long") << Repeat("ABC^", LongLine::kFrom) << 400 << true << plain;
    QTest::newRow("dense, just short (Qt's own)")
        << Repeat("ABC^", LongLine::kFrom - 1) << 400 << false << plain;
    QTest::newRow("narrow box") << Repeat("ABC^DEF^", 6000) << 60 << true << plain;
    // Controls, C1 controls, tabs, and letters that rise above and fall
    // below the font, which move the line.
    QTest::newRow("every character") << Repeat(EveryCharacter(), 6000) << 400 << true << plain;
    QTest::newRow("one tall letter, one deep, far apart")
        << "\u00C9" + Repeat("abcde ", 9000) + "gjpq" << 300 << true << plain;
    QTest::newRow("tabs among words") << Repeat("a\tbc\tdef\t\t^", 7000) << 400 << true << plain;
    QTest::newRow("tabs alone") << Repeat("\t", 6000) + "END" << 400 << true << plain;
    // Glyphs that reach past their place, and past runs of soft hyphens,
    // which take no room unless they end the text.
    QFont italic("Liberation Serif", 28, -1, true);
    italic.setStyleStrategy(QFont::PreferNoShaping);
    const QString reaching = "fjf\u00C6j\u00FEf" + QString(40, QChar::SoftHyphen);
    QTest::newRow("reaching glyphs") << Repeat(reaching, 6000) + "f" << 300 << true << italic;
    QTest::newRow("ending in a soft hyphen") << Repeat(reaching, 6000) << 300 << true << italic;
    QTest::newRow("short, ending in a soft hyphen (Qt's own)")
        << Repeat(reaching, 3 * reaching.size()) << 300 << false << italic;
    // A symbol font: most letters come from others, whose heights differ.
    QTest::newRow("letters from other fonts")
        << Repeat(EveryCharacter(), 6000) << 300 << true << QFont("D050000L", 14);
  }

  void drawsAsQtDoes() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, inViewOnly);
    QFETCH(QFont, font);

    Window<TEdit> ours(width, font, text);
    Window<QLineEdit> qt(width, ours.box->font(), text);
    QCOMPARE(LongLine::Applies(*ours.box), inViewOnly);
    const int middle = static_cast<int>(text.size() / 2);
    const QList<std::pair<const char*, Step>> steps = {
        {"end", [](QLineEdit& box) { box.end(false); }},
        {"home", [](QLineEdit& box) { box.home(false); }},
        {"middle", [&](QLineEdit& box) { box.setCursorPosition(middle); }},
        {"left 40",
         [](QLineEdit& box) {
           for (int i = 0; i < 40; ++i) QTest::keyClick(&box, Qt::Key_Left);
         }},
        {"select in view", [&](QLineEdit& box) { box.setSelection(middle - 50, 70); }},
        {"select on",
         [](QLineEdit& box) { QTest::keyClick(&box, Qt::Key_End, Qt::ShiftModifier); }},
        {"select all", [](QLineEdit& box) { box.selectAll(); }},
        {"click",
         [](QLineEdit& box) {
           QTest::mouseClick(&box, Qt::LeftButton, {}, {box.width() / 3, 8});
         }},
        {"type", [](QLineEdit& box) { QTest::keyClicks(&box, "x\u00C5y"); }},
        {"back a word", [](QLineEdit& box) { box.cursorWordBackward(false); }},
        {"end again", [](QLineEdit& box) { box.end(false); }},
    };
    ours.Look();
    qt.Look();
    for (const auto& [name, step] : steps) {
      step(*ours.box);
      step(*qt.box);
      const QImage drawn = ours.Look();
      const QImage expected = qt.Look();
      QVERIFY2(drawn == expected, name);
      QVERIFY2(ours.box->cursorPosition() == qt.box->cursorPosition(), name);
    }
  }
};

TOOLKIT_TEST_MAIN(LongLineTest)
#include "LongLineTest.moc"
