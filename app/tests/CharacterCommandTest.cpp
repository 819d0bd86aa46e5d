/*
 * Checks the character commands of the window through its own boxes and buttons. Put fills the
 * boxes a command reads, Show takes the command's button and yields the text to compare. The
 * expected values rest on the subject the form starts with, the 34 characters ABC^DEF^...^YZ, with
 * positions counted from 1.
 */
#include "FormFixture.h"

class CharacterCommandTest : public FormFixture {
  Q_OBJECT

 private slots:
  // The extract rows start at position 0, which holds no character, so both give nothing. Find
  // starts with "^", found at position 4, and shows 5, the position after it.
  void startValues() {
    QCOMPARE(Show(ExtractOne()), QString());
    QCOMPARE(Show(ExtractRange()), QString());
    QCOMPARE(Show(Length()), QString("34"));
    QCOMPARE(Show(Find()), QString("5"));
    QCOMPARE(Show(Translate()), QString("123^DEF^GHI^JKL^MNO^PQR^STU^VWX^YZ"));
  }

  // Positions run from 1 to 34. One past the end or below 1 gives an empty result, not an error.
  void leftExtractShowsOneCharacter_data() {
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("shown");
    QTest::newRow("1") << "1"
                       << "A";
    QTest::newRow("4") << "4"
                       << "^";
    QTest::newRow("34") << "34"
                        << "Z";
    QTest::newRow("35") << "35"
                        << "";
    QTest::newRow("-1") << "-1"
                        << "";
  }
  void leftExtractShowsOneCharacter() {
    QFETCH(QString, position);
    QFETCH(QString, shown);
    Put(ExtractPosition(), position);
    QCOMPARE(Show(ExtractOne()), shown);
  }

  // A range is cut to the text: -3..2 becomes 1..2, and 30..99 becomes 30..34, the "WX^YZ" at the
  // end. A range whose start lies after its end is empty.
  void rightExtractShowsARange_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("shown");
    QTest::newRow("3..5") << "3"
                          << "5"
                          << "C^D";
    QTest::newRow("-3..2") << "-3"
                           << "2"
                           << "AB";
    QTest::newRow("30..99") << "30"
                            << "99"
                            << "WX^YZ";
    QTest::newRow("5..3") << "5"
                          << "3"
                          << "";
    QTest::newRow("ends") << "-2147483647"
                          << "2147483647" << kSubject;
  }
  void rightExtractShowsARange() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, shown);
    Put(ExtractFrom(), from);
    Put(ExtractTo(), to);
    QCOMPARE(Show(ExtractRange()), shown);
  }

  void lengthCountsEveryCharacter() {
    Put(form->Input, "");
    QCOMPARE(Show(Length()), QString("0"));
    Put(form->Input, " a ");
    QCOMPARE(Show(Length()), QString("3"));
    Put(form->Input, QString::fromUtf8("é€"));  // one byte each
    QCOMPARE(Show(Length()), QString("2"));
  }

  // "DEF" fills positions 5 to 7, so 8 is shown; "YZ" ends the text, so 35, one past it. An absent
  // or empty search text shows 0.
  void findShowsThePositionAfter() {
    for (const auto& [sub, shown] : {std::pair{"DEF", "8"}, {"YZ", "35"}, {"zz", "0"}, {"", "0"}}) {
      Put(FindText(), sub);
      QCOMPARE(Show(Find()), QString(shown));
    }
  }

  // With nothing to map to, A, B and C are deleted. Once the first list is empty too, the text
  // comes through unchanged.
  void translateDeletesOrKeeps() {
    Put(TranslateTo(), "");
    QCOMPARE(Show(Translate()), QString("^DEF^GHI^JKL^MNO^PQR^STU^VWX^YZ"));
    Put(TranslateFrom(), "");
    QCOMPARE(Show(Translate()), kSubject);
  }

  void translateKeepsCharactersOutsideAscii() {
    // Set rather than typed: key clicks carry Latin-1 only.
    form->Input->setText(QString::fromUtf8("café € naïve"));
    TranslateFrom()->setText(QString::fromUtf8("é€a"));
    TranslateTo()->setText(QString::fromUtf8("e$"));
    // é becomes e and € becomes $, while a has no partner in the shorter second list and is
    // dropped, also from "naïve".
    QCOMPARE(Show(Translate()), QString::fromUtf8("cfe $ nïve"));
    TranslateFrom()->setText(QString::fromUtf8("c"));
    TranslateTo()->setText(QString::fromUtf8("‰"));
    QCOMPARE(Show(Translate()), QString::fromUtf8("‰afé € naïve"));
  }
};

TOOLKIT_TEST_MAIN(CharacterCommandTest)
#include "CharacterCommandTest.moc"
