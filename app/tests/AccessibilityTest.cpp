// The window as a screen reader meets it, through the accessible interfaces
// alone: text queries at every offset, value boxes, names and relations, and
// what each command tells without moving the focus.
#include <QAccessible>
#include <QElapsedTimer>
#include <QLabel>

#include "FormFixture.h"
#include "ScreenReader.h"

namespace {

// Notifications the window sent, by their text; filled while a test listens.
QStringList notices;

void Listen(QAccessibleEvent* event) {
  if (event->type() != QAccessible::ObjectShow) return;
  QAccessibleInterface* shown = event->accessibleInterface();
  if (shown && shown->role() == QAccessible::Notification)
    notices << shown->text(QAccessible::Name);
}

QAccessibleInterface* Of(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

QStringList Names(const QList<QPair<QAccessibleInterface*, QAccessible::Relation>>& relations) {
  QStringList names;
  for (const auto& [other, relation] : relations) names << other->object()->objectName();
  names.sort();
  return names;
}

}  // namespace

Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

class AccessibilityTest : public FormFixture {
  Q_OBJECT

  QWidget* Control(const QString& name) { return form->findChild<QWidget*>(name); }

 private slots:
  void initTestCase() {
    QAccessible::installUpdateHandler(Listen);
    QVERIFY(ActAsScreenReader());
  }

  void textQueriesAnswerAtEveryOffset_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<int>("offset");
    QString big;
    while (big.size() < qsizetype{TForm1::BoxLimit})
      big += QStringLiteral("Lorem ipsum^dolor. Sit amet?  ");
    big.truncate(TForm1::BoxLimit);
    const std::pair<const char*, QString> texts[] = {
        {"empty", QString()}, {"one", QStringLiteral("^")}, {"subject", kSubject}, {"full", big}};
    const std::pair<const char*, QAccessible::TextBoundaryType> boundaries[] = {
        {"char", QAccessible::CharBoundary},           {"word", QAccessible::WordBoundary},
        {"sentence", QAccessible::SentenceBoundary},   {"line", QAccessible::LineBoundary},
        {"paragraph", QAccessible::ParagraphBoundary},
    };
    for (const char* box : {"Input", "Edit8", "SpinEdit7"})
      for (const auto& [text_name, text] : texts)
        for (const auto& [boundary_name, boundary] : boundaries) {
          const int n = static_cast<int>(text.size());
          for (const int offset : QList<int>{0, n / 2, n - 1, n}) {
            if (offset < 0) continue;
            QTest::addRow("%s %s %s %d", box, text_name, boundary_name, offset)
                << box << text << boundary << offset;
          }
        }
  }
  void textQueriesAnswerAtEveryOffset() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(int, offset);
    auto* edit = qobject_cast<TEdit*>(Control(box));
    if (edit->text() != text) edit->setText(text);
    QAccessibleTextInterface* reader = Of(edit)->textInterface();
    QVERIFY(reader);
    QCOMPARE(reader->characterCount(), text.size());

