#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <new>
#include <stdexcept>

#include "CodePage.h"
#include "ScreenReader.h"
#include "Sound.h"
#include "TBitBtn.h"
#include "TEdit.h"
#include "TForm.h"
#include "TestMain.h"

namespace {

// The limit the tests give their boxes: a megabyte, far past Qt's default.
constexpr std::size_t kLimit = std::size_t{1} << 20;

// A window whose one handler fails in the way it is told to.
class Failing : public TForm {
 public:
  enum class Fault { None, Length, Memory };

  Failing() {
    button.setParent(this);
    target.setParent(this);
    target.setMaxLength(int(kLimit));
    Application->Bind(&button, &TBitBtn::clicked, this, &Failing::Click);
  }

  void Click(QObject* sender) {
    last_sender = sender;
    std::string result = "written";
    if (fault == Fault::Length) target.WriteText(std::string(kLimit + 1, 'x'));
    if (fault == Fault::Memory) throw std::bad_alloc();
    target.WriteText(result);
  }

  TBitBtn button;
  TEdit target;
  Fault fault = Fault::None;
  QObject* last_sender = nullptr;
};

// A window whose own event handlers fail, outside any bound handler: a
// toolkit window, or a plain Qt one whose failures only the application's
// last line sees.
template <class Base>
class Throwing : public Base {
 public:
  bool fail = true;
  int handled = 0;

 protected:
  void keyPressEvent(QKeyEvent*) override { Handle("key press"); }
  void mousePressEvent(QMouseEvent*) override { Handle("mouse press"); }
  void timerEvent(QTimerEvent* event) override {
    this->killTimer(event->timerId());
    Handle("timer");
  }

 private:
  void Handle(const char* what) {
    ++handled;
    if (fail) throw std::runtime_error(std::string(what) + " failed");
  }
};

// Collects the failures reported, title and message, while it lives.
struct Reports {
  QStringList list;
  TApplication::Reporter previous = Application->SetReporter(
      [this](const QString& title, const QString& message) { list << title << message; });
  ~Reports() { Application->SetReporter(previous); }
};

// Counts the beeps while it lives.
struct BeepCounter {
  int beeps = 0;
  std::function<void()> previous = toolkit::SetBeep([this] { ++beeps; });
  ~BeepCounter() { toolkit::SetBeep(previous); }
};

// What Qt's accessibility bridge does while a screen reader runs: it takes
// each key the window system gives and posts a copy of it when the reader
// has answered; here the answer comes after the given waits.
class ScreenReaderDelay : public QObject {
 public:
  ScreenReaderDelay(int press_wait, int release_wait) : waits_{press_wait, release_wait} {
    qApp->installEventFilter(this);
  }
  ~ScreenReaderDelay() override { qApp->removeEventFilter(this); }

  int posted = 0;

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    const bool press = event->type() == QEvent::KeyPress;
    if (!event->spontaneous() || (!press && event->type() != QEvent::KeyRelease)) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* copy = new QKeyEvent(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                               key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                               key->isAutoRepeat(), key->count());
    QPointer<QObject> to(target);
    QTimer::singleShot(waits_[press ? 0 : 1], this, [this, to, copy] {
      if (to)
        QCoreApplication::postEvent(to, copy);
      else
        delete copy;
      ++posted;
    });
    return true;
  }

 private:
  int waits_[2];
};

void Commit(QWidget* box, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QCoreApplication::sendEvent(box, &event);
}

// `text` brought into `box` at its cursor the way `way` names: typed,
// committed by an input method, pasted by keys or from the context menu,
// or dropped.
void Arrive(TEdit* box, const QString& way, const QString& text) {
  if (way == "type") {
    for (const QString& one : {text.left(1), text.mid(1)}) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, one);
      QApplication::sendEvent(box, &press);
    }
  } else if (way == "commit") {
    Commit(box, text);
  } else if (way == "paste" || way == "menu") {
    QGuiApplication::clipboard()->setText(text);
    if (way == "paste") {
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
      return;
    }
    QContextMenuEvent open(QContextMenuEvent::Keyboard, QPoint(5, 5),
                           box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &open);
    QMenu* menu = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) menu = m;
    QVERIFY(menu);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
      if (action->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste")))
        paste = action;
    QVERIFY(paste);
    paste->trigger();
    menu->close();
  } else {
    QMimeData data;
    data.setText(text);
    const QPointF at(box->width() - 2, box->height() / 2);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
    QVERIFY(drop.isAccepted());
  }
}

