#include "FormFixture.h"

class JustifyCommandTest : public FormFixture {
  Q_OBJECT

  QString Justify(QWidget* button, TSpinEdit* width, const QString& value) {
    Put(width, value);
    return Show(button);
  }

 private slots:
  void startValuesGiveNothing() {
    QCOMPARE(Show(form->BitBtn6), QString());
    QCOMPARE(Show(form->BitBtn7), QString());
  }

  void leftPadsToTheWidth() {
    QCOMPARE(Justify(form->BitBtn6, form->SpinEdit4, "40"), QString(6, ' ') + kSubject);
    QCOMPARE(Justify(form->BitBtn6, form->SpinEdit4, "35"), " " + kSubject);
    QCOMPARE(Justify(form->BitBtn6, form->SpinEdit4, "34"), kSubject);
    QCOMPARE(Justify(form->BitBtn6, form->SpinEdit4, "33"), QString());
    QCOMPARE(form->Input->text(), kSubject);
  }

  void rightPadsToTheWidth() {
    QCOMPARE(Justify(form->BitBtn7, form->SpinEdit5, "40"), kSubject + QString(6, ' '));
    QCOMPARE(Justify(form->BitBtn7, form->SpinEdit5, "35"), kSubject + " ");
    QCOMPARE(Justify(form->BitBtn7, form->SpinEdit5, "34"), QString());
    QCOMPARE(Justify(form->BitBtn7, form->SpinEdit5, "33"), " " + kSubject);
    QCOMPARE(Justify(form->BitBtn7, form->SpinEdit5, "0"), QString());
  }

  void spacesInTheText() {
    Put(form->Input, "A B");
    QCOMPARE(Justify(form->BitBtn7, form->SpinEdit5, "6"), QString("A B  "));
    QCOMPARE(Justify(form->BitBtn6, form->SpinEdit4, "6"), QString("   A B"));
  }

  void widthOverTheBoxLimitIsReportedAndOutputKept() {
    const QString over = QString::number(TEdit::MaxLength + 1);
    for (auto [button, width] :
         {std::pair{form->BitBtn6, form->SpinEdit4}, {form->BitBtn7, form->SpinEdit5}}) {
      reports.clear();
      Put(width, over);
      form->Output->setText("kept");
      Click(button);
      QCOMPARE(form->Output->text(), QString("kept"));
      QCOMPARE(reports.size(), 2);
      QVERIFY2(reports[1].contains(QString::number(TEdit::MaxLength)), qPrintable(reports[1]));
    }
    // Far past it, refused at once, before anything is built.
    reports.clear();
    Put(form->SpinEdit4, "2147483647");
    Click(form->BitBtn6);
    QCOMPARE(form->Output->text(), QString("kept"));
    QCOMPARE(reports.size(), 2);
    QVERIFY2(reports[1].contains("limit of " + QString::number(TEdit::MaxLength)),
             qPrintable(reports[1]));
    // And the window goes on.
    QCOMPARE(Justify(form->BitBtn6, form->SpinEdit4, "36"), "  " + kSubject);
  }
};

TOOLKIT_TEST_MAIN(JustifyCommandTest)
#include "JustifyCommandTest.moc"
