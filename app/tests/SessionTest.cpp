// A long random session in the window, and every command at extreme values:
// each command may change its target box only, no handler may take a second,
// and the window must live to the end.
#include <sys/resource.h>
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QToolButton>

#include "FormFixture.h"

namespace {

using Snapshot = QStringList;

// Which boxes a button's command may write: the subject for the two
// "$Piece (set)" buttons.
TEdit* TargetOf(TForm1* form, QAbstractButton* button) {
  // The set buttons read their value from Output, so a press of one must leave Output as it was,
  // just as the other buttons must leave Input.
  return button == form->BitBtn4 || button == form->BitBtn10 ? form->Input : form->Output;
}

// Linux gives ru_maxrss in KiB, hence the division. It is the peak of the whole process and never
// falls, so it also covers tests that ran earlier in this program.
long PeakMemoryMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

}  // namespace

class SessionTest : public FormFixture {
  Q_OBJECT

  QList<TEdit*> boxes_;
  // Every command button. The extreme-value test uses the index one past its end for the step of
  // SpinEdit9.
  QList<QAbstractButton*> buttons_;

  // The texts stand in the order of boxes_, so two snapshots can be compared index by index.
  Snapshot Take() const {
    Snapshot texts;
    for (TEdit* box : boxes_) texts << box->text();
    return texts;
  }

  // Fails unless every box but those in `allowed` holds what it held before.
  void OnlyChanged(const Snapshot& before, const QList<TEdit*>& allowed, const QString& event) {
    const Snapshot after = Take();
    for (int i = 0; i < boxes_.size(); ++i) {
      // A null entry in the list matches no box and so allows nothing.
      if (allowed.contains(boxes_[i])) continue;
      // A failed QVERIFY2 returns from this function only, so callers must ask currentTestFailed()
      // before they go on.
      QVERIFY2(before[i] == after[i],
               qPrintable(QString("%1 changed %2").arg(event, boxes_[i]->objectName())));
    }
  }

  // Spin boxes are TEdits too, so one search finds both kinds. It takes direct children only, to
  // keep out edit boxes nested in other controls. The counts fail the test if a control is added
  // without a thought for the session.
  void FindControls() {
    boxes_ = form->findChildren<TEdit*>(Qt::FindDirectChildrenOnly);
    // The same test object serves both tests and the loop below appends, so a second call would
    // list each button twice.
    buttons_.clear();
    for (TBitBtn* button : form->findChildren<TBitBtn*>()) buttons_ << button;
    QCOMPARE(boxes_.size(), 21);  // 10 edit boxes and 11 spin boxes
    QCOMPARE(buttons_.size(), 12);
  }

