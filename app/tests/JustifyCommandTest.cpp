#include "FormFixture.h"

class JustifyCommandTest : public FormFixture {
  Q_OBJECT

  QString Justify(QWidget* button, TSpinEdit* width, const QString& value) {
    // The width must be in its box before the button is pressed, as the command reads it at that
    // moment.
    Put(width, value);
    return Show(button);
  }

 private slots:
  void startValuesGiveNothing() {
    QCOMPARE(Show(JustifyL()), QString());
    QCOMPARE(Show(JustifyR()), QString());
  }

  // Width 40 puts 40 - 34 = 6 spaces in front. The exact width returns the text as it is, and one
  // less returns nothing.
  void leftPadsToTheWidth() {
    QCOMPARE(Justify(JustifyL(), JustifyLWidth(), "40"), QString(6, ' ') + kSubject);
    QCOMPARE(Justify(JustifyL(), JustifyLWidth(), "35"), " " + kSubject);
    QCOMPARE(Justify(JustifyL(), JustifyLWidth(), "34"), kSubject);
    QCOMPARE(Justify(JustifyL(), JustifyLWidth(), "33"), QString());
    QCOMPARE(form->Input->text(), kSubject);
  }

  // Not the mirror of the left row: here the exact width 34 gives nothing, and 33 gives the text
  // with a space in front.
  void rightPadsToTheWidth() {
    QCOMPARE(Justify(JustifyR(), JustifyRWidth(), "40"), kSubject + QString(6, ' '));
    QCOMPARE(Justify(JustifyR(), JustifyRWidth(), "35"), kSubject + " ");
    QCOMPARE(Justify(JustifyR(), JustifyRWidth(), "34"), QString());
    QCOMPARE(Justify(JustifyR(), JustifyRWidth(), "33"), " " + kSubject);
    QCOMPARE(Justify(JustifyR(), JustifyRWidth(), "0"), QString());
  }

  void spacesInTheText() {
    Put(form->Input, "A B");
    // The space inside the text counts in this row: two spaces are added, not the three that the
    // left row adds for the same width.
    QCOMPARE(Justify(JustifyR(), JustifyRWidth(), "6"), QString("A B  "));
    QCOMPARE(Justify(JustifyL(), JustifyLWidth(), "6"), QString("   A B"));
  }

  void widthOverTheBoxLimitIsReportedAndOutputKept() {
    const QString over = QString::number(TForm1::BoxLimit + 1);
    for (auto [button, width] :
         {std::pair{JustifyL(), JustifyLWidth()}, {JustifyR(), JustifyRWidth()}}) {
      reports.clear();
      Put(width, over);
      form->Output->setText("kept");
      Click(button);
      QCOMPARE(form->Output->text(), QString("kept"));
      QCOMPARE(reports.size(), 2);
      QVERIFY2(reports[1].contains(English(TForm1::BoxLimit)), qPrintable(reports[1]));
    }
    // Far past it, refused at once, before anything is built.
    reports.clear();
    Put(JustifyLWidth(), "2147483647");
    Click(JustifyL());
    QCOMPARE(form->Output->text(), QString("kept"));
    QCOMPARE(reports.size(), 2);
    QVERIFY2(reports[1].contains("limit of " + English(TForm1::BoxLimit)), qPrintable(reports[1]));
    // And the window goes on.
    QCOMPARE(Justify(JustifyL(), JustifyLWidth(), "36"), "  " + kSubject);
  }
};

TOOLKIT_TEST_MAIN(JustifyCommandTest)
#include "JustifyCommandTest.moc"
