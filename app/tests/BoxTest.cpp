// The boxes as a user meets them: they hold exactly what the functions get,
// draw every text they accept, and say why they refuse an edit.
#include <QImage>
#include <QKeyEvent>
#include <QLocale>
#include <QSignalSpy>
#include <QToolTip>

#include "FormFixture.h"

class BoxTest : public FormFixture {
  Q_OBJECT

  // Dark pixel columns in the part of `box` that shows text.
  static int InkedColumns(TEdit* box) {
    // Leaves out three pixels on each side, so that the frame is not counted as text, and takes a
    // gray value under 100 as ink. The break counts a column once, however many dark pixels it
    // has.
    const QImage image = box->grab().toImage();
    int inked = 0;
    for (int x = 3; x < image.width() - 3; ++x)
      for (int y = 3; y < image.height() - 3; ++y)
        if (qGray(image.pixel(x, y)) < 100) {
          ++inked;
          break;
        }
    return inked;
  }

  // Key presses that carry each character, as a keyboard layout or an input
  // method delivers those that are not on the keys.
  static void Type(QWidget* box, const QString& text) {
    // A surrogate pair goes out as one key press with both halves, as a real keyboard event would
    // carry it. For "x😀y", four code units, that makes three presses; the extra step at the end of
    // the loop skips the second half.
    for (qsizetype i = 0; i < text.size(); ++i) {
      const qsizetype n = text[i].isHighSurrogate() ? 2 : 1;
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text.mid(i, n));
      QApplication::sendEvent(box, &press);
      i += n - 1;
    }
  }

 private slots:
  // A character outside Windows-1252 is held as one '?', even if it takes two code units. Length
  // counts the characters held. Find gives the position after the match, so the '?' at position 2
  // of "a?b" gives 3, and 0 means no match.
  void holdsWhatTheFunctionsGet_data() {
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("find");  // $Find of '?'
    QTest::newRow("Windows-1252 letters, typed")
        << true << QString::fromUtf8("Grüße €…") << QString::fromUtf8("Grüße €…") << "8"
        << "0";
    QTest::newRow("CJK, typed") << true << QString::fromUtf8("a中b") << "a?b"
                                << "3"
                                << "3";
    QTest::newRow("CJK, pasted") << false << QString::fromUtf8("a?b中c^d") << "a?b?c^d"
                                 << "7"
                                 << "3";
    QTest::newRow("emoji, one '?'") << false << QString::fromUtf8("x😀y") << "x?y"
                                    << "3"
                                    << "3";
    // The literal is split after \xff because a hex escape takes every hex digit that follows, and
    // the b would become part of it.
    QTest::newRow("invalid UTF-8") << false
                                   << QString::fromUtf8(
                                          "a\xff"
                                          "b")
                                   << "a?b"
                                   << "3"
                                   << "3";
    QTest::newRow("byte order mark") << false << QString::fromUtf8("a\uFEFFb") << "a?b"
                                     << "3"
                                     << "3";
    QTest::newRow("NUL") << false << QString("a") + QChar(0) + "b" << QString("a") + QChar(0) + "b"
                         << "3"
                         << "0";
    QTest::newRow("tab") << false << "a\tb"
                         << "a\tb"
                         << "3"
                         << "0";
  }
  void holdsWhatTheFunctionsGet() {
    QFETCH(bool, typed);
    QFETCH(QString, text);
    QFETCH(QString, held);
    QFETCH(QString, length);
    QFETCH(QString, find);
    TEdit* box = form->Input;
    box->setFocus();
    // Selects the old text, so that the Delete or the paste below replaces it instead of adding to
    // it.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (typed) {
      QTest::keyClick(box, Qt::Key_Delete);
      Type(box, text);
    } else {
      QGuiApplication::clipboard()->setText(text);
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(box->text(), held);
    // Each held character must be one byte for the functions, the euro sign included. Latin-1
    // decoding makes one character of each byte, so this compares the counts and not the contents.
    QCOMPARE(QString::fromLatin1(box->Text().data(), qsizetype(box->Text().size())).size(),
             held.size());
    QCOMPARE(Show(Length()), length);
    Put(FindText(), "?");
    QCOMPARE(Show(Find()), find);
    // What the box shows is what it copies.
    box->selectAll();
    // Copying replaces the pasted original on the clipboard, so the comparison sees what the box
    // holds now, such as "a?b".
    box->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), held);
  }

  void settingTheSameTextChangesNothing_data() {
    QTest::addColumn<bool>("byCommand");
    QTest::newRow("WriteText") << false;
    QTest::newRow("$Piece (set) of the same piece") << true;
  }
  void settingTheSameTextChangesNothing() {
    QFETCH(bool, byCommand);
    Put(form->Input, "ABC^DEF");
    if (byCommand) {
      Put(PieceSetNumber(), "2");
      Put(form->Output, "DEF");
    }
    form->Input->setSelection(5, 2);
    QSignalSpy changes(form->Input, &TEdit::textChanged);
    if (byCommand)
      Click(PieceSet());
    else
      form->Input->WriteText("ABC^DEF");
    QCOMPARE(form->Input->text(), QString("ABC^DEF"));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(form->Input->selectedText(), QString("EF"));
    QCOMPARE(form->Input->cursorPosition(), 7);
    QVERIFY(form->Input->isUndoAvailable());
    QVERIFY(reports.isEmpty());
  }

  // Tabs take far more room than letters; a box full of them still draws
  // its end, tens of millions of pixels along the line.
  void aBoxOfTabsDrawsItsEnd() {
    const int tabs = int(TForm1::BoxLimit) - 3;
    const QString text = QString(tabs, '\t') + "END";
    form->Input->setText(text);
    QCOMPARE(form->Input->text(), text);
    form->Input->setFocus();
    QTest::keyClick(form->Input, Qt::Key_End);
    QVERIFY2(InkedColumns(form->Input) >= 6, "only the cursor is drawn");
  }

  void aRefusedEditSaysWhy_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("length");  // with the box's "ABC"
    QTest::newRow("too long") << QString(int(TForm1::BoxLimit) + 1, 'x')
                              << English(TForm1::BoxLimit + 1 + 3);
  }
  void aRefusedEditSaysWhy() {
    QFETCH(QString, pasted);
    QFETCH(QString, length);
    Put(TranslateFrom(), "ABC");
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(TranslateFrom(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(TranslateFrom()->text(), QString("ABC"));
    QVERIFY(QToolTip::isVisible());
    QVERIFY2(
        QToolTip::text().contains(English(TForm1::BoxLimit)) && QToolTip::text().contains(length),
        qPrintable(QToolTip::text()));
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 10000);  // it goes by itself
  }
};

TOOLKIT_TEST_MAIN(BoxTest)
#include "BoxTest.moc"
