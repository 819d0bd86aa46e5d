#include "FormFixture.h"

class PieceReadTest : public FormFixture {
  Q_OBJECT

 private slots:
  void startValues() {
    QCOMPARE(Show(form->Btn1), QString());
    QCOMPARE(Show(form->BitBtn9), QString());
    Click(form->BitBtn3);
    QCOMPARE(form->Output->text(), QString("9"));
    QCOMPARE(form->Input->text(), kSubject);
  }

  void leftGetShowsOnePiece_data() {
    QTest::addColumn<QString>("piece");
    QTest::addColumn<QString>("shown");
    QTest::newRow("1") << "1"
                       << "ABC";
    QTest::newRow("2") << "2"
                       << "DEF";
    QTest::newRow("9") << "9"
                       << "YZ";
    QTest::newRow("10") << "10"
                        << "";
    QTest::newRow("-1") << "-1"
                        << "";
    QTest::newRow("not a number") << "abc"
                                  << "";
    QTest::newRow("hexadecimal") << "$3"
                                 << "GHI";
  }
  void leftGetShowsOnePiece() {
    QFETCH(QString, piece);
    QFETCH(QString, shown);
    Put(form->SpinEdit7, piece);
    QCOMPARE(Show(form->Btn1), shown);
  }

  void rightGetShowsARun_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("shown");
    QTest::newRow("2..4") << "2"
                          << "4"
                          << "DEF^GHI^JKL";
    QTest::newRow("4..2") << "4"
                          << "2"
                          << "";
    QTest::newRow("8..20") << "8"
                           << "20"
                           << "VWX^YZ";
    QTest::newRow("1..9") << "1"
                          << "9" << kSubject;
    QTest::newRow("1..0") << "1"
                          << "0"
                          << "";
    QTest::newRow("ends") << "-2147483647"
                          << "2147483647"
                          << "";
  }
  void rightGetShowsARun() {
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, shown);
    Put(form->SpinEdit6, first);
    Put(form->SpinEdit8, last);
    QCOMPARE(Show(form->BitBtn9), shown);
  }

  void pieceCount() {
    Put(form->Edit3, "");
    Click(form->BitBtn3);
    QCOMPARE(form->Output->text(), QString("1"));
    Put(form->Edit3, "^");
    Put(form->Input, "");
    Click(form->BitBtn3);
    QCOMPARE(form->Output->text(), QString("1"));
    Put(form->Input, "^");
    Click(form->BitBtn3);
    QCOMPARE(form->Output->text(), QString("2"));
    Put(form->Input, QString("a^").repeated(1000));
    Click(form->BitBtn3);
    QCOMPARE(form->Output->text(), QString("1001"));
  }

  void emptyDelimiterGivesTheWholeText() {
    Put(form->Edit1, "");
    Put(form->SpinEdit7, "1");
    Click(form->Btn1);
    QCOMPARE(form->Output->text(), kSubject);
    Put(form->SpinEdit7, "2");
    Click(form->Btn1);
    QCOMPARE(form->Output->text(), QString());
  }

  void keyboardPressesToo() {
    Put(form->SpinEdit7, "2");
    form->Btn1->setFocus();
    QTest::keyClick(form->Btn1, Qt::Key_Space);
    QCOMPARE(form->Output->text(), QString("DEF"));
    Put(form->SpinEdit7, "3");
    form->Btn1->setFocus();
    QTest::keyClick(form->Btn1, Qt::Key_Return);
    QCOMPARE(form->Output->text(), QString("GHI"));
  }

  void previewFollowsTheLeftSetRow() {
    // At start piece 0: a step empties what was typed into Output.
    Put(form->Output, "X");
    QTest::keyClick(form->SpinEdit9, Qt::Key_Up);
    QCOMPARE(form->SpinEdit9->text(), QString("1"));
    QCOMPARE(form->Output->text(), QString());

    Put(form->SpinEdit1, "3");
    Put(form->Output, "X");
    QTest::mouseClick(form->SpinEdit9->UpButton(), Qt::LeftButton);
    QCOMPARE(form->Output->text(), QString("GHI"));
    Put(form->Output, "X");
    QTest::keyClick(form->SpinEdit9, Qt::Key_End);
    QTest::keyClick(form->SpinEdit9, '7');  // typed: 27, still piece 3 shown
    QCOMPARE(form->SpinEdit9->text(), QString("27"));
    QCOMPARE(form->Output->text(), QString("GHI"));

    // The delimiter comes from the left row, not from the row SpinEdit9 is in.
    Put(form->Edit6, "H");
    Put(form->Edit2, "E");
    QTest::keyClick(form->SpinEdit9, Qt::Key_Down);
    QCOMPARE(form->Output->text(), QString());  // 'ABC^D' 'F^GHI...': piece 3 of 2
    Put(form->SpinEdit1, "2");
    QTest::keyClick(form->SpinEdit9, Qt::Key_Down);
    QCOMPARE(form->Output->text(), QString("F^GHI^JKL^MNO^PQR^STU^VWX^YZ"));
  }

  void otherSpinBoxesRunNothing() {
    Put(form->Output, "kept");
    for (TSpinEdit* spin : form->findChildren<TSpinEdit*>()) {
      if (spin == form->SpinEdit9) continue;
      QTest::keyClick(spin, Qt::Key_Up);
      QTest::keyClick(spin, '5');
    }
    QCOMPARE(form->Output->text(), QString("kept"));
  }

  void highBytesArePassedThrough() {
    Put(form->Input, QString::fromUtf8("café^€uro^naïve"));
    Put(form->SpinEdit7, "2");
    Click(form->Btn1);
    QCOMPARE(form->Output->text(), QString::fromUtf8("€uro"));
    Put(form->Edit1, QString::fromUtf8("€"));
    Click(form->Btn1);
    QCOMPARE(form->Output->text(), QString::fromUtf8("uro^naïve"));
  }
};

TOOLKIT_TEST_MAIN(PieceReadTest)
#include "PieceReadTest.moc"