// The text events a reader is sent: "update 4 DEF>X", "insert 3 D".
QStringList g_text_events;

void HearText(QAccessibleEvent* event) {
  switch (event->type()) {
    case QAccessible::TextUpdated: {
      const auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
      g_text_events << QString("update %1 %2>%3")
                           .arg(e->changePosition())
                           .arg(e->textRemoved(), e->textInserted());
      break;
    }
    case QAccessible::TextInserted: {
      const auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
      g_text_events << QString("insert %1 %2").arg(e->changePosition()).arg(e->textInserted());
      break;
    }
    case QAccessible::TextRemoved: {
      const auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
      g_text_events << QString("remove %1 %2").arg(e->changePosition()).arg(e->textRemoved());
      break;
    }
    default:
      break;
  }
}

}  // namespace

class ControlsTest : public QObject {
  Q_OBJECT

 private:
  QWidget window_;
  TEdit* edit_ = nullptr;
  TEdit* second_ = nullptr;

 private slots:
  void initTestCase() {
    edit_ = new TEdit(&window_);
    edit_->setGeometry(0, 0, 100, 21);
    second_ = new TEdit(&window_);
    second_->setGeometry(0, 30, 100, 21);
    for (TEdit* box : {edit_, second_}) box->setMaxLength(int(kLimit));
    window_.show();
    QVERIFY(QTest::qWaitForWindowActive(&window_));
  }

  void textIsEightBit() {
    edit_->WriteText("caf\xE9 \x80 \x81");
    QCOMPARE(edit_->text(), QString::fromUtf8("café € \u0081"));
    edit_->setText(QString::fromUtf8("€uro ♥"));
    QCOMPARE(edit_->Text(), std::string("\x80uro ?"));
  }

