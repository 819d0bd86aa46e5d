#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <new>
#include <stdexcept>

#include "TBitBtn.h"
#include "TEdit.h"
#include "TForm.h"
#include "TestMain.h"

namespace {

// A window whose one handler fails in the way it is told to.
class Failing : public TForm {
 public:
  enum class Fault { None, Length, Memory };

  Failing() {
    button.setParent(this);
    target.setParent(this);
    Application->Bind(&button, &TBitBtn::clicked, this, &Failing::Click);
  }

  void Click(QObject* sender) {
    last_sender = sender;
    std::string result = "written";
    if (fault == Fault::Length) target.SetText(std::string(TEdit::MaxLength + 1, 'x'));
    if (fault == Fault::Memory) throw std::bad_alloc();
    target.SetText(result);
  }

  TBitBtn button;
  TEdit target;
  Fault fault = Fault::None;
  QObject* last_sender = nullptr;
};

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
    window_.show();
    QVERIFY(QTest::qWaitForWindowActive(&window_));
  }

  void textIsEightBit() {
    edit_->SetText("caf\xE9 \x80 \x81");
    QCOMPARE(edit_->text(), QString::fromUtf8("café € \u0081"));
    edit_->setText(QString::fromUtf8("€uro ♥"));
    QCOMPARE(edit_->Text(), std::string("\x80uro ?"));
  }

  void holdsUpToTheLimit() {
    const std::string full(TEdit::MaxLength, 'W');
    edit_->SetText(full);
    QCOMPARE(edit_->Text(), full);  // no silent cut
  }

  void longerResultThrowsAndKeepsTheText() {
    edit_->SetText("kept");
    try {
      edit_->SetText(std::string(TEdit::MaxLength + 1, 'x'));
      QFAIL("no exception");
    } catch (const std::length_error& error) {
      const QString message = error.what();
      QVERIFY2(message.contains(QString::number(TEdit::MaxLength + 1)), qPrintable(message));
      QVERIFY2(message.contains(QString::number(TEdit::MaxLength)), qPrintable(message));
    }
    QCOMPARE(edit_->Text(), std::string("kept"));
  }

  void editBeyondTheLimitIsRefusedWhole() {
    edit_->SetText(std::string(TEdit::MaxLength - 2, 'a'));
    edit_->setFocus();
    edit_->end(false);
    QGuiApplication::clipboard()->setText("xyz");
    QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit_->text().size(), qsizetype(TEdit::MaxLength - 2));
    QGuiApplication::clipboard()->setText("xy");
    QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit_->text().size(), qsizetype(TEdit::MaxLength));
    QTest::keyClick(edit_, 'z');
    QCOMPARE(edit_->text().size(), qsizetype(TEdit::MaxLength));
    QVERIFY(edit_->text().endsWith("axy"));
    // A selection that the paste replaces leaves room for it.
    edit_->setSelection(0, 3);
    QGuiApplication::clipboard()->setText("123");
    QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(edit_->text().startsWith("123a"));
  }

  void keyboardFocusSelectsEverythingAndAClickDoesNot() {
    edit_->SetText("first");
    second_->SetText("second");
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

  void focusedButtonTakesSpaceAndEnter() {
    TBitBtn button;
    button.setText("Go");
    QSignalSpy clicks(&button, &TBitBtn::clicked);
    QTest::keyClick(&button, Qt::Key_Space);
    QTest::keyClick(&button, Qt::Key_Return);
    QTest::keyClick(&button, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicks.count(), 3);
    QTest::keyClick(&button, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(&button, Qt::Key_A);
    QCOMPARE(clicks.count(), 3);
  }

  void failureIsReportedAndTheTargetKept_data() {
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("words");
    QTest::newRow("too long for a box")
        << int(Failing::Fault::Length) << QString::number(TEdit::MaxLength);
    QTest::newRow("out of memory") << int(Failing::Fault::Memory) << QString("memory");
  }
  void failureIsReportedAndTheTargetKept() {
    QFETCH(int, fault);
    QFETCH(QString, words);
    QStringList reports;
    const auto previous = Application->SetReporter(
        [&](const QString& title, const QString& message) { reports << title << message; });
    Failing form;
    form.target.SetText("before");
    form.fault = Failing::Fault(fault);
    QTest::mouseClick(&form.button, Qt::LeftButton);
    QCOMPARE(form.target.Text(), std::string("before"));
    QCOMPARE(reports.size(), 2);
    QCOMPARE(reports[0], QString("Mumpsex"));
    QVERIFY2(reports[1].contains(words, Qt::CaseInsensitive), qPrintable(reports[1]));
    // The window goes on: the next press works.
    form.fault = Failing::Fault::None;
    QTest::mouseClick(&form.button, Qt::LeftButton);
    QCOMPARE(form.target.Text(), std::string("written"));
    QCOMPARE(form.last_sender, &form.button);
    QCOMPARE(reports.size(), 2);
    Application->SetReporter(previous);
  }
};

TOOLKIT_TEST_MAIN(ControlsTest)
#include "ControlsTest.moc"
