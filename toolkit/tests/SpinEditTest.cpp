/*
 * Drives a spin box through key, mouse, clipboard, input method and accessibility events, and
 * checks the text it holds, the number read from that text and the signals and value events sent.
 * Most tests share one box and a plain edit in the same window, both built in initTestCase before
 * the tests run; tests of defaults and of fixed bounds make a box of their own. Text is left over
 * from one test to the next, so a test sets its own starting text, often through Reset. Bounds are
 * not part of Reset: boundsHold puts them back to 0 and 0, which means no limits, and the stepping
 * tests depend on that.
 */
#include <QAccessible>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "ScreenReader.h"
#include "Sound.h"
#include "TEdit.h"
#include "TSpinEdit.h"
#include "TestMain.h"

namespace {

// The update handler is a plain function and can carry no state, so it collects into this list;
// the test empties it before listening.
QStringList told;  // the values of the value-change events sent

// Other kinds of event, such as focus or text changes, also arrive here; the type check must come
// first, since only a value change may be cast to QAccessibleValueChangeEvent.
void Hear(QAccessibleEvent* event) {
  if (event->type() == QAccessible::ValueChanged)
    told << static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
}

}  // namespace

class SpinEditTest : public QObject {
  Q_OBJECT

 private:
  // Owns the two widgets below as their parent, so they are never deleted by hand.
  QWidget window_;
  TSpinEdit* box_ = nullptr;
  TEdit* other_ = nullptr;

  // Leaves the cursor before the text, so a key typed next goes in front: '-' after Reset("5")
  // gives "-5". Tests that append press End first. The bounds stay as they are.
  void Reset(const QString& text) {
    box_->setText(text);
    box_->setFocus(Qt::OtherFocusReason);
    box_->setCursorPosition(0);
  }

 private slots:
  void initTestCase() {
    box_ = new TSpinEdit(&window_);
    box_->setGeometry(10, 10, 42, 22);
    // Made after the box, so it comes next in the tab order; boundsHold relies on Tab landing
    // here.
    other_ = new TEdit(&window_);
    other_->setGeometry(60, 10, 80, 22);
    window_.show();
    // Without an active window no widget has the focus, and the focus checks further on would
    // fail.
    QVERIFY(QTest::qWaitForWindowActive(&window_));
  }

  void startsAtZeroWithoutBounds() {
    TSpinEdit fresh;
    QCOMPARE(fresh.text(), QString("0"));
    QCOMPARE(fresh.Value(), 0);
    QCOMPARE(fresh.MinValue(), 0);
    QCOMPARE(fresh.MaxValue(), 0);
    QCOMPARE(fresh.Increment(), 1);
    fresh.SetValue(-2147483647);  // equal bounds limit nothing
    QCOMPARE(fresh.text(), QString("-2147483647"));
  }