 private slots:
  void randomSession() {
    FindControls();
    QList<TSpinEdit*> spins = form->findChildren<TSpinEdit*>();
    const QString seed_text =
        QProcessEnvironment::systemEnvironment().value("MUMPSEX_SESSION_SEED");
    const quint32 seed = seed_text.isEmpty() ? 20261222u : seed_text.toUInt();
    const int events = 20000;
    qInfo("session seed %u (set MUMPSEX_SESSION_SEED to replay), %d events", seed, events);
    QRandomGenerator random(seed);
    auto pick = [&](int n) { return int(random.bounded(n)); };

    const QStringList numbers = {
        "0",         "1",          "-1",          "2",           "3",           "9",
        "10",        "2147483647", "-2147483647", "-2147483648", "99999999999", "$FFFFFFFF",
        "$7fffffff", "$10",        " 5",          "5 ",          "abc",         "",
        "-",         "1.5",        "+7",          "1048576",     "1100000"};
    const QStringList texts = {"^",
                               "",
                               "ABC^DEF^GHI",
                               "a b  c ",
                               "::",
                               "€uro^é",
                               "\u4E2D^\U0001F600",
                               "ABC",
                               "123",
                               "^^^",
                               "x",
                               QString(300, '^'),
                               "A^B^C^D^E"};
    QElapsedTimer clock;
    qint64 slowest = 0;
    int reported = 0;
    int commands = 0;
    TEdit* huge_box = nullptr;
    int huge_left = 0;

    for (int event = 0; event < events; ++event) {
      const Snapshot before = Take();
      const int failures_before = reports.size();
      QList<TEdit*> allowed;
      QString what;
      bool timed = true;
      clock.start();
      const int kind = pick(100);
      if (huge_box && --huge_left == 0) {  // huge texts are put back soon, to keep the run short
        what = "shrink " + huge_box->objectName();
        huge_box->setText(texts[pick(texts.size())]);
        allowed = {huge_box};
        if (huge_box == PiecesSetLast()) allowed << form->Output;
        huge_box = nullptr;
      } else if (kind < 30) {
        QAbstractButton* button = buttons_[pick(buttons_.size())];
        what = "click " + button->objectName();
        ++commands;
        if (pick(10) == 0) {
          button->setFocus();
          QTest::keyClick(button, pick(2) ? Qt::Key_Space : Qt::Key_Return);
        } else {
          Click(button);
        }
        allowed = {TargetOf(form, button)};
      } else if (kind < 42) {
        TSpinEdit* spin = spins[pick(spins.size())];
        QToolButton* arrow = pick(2) ? spin->UpButton() : spin->DownButton();
        what = "arrow " + spin->objectName();
        if (pick(1000) == 0) {  // a real hold, past the repeat delay
          timed = false;
          QTest::mousePress(arrow, Qt::LeftButton);
          QTest::qWait(400 + pick(300));
          QTest::mouseRelease(arrow, Qt::LeftButton);
        } else {
          QTest::mouseClick(arrow, Qt::LeftButton);
        }
        allowed = {spin};
        if (spin == PiecesSetLast()) allowed << form->Output;
        commands += spin == PiecesSetLast();
      } else if (kind < 54) {
        TSpinEdit* spin = spins[pick(spins.size())];
        what = "key " + spin->objectName();
        spin->setFocus();
        QTest::keyClick(spin, pick(2) ? Qt::Key_Up : Qt::Key_Down);
        allowed = {spin};
        if (spin == PiecesSetLast()) allowed << form->Output;
      } else if (kind < 70) {
        TEdit* box = boxes_[pick(boxes_.size())];
        what = "type into " + box->objectName();
        box->setFocus();
        if (pick(3) == 0) QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        const QString keys = qobject_cast<TSpinEdit*>(box) ? numbers[pick(numbers.size())]
                                                           : texts[pick(texts.size())];
        for (const QChar ch : keys) {
          if (ch.unicode() >= 0x20 && ch.unicode() < 0x7F) {
            QTest::keyClick(box, char(ch.unicode()));
          } else {  // a key that types a character outside ASCII
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
          }
        }
        if (pick(8) == 0) QTest::keyClick(box, Qt::Key_Backspace);
        allowed = {box};
        if (box == PiecesSetLast()) allowed << form->Output;
      } else if (kind < 88) {
        TEdit* box = boxes_[pick(boxes_.size())];
        what = "paste into " + box->objectName();
        QString text = pick(2) ? numbers[pick(numbers.size())] : texts[pick(texts.size())];
        if (pick(400) == 0) {
          // Near the box limit, or just over it (refused whole).
          text = QString(int(TForm1::BoxLimit) - pick(3) + pick(3), "^a "[pick(3)]);
          huge_box = box;
          huge_left = 4;
        }
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        allowed = {box};
        if (box == PiecesSetLast()) allowed << form->Output;
      } else {
        what = "tab";
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, pick(4) ? Qt::Key_Tab : Qt::Key_Backtab);
      }
      if (timed) slowest = std::max(slowest, clock.elapsed());
      QVERIFY2(!timed || clock.elapsed() < 1000,
               qPrintable(
                   QString("event %1, %2, took %3 ms").arg(event).arg(what).arg(clock.elapsed())));
      OnlyChanged(before, allowed, QString("event %1 (%2)").arg(event).arg(what));
      if (QTest::currentTestFailed()) return;
      // A reported failure leaves the target as it was.
      if (reports.size() > failures_before) {
        ++reported;
        OnlyChanged(before, {}, QString("failed event %1 (%2)").arg(event).arg(what));
        if (QTest::currentTestFailed()) return;
      }
    }
    QVERIFY(form->isVisible());
    qInfo("%d events, %d commands, %d failures reported, slowest event %lld ms, peak %ld MiB",
          events, commands, reported, slowest, PeakMemoryMiB());
  }

  void everyCommandAtExtremeValues() {
    FindControls();
    const QStringList values = {"-2147483647", "-1", "0", "1", "2147483647", "abc", "$FFFFFFFF"};
    const QString subject = form->Input->text();
    const QStringList inputs = {"", subject, QString(int(TForm1::BoxLimit), '^')};
    QElapsedTimer clock;
    for (const QString& input : inputs) {
      for (const QString& value : values) {
        for (int command = 0; command <= buttons_.size(); ++command) {
          for (TSpinEdit* spin : form->findChildren<TSpinEdit*>()) spin->setText(value);
          form->Input->setText(input);
          form->Output->setText("value");
          const Snapshot before = Take();
          const int failures_before = reports.size();
          clock.start();
          TEdit* target;
          QString what;
          if (command == buttons_.size()) {  // the change of SpinEdit9
            what = "SpinEdit9 change";
            QTest::keyClick(PiecesSetLast(), Qt::Key_Up);
            target = form->Output;
          } else {
            what = buttons_[command]->objectName();
            Click(buttons_[command]);
            target = TargetOf(form, buttons_[command]);
          }
          const QString event =
              QString("%1 at %2 on %3 characters").arg(what, value).arg(input.size());
          QVERIFY2(clock.elapsed() < 1000, qPrintable(event + " was slow"));
          if (reports.size() > failures_before) target = nullptr;  // the failure path keeps it
          OnlyChanged(before, {target, PiecesSetLast()}, event);
          if (QTest::currentTestFailed()) return;
        }
      }
    }
    // Nothing ran away with memory: the largest result is a box's worth.
    QVERIFY2(PeakMemoryMiB() < 1024, qPrintable(QString("peak %1 MiB").arg(PeakMemoryMiB())));
  }
};

TOOLKIT_TEST_MAIN(SessionTest)
#include "SessionTest.moc"
