/*
 * Checks the commands that read pieces, the stretches of the subject between delimiters, and the
 * preview that a change of SpinEdit9 writes into Output. Each row has its own delimiter and number
 * boxes, so a test fills those of the row whose button it presses. The preview crosses rows:
 * stepping or typing in the right set row's last-piece box shows the piece chosen in the left set
 * row. The subject starts with nine pieces, split by "^".
 */
#include "FormFixture.h"

class PieceReadTest : public FormFixture {
  Q_OBJECT

 private slots:
  // Both get rows start at piece 0, which is empty. The count is the subject's 8 delimiters plus
  // one, and counting leaves Input alone.
  void startValues() {
    QCOMPARE(Show(PieceGet()), QString());
    QCOMPARE(Show(PiecesGet()), QString());
    Click(PieceCount());
    QCOMPARE(form->Output->text(), QString("9"));
    QCOMPARE(form->Input->text(), kSubject);
  }

  // Pieces count from 1, and a number outside 1..9 gives nothing. Text that is no number gives
  // nothing as well, while "$3" is read as hexadecimal and shows the third piece.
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
    Put(PieceGetNumber(), piece);
    QCOMPARE(Show(PieceGet()), shown);
  }

  // The run keeps the delimiters between its pieces and stops at the last piece, so 8..20 gives
  // 8..9. A start far below 1 gives nothing here, unlike the character range, which is cut to
  // begin at 1.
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
    Put(PiecesGetFirst(), first);
    Put(PiecesGetLast(), last);
    QCOMPARE(Show(PiecesGet()), shown);
  }

  // The count is the number of delimiters plus one, so it is 1 for an empty text and for an empty
  // delimiter. A lone "^" splits two empty pieces, and a thousand "a^" leave an empty piece at the
  // end, hence 1001.
  void pieceCount() {
    Put(PieceCountDelimiter(), "");
    Click(PieceCount());
    QCOMPARE(form->Output->text(), QString("1"));
    Put(PieceCountDelimiter(), "^");
    Put(form->Input, "");
    Click(PieceCount());
    QCOMPARE(form->Output->text(), QString("1"));
    Put(form->Input, "^");
    Click(PieceCount());
    QCOMPARE(form->Output->text(), QString("2"));
    Put(form->Input, QString("a^").repeated(1000));
    Click(PieceCount());
    QCOMPARE(form->Output->text(), QString("1001"));
  }

  // An empty delimiter splits nothing: the whole text is piece 1 and piece 2 is empty.
  void emptyDelimiterGivesTheWholeText() {
    Put(PieceGetDelimiter(), "");
    Put(PieceGetNumber(), "1");
    Click(PieceGet());
    QCOMPARE(form->Output->text(), kSubject);
    Put(PieceGetNumber(), "2");
    Click(PieceGet());
    QCOMPARE(form->Output->text(), QString());
  }

  // Space and Return must both press the button. Another box is filled in between, so the focus is
  // set again before the second key.
  void keyboardPressesToo() {
    Put(PieceGetNumber(), "2");
    PieceGet()->setFocus();
    QTest::keyClick(PieceGet(), Qt::Key_Space);
    QCOMPARE(form->Output->text(), QString("DEF"));
    Put(PieceGetNumber(), "3");
    PieceGet()->setFocus();
    QTest::keyClick(PieceGet(), Qt::Key_Return);
    QCOMPARE(form->Output->text(), QString("GHI"));
  }

  void previewFollowsTheLeftSetRow() {
    // At start piece 0: a step empties what was typed into Output.
    Put(form->Output, "X");
    // The step takes SpinEdit9 from 0 to 1, and that change runs the preview. Piece 0 is empty, so
    // the "X" goes.
    QTest::keyClick(PiecesSetLast(), Qt::Key_Up);
    QCOMPARE(PiecesSetLast()->text(), QString("1"));
    QCOMPARE(form->Output->text(), QString());

    Put(PieceSetNumber(), "3");
    Put(form->Output, "X");
    // The arrow button must run the preview just as the key does. Output was filled with "X" first
    // so that the shown piece is proved to be written anew.
    QTest::mouseClick(PiecesSetLast()->UpButton(), Qt::LeftButton);
    QCOMPARE(form->Output->text(), QString("GHI"));
    Put(form->Output, "X");
    // End puts the cursor behind the 2, so that the digit makes 27 and not 72.
    QTest::keyClick(PiecesSetLast(), Qt::Key_End);
    QTest::keyClick(PiecesSetLast(), '7');  // typed: 27, still piece 3 shown
    QCOMPARE(PiecesSetLast()->text(), QString("27"));
    QCOMPARE(form->Output->text(), QString("GHI"));

    // The delimiter comes from the left row, not from the row SpinEdit9 is in.
    Put(PiecesSetDelimiter(), "H");
    Put(PieceSetDelimiter(), "E");
    QTest::keyClick(PiecesSetLast(), Qt::Key_Down);
    QCOMPARE(form->Output->text(), QString());  // 'ABC^D' 'F^GHI...': piece 3 of 2
    // Changing this number shows nothing by itself; the next step of SpinEdit9 reads it. With "E"
    // as delimiter, piece 2 is all that follows the E of DEF.
    Put(PieceSetNumber(), "2");
    QTest::keyClick(PiecesSetLast(), Qt::Key_Down);
    QCOMPARE(form->Output->text(), QString("F^GHI^JKL^MNO^PQR^STU^VWX^YZ"));
  }

  void otherSpinBoxesRunNothing() {
    Put(form->Output, "kept");
    for (TSpinEdit* spin : form->findChildren<TSpinEdit*>()) {
      // The one box whose change does run a command. Every other spin box gets a step and a typed
      // digit, and Output must survive both.
      if (spin == PiecesSetLast()) continue;
      QTest::keyClick(spin, Qt::Key_Up);
      QTest::keyClick(spin, '5');
    }
    QCOMPARE(form->Output->text(), QString("kept"));
  }

  void highBytesArePassedThrough() {
    Put(form->Input, QString::fromUtf8("café^€uro^naïve"));
    Put(PieceGetNumber(), "2");
    Click(PieceGet());
    QCOMPARE(form->Output->text(), QString::fromUtf8("€uro"));
    // With "€" as delimiter the text has two pieces, "café^" and "uro^naïve"; the carets are plain
    // characters then.
    Put(PieceGetDelimiter(), QString::fromUtf8("€"));
    Click(PieceGet());
    QCOMPARE(form->Output->text(), QString::fromUtf8("uro^naïve"));
  }
};

TOOLKIT_TEST_MAIN(PieceReadTest)
#include "PieceReadTest.moc"
