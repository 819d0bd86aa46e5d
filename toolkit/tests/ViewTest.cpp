// A box lays out only the part of its text in view. Whatever the text, the
// cursor and the selection, it must give the pixels, the scroll position and
// the click positions of a plain QLineEdit drawing the whole line.
#include <QApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTest>
#include <QTextCharFormat>
#include <QVBoxLayout>
#include <QtMath>
#include <limits>
#include <string>
#include <type_traits>

#include "CodePage.h"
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

// The same step on either box.
template <class Box>
void Do(const QString& step, Box& box, int middle) {
  if (step == "end" || step == "end again") box.end(false);
  if (step == "home") box.home(false);
  if (step == "middle") box.setCursorPosition(middle);
  if (step == "left 40")
    for (int i = 0; i < 40; ++i) QTest::keyClick(&box, Qt::Key_Left);
  if (step == "select in view") box.setSelection(middle - 50, 70);
  if (step == "select on") QTest::keyClick(&box, Qt::Key_End, Qt::ShiftModifier);
  if (step == "select all") box.selectAll();
  if (step == "click") QTest::mouseClick(&box, Qt::LeftButton, {}, {box.width() / 3, 8});
  if (step == "drag back") {
    QTest::mousePress(&box, Qt::LeftButton, {}, {box.width() - 5, 8});
    QMouseEvent move(QEvent::MouseMove, QPointF(-30, 8), box.mapToGlobal(QPointF(-30, 8)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &move);
    QTest::mouseRelease(&box, Qt::LeftButton, {}, {-30, 8});
  }
  if (step == "type") QTest::keyClicks(&box, "x\u00C5y");
  if (step == "back a word") box.cursorWordBackward(false);
  if (step == "erase a word") QTest::keyClick(&box, Qt::Key_Backspace, Qt::ControlModifier);
  if (step == "forward 2 words") {
    box.cursorWordForward(false);
    box.cursorWordForward(false);
  }
  if (step == "double click") QTest::mouseDClick(&box, Qt::LeftButton, {}, {box.width() / 2, 8});
  // An input method's composition, underlined, with its own cursor; then
  // what it commits.
  if (step == "compose" || step == "commit") {
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    const QString preedit = step == "compose" ? QString("\u00e9t\u00e9") : QString();
    QList<QInputMethodEvent::Attribute> attributes;
    if (step == "compose")
      attributes = {{QInputMethodEvent::TextFormat, 0, int(preedit.size()), underlined},
                    {QInputMethodEvent::Cursor, 1, 1, QVariant()}};
    QInputMethodEvent event(preedit, attributes);
    if (step == "commit") event.setCommitString("\u00e9t\u00e9");
    QApplication::sendEvent(&box, &event);
  }
}

}  // namespace

class ViewTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // A steady cursor, so that both boxes show it when they are looked at.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
  }

  void drawsAsQtDoes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QFont>("font");
    // Qt makes the caret as tall as the run of text around it on the whole
    // line; a long text whose glyphs come from several fonts has runs of
    // different heights, and the box's caret spans the line.
    QTest::addColumn<bool>("caretMayDiffer");

    const QFont plain = TEdit().font();
    // Qt draws a line right up to 8,388,607 pixels: the reference stops there.
    QTest::newRow("dense, as long as Qt draws right")
        << Repeat("ABC^", 1 << 19) << 400 << plain << false;
    QTest::newRow("dense, just long") << Repeat("ABC^", 4097) << 400 << plain << false;
    QTest::newRow("dense, short") << Repeat("ABC^", 300) << 400 << plain << false;
    QTest::newRow("words, short") << Repeat("one, two  (three)-four\u00E9 ", 40) << 200 << plain
                                  << false;
    QTest::newRow("empty") << QString() << 200 << plain << false;
    QTest::newRow("narrow box") << Repeat("ABC^DEF^", 6000) << 60 << plain << false;
    // Controls, C1 controls, tabs, and letters that rise above and fall
    // below the font, which move the line.
    QTest::newRow("every character") << Repeat(EveryCharacter(), 6000) << 400 << plain << true;
    QTest::newRow("every character, short") << EveryCharacter() << 400 << plain << false;
    QTest::newRow("one tall letter, one deep, far apart")
        << "\u00C9" + Repeat("abcde ", 9000) + "gjpq" << 300 << plain << false;
    QTest::newRow("tabs among words") << Repeat("a\tbc\tdef\t\t^", 7000) << 400 << plain << false;
    QTest::newRow("tabs alone") << Repeat("\t", 6000) + "END" << 400 << plain << false;
    // Glyphs that reach past their place, and past runs of soft hyphens,
    // which take no room unless they end the text.
    QFont italic("Liberation Serif", 28, -1, true);
    italic.setStyleStrategy(QFont::PreferNoShaping);
    italic.setKerning(false);
    const QString reaching = "fjf\u00C6j\u00FEf" + QString(40, QChar::SoftHyphen);
    QTest::newRow("reaching glyphs") << Repeat(reaching, 6000) + "f" << 300 << italic << false;
    QTest::newRow("ending in a soft hyphen") << Repeat(reaching, 6000) << 300 << italic << false;
    QTest::newRow("short, ending in a soft hyphen")
        << Repeat(reaching, 3 * reaching.size()) << 300 << italic << false;
    // A symbol font: most letters come from others, whose heights differ.
    QTest::newRow("letters from other fonts")
        << Repeat(EveryCharacter(), 6000) << 300 << QFont("D050000L", 14) << true;
  }

  void drawsAsQtDoes() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QFont, font);
    QFETCH(bool, caretMayDiffer);

    Window<TEdit> ours(width, font, text);
    Window<QLineEdit> qt(width, ours.box->font(), text);
    const int middle = static_cast<int>(text.size() / 2);
    const QStringList steps = {
        "end",         "home",         "middle",          "left 40",      "select in view",
        "select on",   "select all",   "click",           "drag back",    "type",
        "back a word", "erase a word", "forward 2 words", "double click", "middle",
        "compose",     "commit",       "end again"};
    ours.Look();
    qt.Look();
    for (const QString& step : steps) {
      Do(step, *ours.box, middle);
      Do(step, *qt.box, middle);
      QImage drawn = ours.Look();
      QImage expected = qt.Look();
      if (caretMayDiffer) {
        // The caret's column, in the image's own pixels.
        const qreal ratio = drawn.devicePixelRatio();
        const int x = ours.box->cursorRect().x() + 4;
        for (QImage* image : {&drawn, &expected})
          for (int column = qFloor(x * ratio); column < qCeil((x + 1) * ratio); ++column)
            for (int y = 0; y < image->height(); ++y) image->setPixel(column, y, 0);
      }
      QVERIFY2(drawn == expected, qPrintable(step));
      QVERIFY2(ours.box->cursorPosition() == qt.box->cursorPosition(), qPrintable(step));
      QVERIFY2(ours.box->selectedText() == qt.box->selectedText(), qPrintable(step));
      QVERIFY2(ours.box->text() == qt.box->text(), qPrintable(step));
    }
  }

  // A composition at the end of a long text widens the line, and the view
  // scrolls to show it whole, as Qt's own line does.
  void composesAtTheEndAsQtDoes_data() {
    QTest::addColumn<int>("length");
    QTest::newRow("short") << 300;
    QTest::newRow("just long") << 4097;
    QTest::newRow("long") << 200000;
  }

  void composesAtTheEndAsQtDoes() {
    QFETCH(int, length);
    const QString text = Repeat("ABC^", length);
    Window<TEdit> ours(400, TEdit().font(), text);
    Window<QLineEdit> qt(400, ours.box->font(), text);
    ours.Look();
    qt.Look();
    for (QWidget* box : {static_cast<QWidget*>(ours.box), static_cast<QWidget*>(qt.box)}) {
      QTextCharFormat underlined;
      underlined.setFontUnderline(true);
      const QString preedit = "u20ac";
      QInputMethodEvent event(preedit, {{QInputMethodEvent::TextFormat, 0, 5, underlined},
                                        {QInputMethodEvent::Cursor, 5, 1, QVariant()}});
      if (auto* line = qobject_cast<QLineEdit*>(box)) line->end(false);
      if (auto* edit = qobject_cast<TEdit*>(box)) edit->end(false);
      QApplication::sendEvent(box, &event);
    }
    const QImage drawn = ours.Look();
    QCOMPARE(drawn, qt.Look());
  }

  // A composition shows what its commit will keep: a character outside
  // the code page as the '?' it becomes, a pair of surrogates as one, with
  // the formats and the caret moved to match.
  void composesWhatTheCommitKeeps_data() {
    QTest::addColumn<QString>("preedit");
    QTest::addColumn<QString>("kept");
    QTest::newRow("Polish l") << QString("\u0142a") << QString("?a");
    QTest::newRow("emoji, a pair") << QString("x\U0001F600y") << QString("x?y");
    QTest::newRow("in the code page") << QString("\u00e9\u20ac") << QString("\u00e9\u20ac");
  }

  void composesWhatTheCommitKeeps() {
    QFETCH(QString, preedit);
    QFETCH(QString, kept);
    Window<TEdit> composing(400, TEdit().font(), "ABC");
    Window<TEdit> shown(400, TEdit().font(), "ABC");
    for (auto* window : {&composing, &shown}) {
      window->Look();
      window->box->end(false);
      const QString text = window == &composing ? preedit : kept;
      QTextCharFormat underlined;
      underlined.setFontUnderline(true);
      // The format covers the last character, the caret stands before it.
      const int last = static_cast<int>(text.size()) - (text.back().isLowSurrogate() ? 2 : 1);
      QInputMethodEvent event(text, {{QInputMethodEvent::TextFormat, last,
                                      static_cast<int>(text.size()) - last, underlined},
                                     {QInputMethodEvent::Cursor, last, 1, QVariant()}});
      QApplication::sendEvent(window->box, &event);
    }
    const QImage drawn = composing.Look();
    QCOMPARE(drawn, shown.Look());
    // And it commits as it showed.
    QInputMethodEvent commit;
    commit.setCommitString(preedit);
    QApplication::sendEvent(composing.box, &commit);
    QCOMPARE(composing.box->text(), "ABC" + kept);
  }

  // The program writes the text the box holds, amid a composition: the
  // composition goes, as if the input method had withdrawn it first. (Qt's
  // own box keeps drawing it where no input method resets it, as
  // offscreen, so the reference here is a box of ours.)
  void settingTheTextEndsAComposition() {
    const QString text = Repeat("ABC^", 300) + "x\u00C5y";
    Window<TEdit> composed(400, TEdit().font(), text);
    Window<TEdit> withdrawn(400, TEdit().font(), text);
    for (auto* window : {&composed, &withdrawn}) {
      window->Look();  // focused: the whole text selected
      window->box->end(false);
      Do("compose", *window->box, 0);
      window->Look();
    }
    QInputMethodEvent withdraw;
    QApplication::sendEvent(withdrawn.box, &withdraw);
    for (auto* window : {&composed, &withdrawn}) window->box->setText(text);
    QCOMPARE(composed.box->text(), text);
    const QImage drawn = composed.Look();
    QCOMPARE(drawn, withdrawn.Look());
  }
};

TOOLKIT_TEST_MAIN(ViewTest)
#include "ViewTest.moc"
