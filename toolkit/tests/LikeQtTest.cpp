// The box beside a real QLineEdit, each in a window of its own, given the
// same keys, text and focus: what each then holds, where its cursor is, what
// it has selected and what it put in X11's primary selection must agree.
// The rows where the box keeps a behaviour of its own say so. The primary
// selection exists on X11 only: the offscreen run checks the rest, the run
// under Xvfb that too.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "TEdit.h"
#include "TestMain.h"

namespace {

// What a box shows after the steps: its text, cursor, selection, and the
// primary selection.
struct State {
  QString text, selected, primary;
  int cursor = 0;
  bool operator==(const State&) const = default;
};

QString Shown(const State& s) {
  return QStringLiteral("text \"%1\", cursor %2, selected \"%3\", primary \"%4\"")
      .arg(s.text)
      .arg(s.cursor)
      .arg(s.selected, s.primary);
}

template <class Box>
struct Window {
  QWidget window;
  Box* box = new Box;
  Box* other = new Box;  // somewhere for the focus to come from

  Window() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(box);
    layout->addWidget(other);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) qFatal("the window does not become active");
  }

  State Look() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    return {box->text(), box->selectedText(),
            clipboard->supportsSelection() ? clipboard->text(QClipboard::Selection) : QString(),
            box->cursorPosition()};
  }
};

void ClearPrimary() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard->supportsSelection()) clipboard->setText(QString(), QClipboard::Selection);
}

template <class Box>
State Keys(const QString& text, int cursor, const QStringList& keys) {
  Window<Box> w;
  w.box->setText(text);
  w.box->setFocus(Qt::MouseFocusReason);
  w.box->setCursorPosition(cursor);
  ClearPrimary();
  for (const QString& key : keys) QTest::keySequence(w.box, QKeySequence::fromString(key));
  return w.Look();
}

}  // namespace

class LikeQtTest : public QObject {
  Q_OBJECT