    QElapsedTimer clock;
    clock.start();
    int start = -1, end = -1;
    const QString item = reader->textAtOffset(offset, boundary, &start, &end);
    QCOMPARE(item, text.mid(start, end - start));
    QVERIFY(0 <= start && start <= end && end <= text.size());
    if (offset < text.size()) {
      QVERIFY(start <= offset && offset < end);  // the item holds the offset
    } else if (!text.isEmpty() && boundary != QAccessible::CharBoundary) {
      QCOMPARE(end, text.size());  // at the end: the item that ends there
      QVERIFY(start < end);
    }
    if (boundary == QAccessible::CharBoundary) QCOMPARE(end - start, offset < text.size() ? 1 : 0);
    // The items either side follow on from it.
    int before_start = -1, before_end = -1, after_start = -1, after_end = -1;
    reader->textBeforeOffset(offset, boundary, &before_start, &before_end);
    reader->textAfterOffset(offset, boundary, &after_start, &after_end);
    if (start > 0) QCOMPARE(before_end, start);
    if (end < text.size()) QCOMPARE(after_start, end);
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
  }

  void wordsAreTheRunsAReaderSteps_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("word");
    QTest::newRow("first") << kSubject << 0 << "ABC";
    QTest::newRow("delimiter") << kSubject << 3 << "^";
    QTest::newRow("at the end") << kSubject << 34 << "YZ";
    QTest::newRow("spaces follow") << "ab  cd" << 1 << "ab  ";
    QTest::newRow("in the spaces") << "ab  cd" << 3 << "ab  ";
    QTest::newRow("leading spaces") << "  cd" << 0 << "  ";  // alone, as one item
    QTest::newRow("three characters, end") << "ABC" << 3 << "ABC";
  }
  void wordsAreTheRunsAReaderSteps() {
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(QString, word);
    TranslateFrom()->setText(text);
    int start, end;
    const QString got = Of(TranslateFrom())
                            ->textInterface()
                            ->textAtOffset(offset, QAccessible::WordBoundary, &start, &end);
    QCOMPARE(got, word);
  }

  // A reader that reads by attribute runs gets every character of the value.
  void attributeRunsCoverTheWholeText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::newRow("one character") << "^" << 0;
    QTest::newRow("subject, start") << kSubject << 0;
    QTest::newRow("subject, last") << kSubject << 33;
    QTest::newRow("subject, end") << kSubject << 34;
  }
  void attributeRunsCoverTheWholeText() {
    QFETCH(QString, text);
    QFETCH(int, offset);
    PieceGetDelimiter()->setText(text);
    int start = -1, end = -1;
    Of(PieceGetDelimiter())->textInterface()->attributes(offset, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, text.size());
  }

  void spinBoxesAreValues_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<qlonglong>("value");
    QTest::newRow("typed") << "12" << 0 << 12LL;
    QTest::newRow("negative") << "-7" << 0 << -7LL;
    QTest::newRow("up") << "12" << int(Qt::Key_Up) << 13LL;
    QTest::newRow("down") << "0" << int(Qt::Key_Down) << -1LL;
    QTest::newRow("sign alone reads 0") << "-" << 0 << 0LL;
  }
  void spinBoxesAreValues() {
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(qlonglong, value);
    TSpinEdit* spin = PieceGetNumber();
    Put(spin, typed);
    QAccessibleInterface* box = Of(spin);
    QCOMPARE(box->role(), QAccessible::SpinBox);
    QAccessibleValueInterface* number = box->valueInterface();
    QVERIFY(number);
    notices.clear();
    if (key != 0) QTest::keyClick(spin, Qt::Key(key));
    QCOMPARE(number->currentValue().toLongLong(), value);
    QVERIFY(!number->minimumValue().isValid());  // the window's boxes have no bounds
    QVERIFY(!number->maximumValue().isValid());
    QCOMPARE(number->minimumStepSize().toInt(), 1);
    QCOMPARE(box->text(QAccessible::Value), spin->text());
    QStringList arrows;
    for (int i = 0; i < box->childCount(); ++i) arrows << box->child(i)->text(QAccessible::Name);
    QCOMPARE(arrows, QStringList({"Increase", "Decrease"}));
  }

  void aStepIsAnnouncedAsAValueChange() {
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
      if (event->type() == QAccessible::ValueChanged)
        notices << static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    });
    notices.clear();
    JustifyLWidth()->setFocus();
    QTest::keyClick(JustifyLWidth(), Qt::Key_Up);
    QTest::keyClick(JustifyLWidth(), Qt::Key_Up);
    QTest::keyClick(JustifyLWidth(), Qt::Key_Down);
    QAccessible::installUpdateHandler(Listen);
    QCOMPARE(notices, QStringList({"1", "2", "1"}));
  }

  // Each name says which command the control belongs to; each box is tied to
  // the commands that read or write it, each command to its boxes.
  void namesAndRelations_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("controls");      // what it feeds or writes
    QTest::addColumn<QStringList>("controlledBy");  // what feeds or writes it
    const QStringList outputWriters = {"BitBtn1", "BitBtn11", "BitBtn2",  "BitBtn3",
                                       "BitBtn5", "BitBtn6",  "BitBtn7",  "BitBtn8",
                                       "BitBtn9", "Btn1",     "SpinEdit9"};
    auto row = [](const char* control, const char* name, QStringList controls,
                  QStringList controlled_by) {
      controls.sort();
      controlled_by.sort();
      QTest::newRow(control) << control << name << controls << controlled_by;
    };
    row("Input", "Subject text",
        {"BitBtn1", "BitBtn10", "BitBtn11", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6",
         "BitBtn7", "BitBtn8", "BitBtn9", "Btn1"},
        {"BitBtn10", "BitBtn4"});
    row("Output", "Result, and the value that $Piece (set) writes", {"BitBtn10", "BitBtn4"},
        outputWriters);
    row("Btn1", "$Piece (get)", {"Output"}, {"Edit1", "Input", "SpinEdit7"});
    row("BitBtn9", "$Piece (get) of a run", {"Output"},
        {"Edit5", "Input", "SpinEdit6", "SpinEdit8"});
    row("BitBtn3", "$Length ($P)", {"Output"}, {"Edit3", "Input"});
    row("BitBtn4", "$Piece (set)", {"Input"}, {"Edit2", "Input", "Output", "SpinEdit1"});
    row("BitBtn10", "$Piece (set) of a run", {"Input"},
        {"Edit6", "Input", "Output", "SpinEdit3", "SpinEdit9"});
    row("BitBtn1", "$Extract", {"Output"}, {"Input", "SpinEdit2"});
    row("BitBtn11", "$Extract of a range", {"Output"}, {"Input", "SpinEdit10", "SpinEdit11"});
    row("BitBtn2", "$Length", {"Output"}, {"Input"});
    row("BitBtn5", "$Find", {"Output"}, {"Edit4", "Input"});
    row("BitBtn8", "$TRanslate", {"Output"}, {"Edit10", "Edit8", "Input"});
    row("BitBtn6", "$Justify (L)", {"Output"}, {"Input", "SpinEdit4"});
    row("BitBtn7", "$Justify (R)", {"Output"}, {"Input", "SpinEdit5"});
    row("Edit1", "Delimiter for $Piece (get)", {"Btn1"}, {});
    row("Edit2", "Delimiter for $Piece (set)", {"BitBtn4"}, {});
    row("Edit3", "Delimiter for $Length ($P)", {"BitBtn3"}, {});
    row("Edit4", "Text to find for $Find", {"BitBtn5"}, {});
    row("Edit5", "Delimiter for $Piece (get) of a run", {"BitBtn9"}, {});
    row("Edit6", "Delimiter for $Piece (set) of a run", {"BitBtn10"}, {});
    row("Edit8", "Characters to replace for $TRanslate", {"BitBtn8"}, {});
    row("Edit10", "Replacement characters for $TRanslate", {"BitBtn8"}, {});
    row("SpinEdit1", "Piece number for $Piece (set)", {"BitBtn4"}, {});
    row("SpinEdit2", "Position for $Extract", {"BitBtn1"}, {});
    row("SpinEdit3", "First piece for $Piece (set) of a run", {"BitBtn10"}, {});
    row("SpinEdit4", "Width for $Justify (L)", {"BitBtn6"}, {});
    row("SpinEdit5", "Width for $Justify (R)", {"BitBtn7"}, {});
    row("SpinEdit6", "First piece for $Piece (get) of a run", {"BitBtn9"}, {});
    row("SpinEdit7", "Piece number for $Piece (get)", {"Btn1"}, {});
    row("SpinEdit8", "Last piece for $Piece (get) of a run", {"BitBtn9"}, {});
    row("SpinEdit9", "Last piece for $Piece (set) of a run", {"BitBtn10", "Output"}, {});
    row("SpinEdit10", "From position for $Extract of a range", {"BitBtn11"}, {});
    row("SpinEdit11", "To position for $Extract of a range", {"BitBtn11"}, {});
    row("Label1", "INPUT", {}, {});
    row("Label2", "OUTPUT", {}, {});
  }
  void namesAndRelations() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QStringList, controls);
    QFETCH(QStringList, controlledBy);
    QAccessibleInterface* accessible = Of(Control(control));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QVERIFY(!accessible->text(QAccessible::Description).isEmpty());
    QCOMPARE(Names(accessible->relations(QAccessible::Controlled)), controls);
    QCOMPARE(Names(accessible->relations(QAccessible::Controller)), controlledBy);
    // Only the two long boxes have a visible label of their own.
    const QStringList labels = Names(accessible->relations(QAccessible::Label));
    if (control == "Input")
      QCOMPARE(labels, QStringList{"Label1"});
    else if (control == "Output")
      QCOMPARE(labels, QStringList{"Label2"});
    else if (!control.startsWith("Label"))
      QCOMPARE(labels, QStringList{});
  }

  void commandsTellTheirResult_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("setup");  // box, text, box, text, ...
    QTest::addColumn<QString>("notice");     // empty: what the written box now holds
    QTest::newRow("$Piece (get)") << "Btn1" << QStringList{"SpinEdit7", "2"} << "Output: DEF";
    QTest::newRow("$Piece (get) of a run")
        << "BitBtn9" << QStringList{"SpinEdit6", "2", "SpinEdit8", "3"} << "Output: DEF^GHI";
    QTest::newRow("$Length ($P)") << "BitBtn3" << QStringList{} << "Output: 9";
    QTest::newRow("$Piece (set)") << "BitBtn4" << QStringList{"SpinEdit1", "2", "Output", "X"}
                                  << "Input: ABC^X^GHI^JKL^MNO^PQR^STU^VWX^YZ";
    QTest::newRow("$Piece (set) of a run")
        << "BitBtn10" << QStringList{"SpinEdit3", "1", "SpinEdit9", "2", "Output", "Q"}
        << "Input: Q^GHI^JKL^MNO^PQR^STU^VWX^YZ";
    QTest::newRow("$Extract") << "BitBtn1" << QStringList{"SpinEdit2", "5"} << "Output: D";
    QTest::newRow("$Extract of a range")
        << "BitBtn11" << QStringList{"SpinEdit10", "5", "SpinEdit11", "7"} << "Output: DEF";
    QTest::newRow("$Length") << "BitBtn2" << QStringList{} << "Output: 34";
    QTest::newRow("$Find") << "BitBtn5" << QStringList{} << "Output: 5";
    QTest::newRow("$TRanslate") << "BitBtn8" << QStringList{}
                                << "Output: 123^DEF^GHI^JKL^MNO^PQR^STU^VWX^YZ";
    QTest::newRow("$Justify (L)") << "BitBtn6" << QStringList{"SpinEdit4", "36"} << "";
    QTest::newRow("$Justify (R)") << "BitBtn7" << QStringList{"SpinEdit5", "36"} << "";
    QTest::newRow("empty result") << "Btn1" << QStringList{} << "Output: empty";
    QTest::newRow("long result")
        << "BitBtn8" << QStringList{"Input", QString(100, 'A') + "B"}
        << "Output: 101 characters, beginning 1111111111111111111111111111111111111111";
  }
  void commandsTellTheirResult() {
    QFETCH(QString, command);
    QFETCH(QStringList, setup);
    QFETCH(QString, notice);
    for (int i = 0; i + 1 < setup.size(); i += 2)
      Put(qobject_cast<TEdit*>(Control(setup[i])), setup[i + 1]);
    notices.clear();
    Click(Control(command));
    if (notice.isEmpty()) {
      auto* written = command == "BitBtn4" || command == "BitBtn10" ? form->Input : form->Output;
      notice = QString("%1: %2").arg(written->AnnounceAs(), written->text());
    }
    QCOMPARE(notices, QStringList{notice});
    QCOMPARE(QApplication::focusWidget(), Control(command));  // the focus stays put
    QVERIFY(reports.isEmpty());
  }

  void aChangeOfTheLastPieceToSetShowsItsPreview() {
    Put(PieceSetNumber(), "2");
    notices.clear();
    Put(PiecesSetLast(), "4");
    QCOMPARE(notices, QStringList{"Output: DEF"});
  }

  // The error box says it all; nothing else is told.
  void aRefusedResultTellsNothingMore() {
    Put(JustifyLWidth(), QString::number(TForm1::BoxLimit + 1));
    notices.clear();
    Click(JustifyL());
    QVERIFY(!reports.isEmpty());
    QCOMPARE(notices, QStringList{});
  }
};

TOOLKIT_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