  void readsTextByTheRule_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    // Leading blanks and one sign are accepted, trailing blanks are not. '$' starts a hexadecimal
    // number, which takes no sign and fills 32 bits, so $FFFFFFFF reads as -1; leading zeros do
    // not count towards its length. Decimal numbers stop at 2147483647 either side of zero, so the
    // lowest int can be reached only as $80000000. Text that is no number reads as the minimum,
    // here 0.
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"-", 0},
        {"7", 7},
        {" 7", 7},
        {"7 ", 0},
        {"+7", 7},
        {"007", 7},
        {"-0", 0},
        {"1.5", 0},
        {"1,000", 0},
        {"--7", 0},
        {"$1F", 31},
        {"$ff", 255},
        {"$FFFFFFFF", -1},
        {"$100000000", 0},
        {"$0000000001", 1},
        {"$", 0},
        {"-$1", 0},
        {" $7FFFFFFF", 2147483647},
        {"$80000000", -2147483647 - 1},
        {"2147483647", 2147483647},
        {"2147483648", 0},
        {"-2147483647", -2147483647},
        {"-2147483648", 0},
        {"99999999999999999999", 0},
        {"abc", 0},
        {"   ", 0},
        {"+", 0},
        {"\xE9", 0},
    };
    // Latin-1 turns the byte E9 into one letter; read as UTF-8 it would be a broken sequence.
    for (const auto& [text, value] : cases)
      QTest::newRow(text) << QString::fromLatin1(text) << value;
  }
  void readsTextByTheRule() {
    QFETCH(QString, text);
    QFETCH(int, value);
    box_->setText(text);
    QCOMPARE(box_->Value(), value);
    QCOMPARE(box_->text(), text);  // reading changes nothing
  }

  void invalidTextReadsAsTheMinimum() {
    TSpinEdit bounded;
    bounded.SetMinValue(3);
    bounded.SetMaxValue(9);
    bounded.setText("abc");
    QCOMPARE(bounded.Value(), 3);
    bounded.setText("50");
    QCOMPARE(bounded.Value(), 50);  // reading applies no bounds
    // The step does clamp: one up from 50 lands on the upper bound 9, not on 51.
    bounded.Step(1);
    QCOMPARE(bounded.text(), QString("9"));
  }

  void typingKeepsOnlyNumberCharacters() {
    Reset("5");
    // The cursor is at the start, so a character let through by mistake would show up in front of
    // the 5.
    QTest::keyClicks(box_, "x$ ");
    QTest::keyClick(box_, Qt::Key_Return);
    QTest::keyClick(box_, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(box_->text(), QString("5"));
    QTest::keyClick(box_, '-');
    QCOMPARE(box_->text(), QString("-5"));
    QCOMPARE(box_->Value(), -5);
    QTest::keyClick(box_, Qt::Key_End);
    QTest::keyClick(box_, Qt::Key_Backspace);
    // Characters are judged one by one, not by the text they make. With the 5 erased, "-" is left
    // and "+9" joins it, giving a text that can be typed but reads as 0.
    QTest::keyClicks(box_, "+9");
    QCOMPARE(box_->text(), QString("-+9"));
    QCOMPARE(box_->Value(), 0);
  }

  void typingAcceptsTheDecimalSeparator() {
    Reset("15");
    QTest::keyClick(box_, Qt::Key_End);
    const QString separator = QLocale::system().decimalPoint();
    // The separator depends on the system's locale and may have no key code of its own, so the
    // event carries it as text with an unknown key.
    QTest::sendKeyEvent(QTest::Click, box_, Qt::Key_unknown, separator, Qt::NoModifier);
    QCOMPARE(box_->text(), "15" + separator);
    QCOMPARE(box_->Value(), 0);
  }

  void pasteBringsAnyText() {
    Reset("0");
    // The '$' that is dropped when typed comes through when pasted; selecting all first makes the
    // paste replace the 0 instead of joining it.
    QGuiApplication::clipboard()->setText("$1F");
    QTest::keyClick(box_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box_->text(), QString("$1F"));
    QCOMPARE(box_->Value(), 31);
  }

  // An input method's commit is filtered as typing is: number characters
  // pass, anything else is dropped whole with a beep.
  void inputMethodCommitTakesOnlyNumberCharacters_data() {
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    QTest::newRow("digits") << QString("42") << QString("542") << 0;
    QTest::newRow("sign") << QString("-") << QString("5-") << 0;
    QTest::newRow("letter") << QString("x") << QString("5") << 1;
    // One beep for the whole commit, not one for each bad character, and the 4 is lost with the x.
    QTest::newRow("digits and a letter") << QString("4x") << QString("5") << 1;
    QTest::newRow("hexadecimal mark") << QString("$") << QString("5") << 1;
    // U+FF11 is a digit to Unicode, so a filter built on QChar::isDigit would let it in.
    QTest::newRow("full-width digit") << QString("\uff11") << QString("5") << 1;
  }
  void inputMethodCommitTakesOnlyNumberCharacters() {
    QFETCH(QString, commit);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    Reset("5");
    box_->end(false);
    int beeped = 0;
    // The lambda refers to a local counter, so the former beep must be back before the function
    // ends. The comparisons come after that because a failing QCOMPARE returns at once.
    const auto previous = toolkit::SetBeep([&] { ++beeped; });
    QInputMethodEvent event;
    event.setCommitString(commit);
    QCoreApplication::sendEvent(box_, &event);
    toolkit::SetBeep(previous);
    QCOMPARE(box_->text(), text);
    QCOMPARE(beeped, beeps);
  }

  // Bounds (when they differ, in either order) hold for what SetValue writes
  // and for the text left in the box when the focus leaves it; a text that
  // is no number stays, to read as the minimum.
  void boundsHold_data() {
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");  // the text once the focus has gone
    QTest::addColumn<int>("value");     // given to SetValue
    QTest::addColumn<QString>("written");
    QTest::newRow("inside") << 3 << 9 << QString("7") << QString("7") << 5 << QString("5");
    QTest::newRow("above") << 3 << 9 << QString("12") << QString("9") << 10 << QString("9");
    QTest::newRow("below") << 3 << 9 << QString("-4") << QString("3") << 2 << QString("3");
    QTest::newRow("at the ends") << 3 << 9 << QString("9") << QString("9") << 3 << QString("3");
    // The smaller bound is the lower one whichever way they are given: 12 comes down to 9, and 1
    // goes up to 3.
    QTest::newRow("bounds reversed")
        << 9 << 3 << QString("12") << QString("9") << 1 << QString("3");
    // $FF is 255, above 100; the clamped value is written in decimal, not in the notation that was
    // typed.
    QTest::newRow("hexadecimal above")
        << 0 << 100 << QString("$FF") << QString("100") << 255 << QString("100");
    QTest::newRow("not a number") << 3 << 9 << QString("+") << QString("+") << 4 << QString("4");
    QTest::newRow("equal bounds: none")
        << 5 << 5 << QString("123") << QString("123") << -7 << QString("-7");
    QTest::newRow("widest") << -2147483647 << 2147483647 << QString("2147483647")
                            << QString("2147483647") << -2147483647 << QString("-2147483647");
  }
  void boundsHold() {
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, typed);
    QFETCH(QString, left);
    QFETCH(int, value);
    QFETCH(QString, written);
    box_->SetMinValue(min);
    box_->SetMaxValue(max);
    Reset("");
    // Pasted, not typed, because the key filter would drop the '$' of the hexadecimal row.
    QGuiApplication::clipboard()->setText(typed);
    QTest::keyClick(box_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box_->text(), typed);  // no clamping while the box is edited
    // Leaving the box is what applies the bounds, so the text is compared only once the other edit
    // has the focus.
    QTest::keyClick(box_, Qt::Key_Tab);
    QVERIFY(other_->hasFocus());
    QCOMPARE(box_->text(), left);
    box_->SetValue(value);
    QCOMPARE(box_->text(), written);
    // The box is shared: bounds left at 3 and 9, say, would stop a later step from 0 to -1.
    box_->SetMinValue(0);
    box_->SetMaxValue(0);
  }

  // One value change for each change of the value the box reads, however
  // the text changed, and none for a change that leaves the value as it was.
  void everyValueChangeIsTold_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");  // typed at the end; '<' is Backspace, '^' Up
    QTest::addColumn<QString>("paste");
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("typing digits") << "1"
                                   << "23"
                                   << "" << QStringList{"12", "123"};
    // Erasing the last digit leaves an empty text, which reads as 0, and that counts as a change
    // from 4.
    QTest::newRow("erasing") << "45"
                             << "<<"
                             << "" << QStringList{"4", "0"};
    // The first key makes "00", still 0 and so not told; the second makes "007", which reads as 7.
    QTest::newRow("a leading zero") << "0"
                                    << "07"
                                    << "" << QStringList{"7"};
    QTest::newRow("no number yet") << ""
                                   << "-"
                                   << "" << QStringList{};
    QTest::newRow("arrows") << "8"
                            << "^^"
                            << "" << QStringList{"9", "10"};
    QTest::newRow("an arrow at the top") << "2147483647"
                                         << "^"
                                         << "" << QStringList{};
    // Replacing the selected 3 must give a single event for 16, with no 0 told for a moment when
    // the old text is gone.
    QTest::newRow("a paste") << "3"
                             << ""
                             << "$10" << QStringList{"16"};
    QTest::newRow("a paste of the same") << "16"
                                         << ""
                                         << "$10" << QStringList{};
  }
  void everyValueChangeIsTold() {
    QFETCH(QString, text);
    QFETCH(QString, keys);
    QFETCH(QString, paste);
    QFETCH(QStringList, heard);
    Reset(text);
    QTest::keyClick(box_, Qt::Key_End);
    // Cleared after the starting text is in place, so that only the keys and the paste below are
    // counted.
    told.clear();
    QAccessible::installUpdateHandler(Hear);
    QVERIFY(ActAsScreenReader());
    for (QChar key : keys) {
      if (key == u'<')
        QTest::keyClick(box_, Qt::Key_Backspace);
      else if (key == u'^')
        QTest::keyClick(box_, Qt::Key_Up);
      else
        QTest::keyClick(box_, key.toLatin1());
    }
    if (!paste.isEmpty()) {
      QGuiApplication::clipboard()->setText(paste);
      QTest::keyClick(box_, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(box_, Qt::Key_V, Qt::ControlModifier);
    }
    // Listening ends before the comparison, because a failing QCOMPARE returns and would leave the
    // handler installed for later tests.
    ActAsScreenReader(false);
    QAccessible::installUpdateHandler(nullptr);
    QCOMPARE(told, heard);
  }

  void stepsWithTheArrowKeys_data() {
    // A step starts from the value read, not from the text, and writes plain decimal: "$10" is 16
    // and becomes "17", "+7" becomes "6", and "abc" counts as 0.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    QTest::newRow("0 up") << "0" << int(Qt::Key_Up) << "1";
    QTest::newRow("0 down") << "0" << int(Qt::Key_Down) << "-1";
    QTest::newRow("abc up") << "abc" << int(Qt::Key_Up) << "1";
    QTest::newRow("empty down") << "" << int(Qt::Key_Down) << "-1";
    QTest::newRow("99 up") << "99" << int(Qt::Key_Up) << "100";
    QTest::newRow("+7 down") << "+7" << int(Qt::Key_Down) << "6";
    QTest::newRow("hex up") << "$10" << int(Qt::Key_Up) << "17";
    QTest::newRow("top stays") << "2147483647" << int(Qt::Key_Up) << "2147483647";
    QTest::newRow("bottom stays") << "-2147483647" << int(Qt::Key_Down) << "-2147483647";
    // One below the lowest decimal that can be read, so it counts as 0 and the step down gives -1.
    QTest::newRow("unreadable bottom") << "-2147483648" << int(Qt::Key_Down) << "-1";
  }
  void stepsWithTheArrowKeys() {
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(QString, after);
    Reset(text);
    QTest::keyClick(box_, Qt::Key(key));
    QCOMPARE(box_->text(), after);
  }

  void arrowStepsOnceAtTheReleaseAndTakesTheFocus() {
    // The focus starts elsewhere, so the check after the press shows that pressing the arrow moved
    // it.
    other_->setFocus();
    box_->setText("4");
    const QPoint centre = box_->UpButton()->rect().center();
    QTest::mousePress(box_->UpButton(), Qt::LeftButton, {}, centre);
    QCOMPARE(box_->text(), QString("4"));
    QVERIFY(box_->hasFocus());
    QTest::mouseRelease(box_->UpButton(), Qt::LeftButton, {}, centre);
    QCOMPARE(box_->text(), QString("5"));
    QTest::mouseClick(box_->DownButton(), Qt::LeftButton, {}, box_->DownButton()->rect().center());
    QTest::mouseClick(box_->DownButton(), Qt::LeftButton, {}, box_->DownButton()->rect().center());
    QCOMPARE(box_->text(), QString("3"));
  }

  void arrowsSitAlongTheRightEdge() {
    const QRect up = box_->UpButton()->geometry();
    const QRect down = box_->DownButton()->geometry();
    QCOMPARE(up.width(), TSpinEdit::ArrowWidth);
    QCOMPARE(down.width(), TSpinEdit::ArrowWidth);
    // QRect::bottom is the last row inside the rectangle, so a strict comparison means the arrows
    // share no row.
    QVERIFY(up.bottom() < down.top());
    // With the box 42 pixels wide, the arrow's last column must be 38 or further right.
    QVERIFY(box_->width() - up.right() <= 4);
  }

  void heldArrowRepeats() {
    box_->setText("0");
    QSignalSpy changes(box_, &TEdit::textChanged);
    const QPoint centre = box_->UpButton()->rect().center();
    QElapsedTimer held;
    QTest::mousePress(box_->UpButton(), Qt::LeftButton, {}, centre);
    held.start();
    QTest::qWait(300);
    // A wait can overrun on a busy machine, so the check is made only if the first step cannot be
    // due yet, with 10 ms to spare.
    if (held.elapsed() < 390) QCOMPARE(changes.count(), 0);  // nothing before 400 ms
    QTest::qWait(750);
    QTest::mouseRelease(box_->UpButton(), Qt::LeftButton, {}, centre);
    const qint64 ms = held.elapsed();
    // One step at 400 ms, one every 100 ms after it, one more at the release.
    const int expected = 1 + int((ms - 400) / 100) + 1;
    // At about 1050 ms that is 1 + 6 + 1 = 8 steps; one either way allows for timer jitter.
    QVERIFY2(std::abs(changes.count() - expected) <= 1,
             qPrintable(QString("%1 steps in %2 ms").arg(changes.count()).arg(ms)));
    // From 0 in steps of 1, the value equals the number of text changes only if no step was lost
    // or signalled twice.
    QCOMPARE(box_->Value(), changes.count());
  }

  // The mouse button stays down while the pointer is off the arrow: back on
  // it, the steps go on at the steady pace, not after a fresh first delay.
  void heldArrowResumesWhenThePointerReturns() {
    box_->setText("0");
    QSignalSpy changes(box_, &TEdit::textChanged);
    QToolButton* up = box_->UpButton();
    const QPoint centre = up->rect().center();
    QElapsedTimer held;
    QTest::mousePress(up, Qt::LeftButton, {}, centre);
    held.start();
    // The pointer leaves before the first step is due at 400 ms and stays away until well past it.
    QTest::qWait(200);
    QTest::mouseMove(up, QPoint(-30, -30));
    QTest::qWait(800);
    // Counted just before the return, so steps made earlier do not enter the result.
    const int before = int(changes.count());
    QTest::mouseMove(up, centre);
    const qint64 back = held.elapsed();
    QTest::qWait(600);
    QTest::mouseRelease(up, Qt::LeftButton, {}, centre);
    const qint64 over = held.elapsed() - back;
    // One step every 100 ms from the return, one more at the release.
    const int expected = int(over / 100) + 1;
    const int stepped = int(changes.count()) - before;
    // After 600 ms back, the steady pace gives 6 + 1 = 7 steps. A fresh 400 ms delay would give
    // only 1 + 2 + 1 = 4, which the tolerance of one still tells apart.
    QVERIFY2(std::abs(stepped - expected) <= 1,
             qPrintable(QString("%1 steps in the %2 ms back on the arrow").arg(stepped).arg(over)));
  }

  void changeFiresOncePerChange() {
    Reset("1");
    QSignalSpy changes(box_, &TEdit::textChanged);
    // Going from "1" to "2" replaces the whole text but must signal once, not once for clearing
    // and again for writing.
    QTest::keyClick(box_, Qt::Key_Up);
    QCOMPARE(changes.count(), 1);
    QTest::keyClick(box_, Qt::Key_End);
    QTest::keyClick(box_, '3');
    QCOMPARE(changes.count(), 2);
    QTest::keyClick(box_, 'x');
    QTest::keyClick(box_, Qt::Key_Return);
    QCOMPARE(changes.count(), 2);
    (void)box_->Value();
    // Losing the focus is when bounds are applied; with none set the text is not rewritten, so no
    // signal follows.
    other_->setFocus();
    box_->setFocus();
    QCOMPARE(changes.count(), 2);
    box_->setText("0");
    box_->SetValue(0);  // the same text again is no change
    QCOMPARE(changes.count(), 3);
  }
};

TOOLKIT_TEST_MAIN(SpinEditTest)
#include "SpinEditTest.moc"
