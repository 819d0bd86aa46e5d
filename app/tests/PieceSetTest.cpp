#include "FormFixture.h"

class PieceSetTest : public FormFixture {
  Q_OBJECT

 private slots:
  // Piece 0 keeps nothing of the text before it and the whole text after it. The empty value, a
  // delimiter and the text are joined, so each press adds one more "^" in front.
  void pieceZeroPutsADelimiterInFront() {
    for (QWidget* button :
         {static_cast<QWidget*>(PieceSet()), static_cast<QWidget*>(PiecesSet())}) {
      // Fills the subject afresh, as the presses of the first button have changed it.
      Put(form->Input, kSubject);
      Click(button);
      QCOMPARE(form->Input->text(), "^" + kSubject);
      Click(button);
      QCOMPARE(form->Input->text(), "^^" + kSubject);
      QCOMPARE(form->Output->text(), QString());
    }
  }

  // A piece past the end is reached by adding delimiters: from 9 pieces to 12 takes three, then
  // "X". Piece -1 leaves an empty subject. An empty value keeps the delimiters around it, so
  // setting piece 9 to nothing ends the text in "^".
  void leftSetReplacesOnePiece_data() {
    QTest::addColumn<QString>("piece");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("result");
    QTest::newRow("2") << "2"
                       << "X"
                       << "ABC^X^GHI^JKL^MNO^PQR^STU^VWX^YZ";
    QTest::newRow("12") << "12"
                        << "X" << kSubject + "^^^X";
    QTest::newRow("-1") << "-1"
                        << "X"
                        << "";
    QTest::newRow("9 empty") << "9"
                             << ""
                             << "ABC^DEF^GHI^JKL^MNO^PQR^STU^VWX^";
    QTest::newRow("1 empty") << "1"
                             << ""
                             << "^DEF^GHI^JKL^MNO^PQR^STU^VWX^YZ";
  }
  void leftSetReplacesOnePiece() {
    QFETCH(QString, piece);
    QFETCH(QString, value);
    QFETCH(QString, result);
    Put(PieceSetNumber(), piece);
    Put(form->Output, value);
    Click(PieceSet());
    QCOMPARE(form->Input->text(), result);
    QCOMPARE(form->Output->text(), value);  // the value stays for the next press
  }

  // Piece 2 is replaced by the same value, so nothing grows, unlike repeated presses at piece 0.
  void secondPressOfTheSamePieceChangesNothing() {
    Put(PieceSetNumber(), "2");
    Put(form->Output, "X");
    Click(PieceSet());
    Click(PieceSet());
    QCOMPARE(form->Input->text(), QString("ABC^X^GHI^JKL^MNO^PQR^STU^VWX^YZ"));
  }

  // A run is replaced together with its inner delimiters, and 3..20 takes all from piece 3 to the
  // end. In 2..0 the part before piece 2 is "ABC" and the part after piece 0 is the whole text, so
  // the subject appears again behind "ABC^X^".
  void rightSetReplacesARun_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("result");
    QTest::newRow("2..4") << "2"
                          << "4"
                          << "ABC^X^MNO^PQR^STU^VWX^YZ";
    QTest::newRow("3..20") << "3"
                           << "20"
                           << "ABC^DEF^X";
    QTest::newRow("1..9") << "1"
                          << "9"
                          << "X";
    QTest::newRow("2..0") << "2"
                          << "0"
                          << "ABC^X^" + kSubject;
  }
  void rightSetReplacesARun() {
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, result);
    Put(PiecesSetFirst(), first);
    Put(PiecesSetLast(), last);  // shows the preview in Output...
    Put(form->Output, "X");      // ...so the value is typed after it
    Click(PiecesSet());
    QCOMPARE(form->Input->text(), result);
    QCOMPARE(form->Output->text(), QString("X"));
  }

  // The left row still stands at piece 0, so the preview is empty. The press then sets pieces 2..4
  // to nothing, which leaves two delimiters side by side.
  void settingTheLastPieceAfterTheValueLosesTheValue() {
    Put(PiecesSetFirst(), "2");
    Put(form->Output, "X");
    Put(PiecesSetLast(), "4");  // the preview of piece 0 empties Output
    QCOMPARE(form->Output->text(), QString());
    Click(PiecesSet());
    QCOMPARE(form->Input->text(), QString("ABC^^MNO^PQR^STU^VWX^YZ"));
  }

  // Piece 3 of an empty text needs two delimiters before "c", and piece 1 is then filled in front
  // of them.
  void eachPressWorksOnTheChangedText() {
    Put(form->Input, "");
    Put(PieceSetNumber(), "3");
    Put(form->Output, "c");
    Click(PieceSet());
    QCOMPARE(form->Input->text(), QString("^^c"));
    Put(PieceSetNumber(), "1");
    Put(form->Output, "a");
    Click(PieceSet());
    QCOMPARE(form->Input->text(), QString("a^^c"));
    Put(PiecesSetDelimiter(), "");  // the right row has its own delimiter
    Put(PiecesSetFirst(), "2");
    Put(form->Output, "!");
    Click(PiecesSet());
    // With an empty delimiter the whole text is piece 1, and "!" as piece 2 follows it with
    // nothing in between.
    QCOMPARE(form->Input->text(), QString("a^^c!"));
  }

  void resultOverTheBoxLimitIsReportedAndInputKept() {
    Put(PieceSetNumber(), QString::number(TForm1::BoxLimit));
    Put(form->Output, "X");
    Click(PieceSet());
    QCOMPARE(form->Input->text(), kSubject);
    QCOMPARE(reports.size(), 2);
    QCOMPARE(reports[0], QString("Mumpsex"));
    QVERIFY2(reports[1].contains(English(TForm1::BoxLimit)), qPrintable(reports[1]));
    // So does a piece number past what the library builds at all.
    Put(PieceSetNumber(), "2147483647");
    Click(PieceSet());
    QCOMPARE(form->Input->text(), kSubject);
    QCOMPARE(reports.size(), 4);
    QVERIFY2(reports[3].contains("2,147,483,673"), qPrintable(reports[3]));
    QVERIFY2(reports[3].contains("limit of " + English(TForm1::BoxLimit)), qPrintable(reports[3]));
    // The window goes on.
    Put(PieceSetNumber(), "2");
    Click(PieceSet());
    QCOMPARE(form->Input->text(), QString("ABC^X^GHI^JKL^MNO^PQR^STU^VWX^YZ"));
  }
};

TOOLKIT_TEST_MAIN(PieceSetTest)
#include "PieceSetTest.moc"