 private slots:
  // Keys, from a cursor: each a key sequence as Qt writes one.
  void keysAsQtDoes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QStringList>("keys");
    const QString s = "alpha beta gamma";
    QTest::newRow("Shift+Right three times")
        << s << 0 << QStringList{"Shift+Right", "Shift+Right", "Shift+Right"};
    QTest::newRow("Ctrl+Shift+Right") << s << 0 << QStringList{"Ctrl+Shift+Right"};
    QTest::newRow("Ctrl+Shift+Left from the end") << s << 16 << QStringList{"Ctrl+Shift+Left"};
    QTest::newRow("Shift+End") << s << 6 << QStringList{"Shift+End"};
    QTest::newRow("Shift+Home") << s << 10 << QStringList{"Shift+Home"};
    QTest::newRow("Ctrl+A") << s << 3 << QStringList{"Ctrl+A"};
    QTest::newRow("a selection undone by Left") << s << 2 << QStringList{"Shift+Right", "Left"};
    QTest::newRow("typing over a selection") << s << 0 << QStringList{"Shift+Right", "x"};
    QTest::newRow("Ctrl+Backspace in a word") << s << 8 << QStringList{"Ctrl+Backspace"};
    QTest::newRow("Ctrl+Backspace with a selection")
        << s << 9 << QStringList{"Shift+Left", "Shift+Left", "Ctrl+Backspace"};
    QTest::newRow("Ctrl+Backspace at the start") << s << 0 << QStringList{"Ctrl+Backspace"};
    QTest::newRow("Ctrl+Delete in a word") << s << 7 << QStringList{"Ctrl+Del"};
    QTest::newRow("Ctrl+Delete with a selection")
        << s << 7 << QStringList{"Shift+Right", "Shift+Right", "Ctrl+Del"};
    QTest::newRow("Ctrl+Delete at the end") << s << 16 << QStringList{"Ctrl+Del"};
    QTest::newRow("Ctrl+K") << s << 6 << QStringList{"Ctrl+K"};
    QTest::newRow("Ctrl+U") << s << 6 << QStringList{"Ctrl+U"};
    QTest::newRow("Ctrl+Z after Ctrl+K") << s << 6 << QStringList{"Ctrl+K", "Ctrl+Z"};
  }
  void keysAsQtDoes() {
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QStringList, keys);
    const State qt = Keys<QLineEdit>(text, cursor, keys);
    const State ours = Keys<TEdit>(text, cursor, keys);
    QVERIFY2(ours == qt, qPrintable("ours: " + Shown(ours) + "\nQt's: " + Shown(qt)));
  }

  // What one Ctrl+Z takes back, in each box, as the README says: Qt's takes
  // back all that was typed since the cursor last moved, and a run of
  // deletions; ours a typed word, a run of deletions or a paste.
  void undoStepsAsTheReadmeSays_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("backspaces");
    QTest::addColumn<QString>("qtUndone");
    QTest::addColumn<QString>("oursUndone");
    QTest::newRow("two words typed") << ""
                                     << "hello world" << 0 << ""
                                     << "hello ";
    QTest::newRow("three backspaces") << "alpha beta"
                                      << "" << 3 << "alpha beta"
                                      << "alpha beta";
    QTest::newRow("a word typed, then backspaces") << "alpha"
                                                   << " beta" << 2 << "alpha beta"
                                                   << "alpha beta";
  }
  void undoStepsAsTheReadmeSays() {
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(int, backspaces);
    QFETCH(QString, qtUndone);
    QFETCH(QString, oursUndone);
    auto undone = [&](auto& w) {
      w.box->setText(text);
      w.box->setFocus(Qt::MouseFocusReason);
      w.box->end(false);
      QTest::keyClicks(w.box, typed);
      for (int i = 0; i < backspaces; ++i) QTest::keyClick(w.box, Qt::Key_Backspace);
      QTest::keySequence(w.box, QKeySequence::Undo);
      return w.box->text();
    };
    Window<QLineEdit> qt;
    Window<TEdit> ours;
    QCOMPARE(undone(qt), qtUndone);
    QCOMPARE(undone(ours), oursUndone);
  }

  // Focus given for each reason, with the cursor placed first. Qt selects
  // everything on Tab, Backtab and a shortcut; the box does so for every
  // reason but a click (and a popup closing), as the program asks: the
  // window's first focus and the program's setFocus() select too.
  void focusAsQtDoes_data() {
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("selectsAll");  // the box
    QTest::addColumn<bool>("asQt");
    QTest::newRow("Tab") << int(Qt::TabFocusReason) << true << true;
    QTest::newRow("Backtab") << int(Qt::BacktabFocusReason) << true << true;
    QTest::newRow("shortcut") << int(Qt::ShortcutFocusReason) << true << true;
    QTest::newRow("click") << int(Qt::MouseFocusReason) << false << true;
    QTest::newRow("popup") << int(Qt::PopupFocusReason) << false << true;
    QTest::newRow("setFocus(), kept") << int(Qt::OtherFocusReason) << true << false;
    QTest::newRow("the window's first focus, kept")
        << int(Qt::ActiveWindowFocusReason) << true << false;
  }
  void focusAsQtDoes() {
    QFETCH(int, reason);
    QFETCH(bool, selectsAll);
    QFETCH(bool, asQt);
    const auto enter = [reason](auto& w) {
      // Focus events come only to the active window.
      w.window.activateWindow();
      if (!QTest::qWaitForWindowActive(&w.window)) qFatal("the window does not become active");
      w.box->setText("alpha beta");
      w.box->setCursorPosition(3);
      w.other->setFocus(Qt::MouseFocusReason);
      w.box->setFocus(static_cast<Qt::FocusReason>(reason));
      return w.box->selectedText();
    };
    Window<QLineEdit> qt;
    Window<TEdit> ours;
    const QString theirs = enter(qt), mine = enter(ours);
    QCOMPARE(mine, selectsAll ? QString("alpha beta") : QString());
    QCOMPARE(mine == theirs, asQt);
  }

  // setText of any text, the one held included: the cursor at the end, no
  // history, and textChanged only for a new text.
  void setTextAsQtDoes_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("the text it holds") << QString("alpha bx");
    QTest::newRow("another text") << QString("other");
  }
  void setTextAsQtDoes() {
    QFETCH(QString, text);
    const auto run = [&text](auto& w) {
      w.box->setText("alpha b");
      w.box->setFocus(Qt::MouseFocusReason);
      w.box->setCursorPosition(7);
      QTest::keyClick(w.box, 'x');
      w.box->setCursorPosition(2);
      QSignalSpy changed(w.box, SIGNAL(textChanged(QString)));
      w.box->setText(text);
      return std::tuple(w.box->cursorPosition(), w.box->isUndoAvailable(), changed.count(),
                        w.box->text());
    };
    Window<QLineEdit> qt;
    Window<TEdit> ours;
    QCOMPARE(run(ours), run(qt));
  }
};

TOOLKIT_TEST_MAIN(LikeQtTest)
#include "LikeQtTest.moc"