  // A text the program writes is told as the part that changed, so that a
  // result written into a full box costs its reader what changed.
  void aWrittenTextIsToldByWhatChanged_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("told");
    QTest::newRow("a piece replaced") << "ABC^DEF^GHI"
                                      << "ABC^X^GHI"
                                      << "update 4 DEF>X";
    QTest::newRow("added at the end") << "ABC"
                                      << "ABCD"
                                      << "insert 3 D";
    QTest::newRow("cut at the end") << "ABCD"
                                    << "AB"
                                    << "remove 2 CD";
    QTest::newRow("cut at the start") << "ABCD"
                                      << "CD"
                                      << "remove 0 AB";
    QTest::newRow("all new") << "abc"
                             << "xyz"
                             << "update 0 abc>xyz";
    QTest::newRow("a letter more in a run") << "aaa"
                                            << "aaaa"
                                            << "insert 3 a";
    QTest::newRow("from empty") << ""
                                << "ABC"
                                << "insert 0 ABC";
    QTest::newRow("to empty") << "ABC"
                              << ""
                              << "remove 0 ABC";
    QTest::newRow("outside Latin-1") << "x\u20ACy"
                                     << "x\u0160y"
                                     << "update 1 \u20AC>\u0160";
    QString full;
    while (full.size() < qsizetype{kLimit}) full += "ABC^";
    QString changed = full;
    changed.replace(qsizetype{kLimit / 2}, 3, "XY");
    QTest::newRow("full box, one piece")
        << full << changed << QString("update %1 ABC>XY").arg(kLimit / 2);
  }
  void aWrittenTextIsToldByWhatChanged() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, told);
    edit_->WriteText(toolkit::ToAnsi(before));
    QAccessible::installUpdateHandler(HearText);
    QVERIFY(ActAsScreenReader());
    g_text_events.clear();
    edit_->WriteText(toolkit::ToAnsi(after));
    ActAsScreenReader(false);
    QAccessible::installUpdateHandler(nullptr);
    QCOMPARE(g_text_events, QStringList{told});
    QCOMPARE(edit_->text(), after);
  }

  void holdsUpToTheLimit() {
    const std::string full(kLimit, 'W');
    edit_->WriteText(full);
    QCOMPARE(edit_->Text(), full);  // no silent cut
  }

  void longerResultThrowsAndKeepsTheText() {
    edit_->WriteText("kept");
    try {
      edit_->WriteText(std::string(kLimit + 1, 'x'));
      QFAIL("no exception");
    } catch (const std::length_error& error) {
      const QString message = error.what();
      const QLocale english(QLocale::English);
      QVERIFY2(message.contains(english.toString(qulonglong{kLimit + 1})), qPrintable(message));
      QVERIFY2(message.contains(english.toString(qulonglong{kLimit})), qPrintable(message));
    }
    QCOMPARE(edit_->Text(), std::string("kept"));
  }

  void editBeyondTheLimitIsRefusedWhole() {
    edit_->WriteText(std::string(kLimit - 2, 'a'));
    edit_->setFocus();
    edit_->end(false);
    QGuiApplication::clipboard()->setText("xyz");
    QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit_->text().size(), qsizetype(kLimit - 2));
    QGuiApplication::clipboard()->setText("xy");
    QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit_->text().size(), qsizetype(kLimit));
    QTest::keyClick(edit_, 'z');
    QCOMPARE(edit_->text().size(), qsizetype(kLimit));
    QVERIFY(edit_->text().endsWith("axy"));
    // A selection that the paste replaces leaves room for it.
    edit_->setSelection(0, 3);
    QGuiApplication::clipboard()->setText("123");
    QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(edit_->text().startsWith("123a"));
  }

  void keyboardFocusSelectsEverythingAndAClickDoesNot() {
    edit_->WriteText("first");
    second_->WriteText("second");
    edit_->setFocus(Qt::OtherFocusReason);
    edit_->deselect();
    QTest::keyClick(edit_, Qt::Key_Tab);
    QVERIFY(second_->hasFocus());
    QCOMPARE(second_->selectedText(), QString("second"));
    QTest::keyClick(second_, Qt::Key_Backtab);
    QCOMPARE(edit_->selectedText(), QString("first"));
    QTest::mouseClick(second_, Qt::LeftButton, {}, QPoint(5, 10));
    QVERIFY(second_->hasFocus());
    QVERIFY(!second_->hasSelectedText());
  }

  // The window deactivated and activated again: the box that had the focus
  // gets it back with its selection and cursor as they were; entering it by
  // keyboard still selects everything.
  void reactivationKeepsTheSelection_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");  // 0: no selection, the cursor at start
    QTest::newRow("part selected") << 1 << 3;
    QTest::newRow("cursor only") << 4 << 0;
    QTest::newRow("all selected") << 0 << 6;
  }
  void reactivationKeepsTheSelection() {
    QFETCH(int, start);
    QFETCH(int, length);
    edit_->WriteText("abcdef");
    edit_->setFocus(Qt::MouseFocusReason);
    if (length)
      edit_->setSelection(start, length);
    else
      edit_->setCursorPosition(start);
    const QString selected = edit_->selectedText();
    const int cursor = edit_->cursorPosition();

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!edit_->hasFocus());
    window_.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window_));
    QVERIFY(edit_->hasFocus());
    QCOMPARE(edit_->selectedText(), selected);
    QCOMPARE(edit_->cursorPosition(), cursor);

    QTest::keyClick(edit_, Qt::Key_Tab);
    QTest::keyClick(second_, Qt::Key_Backtab);
    QCOMPARE(edit_->selectedText(), QString("abcdef"));
  }

  // What an input method commits meets the same rules as typing: the code
  // page, and the limit, refused whole with a beep.
  void inputMethodCommitKeepsTheRules_data() {
    QTest::addColumn<int>("filled");  // characters in the box before
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("tail");  // how the box ends after
    QTest::addColumn<int>("beeps");
    const int full = int(kLimit);
    QTest::newRow("code page letter") << 3 << QString("\u00e9") << QString("aaa\u00e9") << 0;
    QTest::newRow("outside the code page") << 3 << QString("\u4e2d") << QString("aaa?") << 0;
    QTest::newRow("fills the box") << full - 2 << QString("xy") << QString("axy") << 0;
    QTest::newRow("into a full box") << full << QString("x") << QString("aaa") << 1;
    QTest::newRow("past the limit") << full - 1 << QString("xy") << QString("aaa") << 1;
  }
  void inputMethodCommitKeepsTheRules() {
    QFETCH(int, filled);
    QFETCH(QString, commit);
    QFETCH(QString, tail);
    QFETCH(int, beeps);
    edit_->WriteText(std::string(std::size_t(filled), 'a'));
    edit_->setFocus();
    edit_->end(false);
    BeepCounter counter;
    Commit(edit_, commit);
    QVERIFY2(edit_->text().endsWith(tail), qPrintable(edit_->text().right(8)));
    QVERIFY(edit_->text().size() <= qsizetype(kLimit));
    QCOMPARE(counter.beeps, beeps);
  }

  // A character outside the code page turns into '?' within the edit that
  // brought it: Ctrl+Z undoes the two together, as it undoes the same edit
  // with a character of the code page, and the box keeps its history.
  void anEditOutsideTheCodePageIsOneUndoStep_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("undone");  // the text after one Ctrl+Z
    QTest::newRow("typed") << "type"
                           << "abc";
    QTest::newRow("input method") << "commit"
                                  << "abc";
    QTest::newRow("pasted by keys") << "paste"
                                    << "abcxyz";
    QTest::newRow("pasted from the menu") << "menu"
                                          << "abcxyz";
    QTest::newRow("dropped at the cursor") << "drop"
                                           << "abcxyz";
  }
  void anEditOutsideTheCodePageIsOneUndoStep() {
    QFETCH(QString, way);
    QFETCH(QString, undone);
    for (const QString& arriving : {QString("\u00e9\u00e9"), QString("\u4e2d\U0001F600")}) {
      edit_->WriteText("abc");
      edit_->setFocus();
      edit_->end(false);
      QTest::keyClicks(edit_, "xyz");
      Arrive(edit_, way, arriving);
      QString held = arriving;
      int cursor = 0;
      toolkit::HoldInCodePage(held, cursor);
      QCOMPARE(edit_->text(), "abcxyz" + held);
      QVERIFY(edit_->isUndoAvailable());
      QTest::keyClick(edit_, Qt::Key_Z, Qt::ControlModifier);
      QCOMPARE(edit_->text(), undone);
      QTest::keyClick(edit_, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
      QCOMPARE(edit_->text(), "abcxyz" + held);
    }
  }

  // Ctrl+Z takes back what a user thinks of as one edit: a word typed with
  // the spaces after it, a run of deletions, a paste.
  void undoGoesByWhatTheUserDid_data() {
    QTest::addColumn<QStringList>("keys");    // typed text, or <BS>, <DEL>, <LEFT>, <PASTE>
    QTest::addColumn<QStringList>("undone");  // the text after each Ctrl+Z, first to last
    QTest::newRow("words") << QStringList{"one two  three"} << QStringList{"one two  ", "one ", ""};
    QTest::newRow("backspaces") << QStringList{"abc", "<BS>", "<BS>"} << QStringList{"abc", ""};
    QTest::newRow("deletes") << QStringList{"abcd", "<LEFT>", "<LEFT>", "<LEFT>", "<DEL>", "<DEL>"}
                             << QStringList{"abcd", ""};
    QTest::newRow("a paste in the middle of a word")
        << QStringList{"ab", "<PASTE>", "cd"} << QStringList{"abP", "ab", ""};
    QTest::newRow("a move ends the step")
        << QStringList{"ab", "<LEFT>", "x"} << QStringList{"ab", ""};
  }
  void undoGoesByWhatTheUserDid() {
    QFETCH(QStringList, keys);
    QFETCH(QStringList, undone);
    edit_->WriteText("");
    edit_->setFocus();
    QGuiApplication::clipboard()->setText("P");
    for (const QString& key : keys) {
      if (key == "<BS>")
        QTest::keyClick(edit_, Qt::Key_Backspace);
      else if (key == "<DEL>")
        QTest::keyClick(edit_, Qt::Key_Delete);
      else if (key == "<LEFT>")
        QTest::keyClick(edit_, Qt::Key_Left);
      else if (key == "<PASTE>")
        QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
      else
        QTest::keyClicks(edit_, key);
    }
    const QString done = edit_->text();
    for (const QString& text : undone) {
      QVERIFY(edit_->isUndoAvailable());
      QTest::keyClick(edit_, Qt::Key_Z, Qt::ControlModifier);
      QCOMPARE(edit_->text(), text);
    }
    QVERIFY(!edit_->isUndoAvailable());
    for (int i = 0; i < undone.size(); ++i)
      QTest::keyClick(edit_, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(edit_->text(), done);
  }

  // Each step holds the text it took out and put in, and the oldest go
  // once they add up to a few full boxes: many full-box pastes neither
  // grow without end nor lose the latest steps.
  void undoOfFullBoxPastesStaysBounded() {
    const QString a(qsizetype(kLimit), 'a'), b(qsizetype(kLimit), 'b');
    edit_->WriteText("");
    edit_->setFocus();
    for (int i = 0; i < 60; ++i) {
      QGuiApplication::clipboard()->setText(i % 2 ? b : a);
      edit_->selectAll();
      QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(edit_->text().front(), QChar(u'b'));
    int steps = 0;
    while (edit_->isUndoAvailable() && steps < 100) {
      edit_->undo();
      ++steps;
      QCOMPARE(edit_->text().front(), QChar(steps % 2 ? u'a' : u'b'));
    }
    QVERIFY2(steps >= 8 && steps < 60, qPrintable(QString::number(steps)));
  }

  // Each refusal beeps once, and an accepted edit not at all.
  void refusedEditBeeps_data() {
    QTest::addColumn<int>("filled");
    QTest::addColumn<QString>("paste");  // empty: type 'z' instead
    QTest::addColumn<int>("beeps");
    const int full = int(kLimit);
    QTest::newRow("typed with room") << 3 << QString() << 0;
    QTest::newRow("typed into a full box") << full << QString() << 1;
    QTest::newRow("pasted with room") << full - 3 << QString("xyz") << 0;
    QTest::newRow("pasted past the limit") << full - 2 << QString("xyz") << 1;
  }
  void refusedEditBeeps() {
    QFETCH(int, filled);
    QFETCH(QString, paste);
    QFETCH(int, beeps);
    edit_->WriteText(std::string(std::size_t(filled), 'a'));
    edit_->setFocus();
    edit_->end(false);
    BeepCounter counter;
    if (paste.isEmpty()) {
      QTest::keyClick(edit_, 'z');
    } else {
      QGuiApplication::clipboard()->setText(paste);
      QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(counter.beeps, beeps);
  }

  // Space and the main Enter press; keypad Enter, a screen reader's key
  // (Orca's where-am-I), does not.
  void focusedButtonTakesSpaceAndEnter() {
    TBitBtn button;
    button.setText("Go");
    QSignalSpy clicks(&button, &TBitBtn::clicked);
    QTest::keyClick(&button, Qt::Key_Space);
    QTest::keyClick(&button, Qt::Key_Return);
    QCOMPARE(clicks.count(), 2);
    QTest::keyClick(&button, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(&button, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(&button, Qt::Key_A);
    QCOMPARE(clicks.count(), 2);
  }

  // While a screen reader runs, Qt offers it each key and posts a copy once
  // it declines or Qt's wait (100 ms) runs out: a key that came late may be
  // the reader's own, and presses nothing.
  void aKeyTheScreenReaderHeldTooLongPressesNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("pressWait");    // ms before the copy of the press comes
    QTest::addColumn<int>("releaseWait");  // and of the release
    QTest::addColumn<int>("clicks");
    QTest::newRow("Enter declined at once") << int(Qt::Key_Return) << 5 << 5 << 1;
    QTest::newRow("Space declined at once") << int(Qt::Key_Space) << 5 << 5 << 1;
    QTest::newRow("Enter after the wait") << int(Qt::Key_Return) << 150 << 150 << 0;
    QTest::newRow("Space after the wait") << int(Qt::Key_Space) << 150 << 150 << 0;
    QTest::newRow("Space let go after the wait") << int(Qt::Key_Space) << 5 << 150 << 0;
  }
  void aKeyTheScreenReaderHeldTooLongPressesNothing() {
    QFETCH(int, key);
    QFETCH(int, pressWait);
    QFETCH(int, releaseWait);
    QFETCH(int, clicks);
    TBitBtn button;
    button.setText("Go");
    QSignalSpy clicked(&button, &TBitBtn::clicked);
    ScreenReaderDelay reader(pressWait, releaseWait);
    QTest::keyClick(&button, Qt::Key(key));
    QTRY_COMPARE(reader.posted, 2);
    QTest::qWait(20);
    QCOMPARE(clicked.count(), clicks);
    QVERIFY(!button.isDown());
  }

  // A window is a frame named by its caption for a screen reader's title
  // command, not a plain widget's filler.
  void formIsAFrameNamedByItsCaption() {
    TForm form;
    form.setWindowTitle("Form1");
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&form);
    QVERIFY(frame);
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), QString("Form1"));
  }

  void failureIsReportedAndTheTargetKept_data() {
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("words");
    QTest::newRow("too long for a box")
        << int(Failing::Fault::Length) << QLocale(QLocale::English).toString(qulonglong(kLimit));
    QTest::newRow("out of memory") << int(Failing::Fault::Memory) << QString("memory");
  }
  void failureIsReportedAndTheTargetKept() {
    QFETCH(int, fault);
    QFETCH(QString, words);
    Reports caught;
    const QStringList& reports = caught.list;
    Failing form;
    form.target.WriteText("before");
    form.fault = Failing::Fault(fault);
    QTest::mouseClick(&form.button, Qt::LeftButton);
    QCOMPARE(form.target.Text(), std::string("before"));
    QCOMPARE(reports.size(), 2);
    QCOMPARE(reports[0], QCoreApplication::applicationName());  // the title
    QVERIFY2(reports[1].contains(words, Qt::CaseInsensitive), qPrintable(reports[1]));
    // The window goes on: the next press works.
    form.fault = Failing::Fault::None;
    QTest::mouseClick(&form.button, Qt::LeftButton);
    QCOMPARE(form.target.Text(), std::string("written"));
    QCOMPARE(form.last_sender, &form.button);
    QCOMPARE(reports.size(), 2);
  }

  // A failure thrown by any event handler, not only a bound one, is reported
  // under the application's title and the program goes on delivering events.
  // A toolkit window reports it before it unwinds through Qt; for a plain Qt
  // object the application does, and only a timer is tried there: a mouse
  // event's copies inside Qt would leak on the way out.
  void failureInAnyHandlerIsReported_data() {
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("toolkit");
    QTest::newRow("key press") << QString("key press") << true;
    QTest::newRow("mouse press") << QString("mouse press") << true;
    QTest::newRow("timer") << QString("timer") << true;
    QTest::newRow("timer, plain Qt object") << QString("timer") << false;
  }
  void failureInAnyHandlerIsReported() {
    QFETCH(QString, event);
    QFETCH(bool, toolkit);
    Reports caught;
    const QStringList& reports = caught.list;
    Throwing<TForm> form;
    Throwing<QWidget> plain;
    QWidget& control = toolkit ? static_cast<QWidget&>(form) : plain;
    bool& fail = toolkit ? form.fail : plain.fail;
    int& handled = toolkit ? form.handled : plain.handled;
    control.resize(40, 20);
    control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&control));
    auto deliver = [&] {
      if (event == "key press") QTest::keyClick(&control, Qt::Key_A);
      if (event == "mouse press") QTest::mouseClick(&control, Qt::LeftButton);
      if (event == "timer") {
        control.startTimer(0);
        QTRY_VERIFY(handled > 0);
      }
    };
    deliver();
    QCOMPARE(reports, QStringList({QCoreApplication::applicationName(), event + " failed"}));
    // The next event of the same kind is delivered and handled.
    fail = false;
    handled = 0;
    deliver();
    QVERIFY(handled >= 1);  // a second click may also come as a double click
    QCOMPARE(reports.size(), 2);
  }
};

TOOLKIT_TEST_MAIN(ControlsTest)
#include "ControlsTest.moc"
