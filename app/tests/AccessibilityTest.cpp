// The window as a screen reader meets it, through the accessible interfaces
// alone: text queries at every offset, value boxes, names and relations, and
// what each command tells without moving the focus.
#include <QAccessible>
#include <QElapsedTimer>
#include <QLabel>
#include <QRegularExpression>
#include <functional>

#include "FormFixture.h"
#include "ScreenReader.h"

namespace {

// Notifications the window sent, by their text; filled while a test listens.
QStringList notices;

// Takes in just the show events of objects with the Notification role and records their names.
// Shows of windows, tool tips and other objects are dropped, so a test can compare the whole of
// notices with the texts it expects.
void Listen(QAccessibleEvent* event) {
  if (event->type() != QAccessible::ObjectShow) return;
  // An event can come without an interface, hence the null test before its role is asked.
  QAccessibleInterface* shown = event->accessibleInterface();
  if (shown && shown->role() == QAccessible::Notification)
    notices << shown->text(QAccessible::Name);
}

// Qt keeps the returned interface in its own cache and owns it, so callers use the pointer and do
// not delete it.
QAccessibleInterface* Of(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// Reduces relations to the object names at their other ends. The names are sorted because a test
// cares which objects are related, not in which order they are reported; the expected lists must
// be sorted the same way.
QStringList Names(const QList<QPair<QAccessibleInterface*, QAccessible::Relation>>& relations) {
  QStringList names;
  for (const auto& [other, relation] : relations) names << other->object()->objectName();
  names.sort();
  return names;
}

}  // namespace

// Lets the enum travel through a test's data table, as the type of a column and of the QFETCH that
// reads it.
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

class AccessibilityTest : public FormFixture {
  Q_OBJECT

  QWidget* Control(const QString& name) { return form->findChild<QWidget*>(name); }

 private slots:
  // Runs once, before the first test. The handler stays installed for the whole run, so a test
  // that replaces it has to put Listen back.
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

  // The rows fix what counts as one word: a run of letters together with the spaces after it, or a
  // delimiter by itself. An offset in the trailing spaces still gives the word before them, so "ab
  // cd" has the words "ab  " and "cd".
  void wordsAreTheRunsAReaderSteps_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("word");
    QTest::newRow("first") << kSubject << 0 << "ABC";
    QTest::newRow("delimiter") << kSubject << 3 << "^";
    // Offset 34 is past the Z, yet the answer is the last word, 32 to 34.
    QTest::newRow("at the end") << kSubject << 34 << "YZ";
    QTest::newRow("spaces follow") << "ab  cd" << 1 << "ab  ";
    QTest::newRow("in the spaces") << "ab  cd" << 3 << "ab  ";
    QTest::newRow("leading spaces") << "  cd" << 0 << "  ";  // alone, as one item
    QTest::newRow("three characters, end") << "ABC" << 3 << "ABC";
  }
  // Compares the returned word alone; the range is requested because the call takes pointers for
  // it, and the test above already checks ranges.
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
    // The offset one past the last character must still report the run 0 to 34.
    QTest::newRow("subject, end") << kSubject << 34;
  }
  // The whole value has to form one run, whatever the offset. The returned attribute string is not
  // compared, because the range alone decides which characters a reader fetches.
  void attributeRunsCoverTheWholeText() {
    QFETCH(QString, text);
    QFETCH(int, offset);
    PieceGetDelimiter()->setText(text);
    int start = -1, end = -1;
    Of(PieceGetDelimiter())->textInterface()->attributes(offset, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, text.size());
  }

  // Each row types a text and then presses a key, where 0 stands for no key. Stepping down from 0
  // must give -1, which shows that zero is no lower bound.
  void spinBoxesAreValues_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<qlonglong>("value");
    QTest::newRow("typed") << "12" << 0 << 12LL;
    QTest::newRow("negative") << "-7" << 0 << -7LL;
    QTest::newRow("up") << "12" << int(Qt::Key_Up) << 13LL;
    QTest::newRow("down") << "0" << int(Qt::Key_Down) << -1LL;
    // A lone sign is what the box holds halfway through typing a negative number. It must read as
    // 0 and not as an error.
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
    // An invalid variant is how the interface says that there is no bound; a number here would be
    // read out as a limit.
    QVERIFY(!number->minimumValue().isValid());  // the window's boxes have no bounds
    QVERIFY(!number->maximumValue().isValid());
    QCOMPARE(number->minimumStepSize().toInt(), 1);
    // The text value is what the box shows, not the number formatted again: for a lone sign the
    // number is 0 while the text stays "-".
    QCOMPARE(box->text(QAccessible::Value), spin->text());
    QStringList arrows;
    // Walks every child, so the comparison fixes the number of arrows and their order as well as
    // their names.
    for (int i = 0; i < box->childCount(); ++i) arrows << box->child(i)->text(QAccessible::Name);
    QCOMPARE(arrows, QStringList({"Increase", "Decrease"}));
  }

  void aStepIsAnnouncedAsAValueChange() {
    // Swaps in a handler that records value changes instead of notifications. installUpdateHandler
    // takes a plain function pointer, so the lambda cannot capture and writes to the shared
    // notices list.
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
      if (event->type() == QAccessible::ValueChanged)
        notices << static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    });
    // From 0, two steps up and one down must give 1, 2 and 1: one event for each step, carrying
    // the new value.
    notices.clear();
    JustifyLWidth()->setFocus();
    QTest::keyClick(JustifyLWidth(), Qt::Key_Up);
    QTest::keyClick(JustifyLWidth(), Qt::Key_Up);
    QTest::keyClick(JustifyLWidth(), Qt::Key_Down);
    // Restored before the comparison, because a failing QCOMPARE returns from the function at once
    // and would leave the later tests with the wrong handler.
    QAccessible::installUpdateHandler(Listen);
    QCOMPARE(notices, QStringList({"1", "2", "1"}));
  }

  // Each name says which command the control belongs to.
  void names_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("control");
    QTest::newRow("Input") << QString("Subject text") << QString("Input");
    QTest::newRow("Output") << QString("Result, and the value that $Piece (set) writes")
                            << QString("Output");
    QTest::newRow("Btn1") << QString("$Piece (get)") << QString("Btn1");
    QTest::newRow("BitBtn9") << QString("$Piece (get) of a run") << QString("BitBtn9");
    QTest::newRow("BitBtn3") << QString("$Length ($P)") << QString("BitBtn3");
    QTest::newRow("BitBtn4") << QString("$Piece (set)") << QString("BitBtn4");
    QTest::newRow("BitBtn10") << QString("$Piece (set) of a run") << QString("BitBtn10");
    QTest::newRow("BitBtn1") << QString("$Extract") << QString("BitBtn1");
    QTest::newRow("BitBtn11") << QString("$Extract of a range") << QString("BitBtn11");
    QTest::newRow("BitBtn2") << QString("$Length") << QString("BitBtn2");
    QTest::newRow("BitBtn5") << QString("$Find") << QString("BitBtn5");
    QTest::newRow("BitBtn8") << QString("$TRanslate") << QString("BitBtn8");
    QTest::newRow("BitBtn6") << QString("$Justify (L)") << QString("BitBtn6");
    QTest::newRow("BitBtn7") << QString("$Justify (R)") << QString("BitBtn7");
    QTest::newRow("Edit1") << QString("Delimiter for $Piece (get)") << QString("Edit1");
    QTest::newRow("Edit2") << QString("Delimiter for $Piece (set)") << QString("Edit2");
    QTest::newRow("Edit3") << QString("Delimiter for $Length ($P)") << QString("Edit3");
    QTest::newRow("Edit4") << QString("Text to find for $Find") << QString("Edit4");
    QTest::newRow("Edit5") << QString("Delimiter for $Piece (get) of a run") << QString("Edit5");
    QTest::newRow("Edit6") << QString("Delimiter for $Piece (set) of a run") << QString("Edit6");
    QTest::newRow("Edit8") << QString("Characters to replace for $TRanslate") << QString("Edit8");
    QTest::newRow("Edit10") << QString("Replacement characters for $TRanslate")
                            << QString("Edit10");
    QTest::newRow("SpinEdit1") << QString("Piece number for $Piece (set)") << QString("SpinEdit1");
    QTest::newRow("SpinEdit2") << QString("Position for $Extract") << QString("SpinEdit2");
    QTest::newRow("SpinEdit3") << QString("First piece for $Piece (set) of a run")
                               << QString("SpinEdit3");
    QTest::newRow("SpinEdit4") << QString("Width for $Justify (L)") << QString("SpinEdit4");
    QTest::newRow("SpinEdit5") << QString("Width for $Justify (R)") << QString("SpinEdit5");
    QTest::newRow("SpinEdit6") << QString("First piece for $Piece (get) of a run")
                               << QString("SpinEdit6");
    QTest::newRow("SpinEdit7") << QString("Piece number for $Piece (get)") << QString("SpinEdit7");
    QTest::newRow("SpinEdit8") << QString("Last piece for $Piece (get) of a run")
                               << QString("SpinEdit8");
    QTest::newRow("SpinEdit9") << QString("Last piece for $Piece (set) of a run")
                               << QString("SpinEdit9");
    QTest::newRow("SpinEdit10") << QString("From position for $Extract of a range")
                                << QString("SpinEdit10");
    QTest::newRow("SpinEdit11") << QString("To position for $Extract of a range")
                                << QString("SpinEdit11");
    QTest::newRow("Label1") << QString("INPUT") << QString("Label1");
    QTest::newRow("Label2") << QString("OUTPUT") << QString("Label2");
  }
  void names() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QAccessibleInterface* accessible = Of(Control(control));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QVERIFY(!accessible->text(QAccessible::Description).isEmpty());
    // Only the two long boxes have a visible label of their own.
    const QStringList labels = Names(accessible->relations(QAccessible::Label));
    if (control == "Input")
      QCOMPARE(labels, QStringList{"Label1"});
    else if (control == "Output")
      QCOMPARE(labels, QStringList{"Label2"});
    else if (!control.startsWith("Label"))
      QCOMPARE(labels, QStringList{});
  }

  // What a screen reader is told each command reads and writes is what the
  // command does: run from one state, the boxes it changes are the ones it
  // is said to write; a box whose change changes the result is one it is
  // said to read; and each box says the same back. The preview that the
  // right "$Piece (set)" row's last-piece box starts is said to read
  // nothing: its inputs are the left row's, which a reader reaches there.
  void relationsAreWhatEachCommandDoes() {
    QList<QWidget*> boxes;
    for (QWidget* w : form->findChildren<QWidget*>())
      if (qobject_cast<TEdit*>(w) || qobject_cast<TSpinEdit*>(w)) boxes << w;
    // The spin boxes first: a change of the last one writes Output.
    const auto reset = [this] {
      Put(form->Input, "ABC^DEF^GHI^JKL^MNO");
      for (TEdit* e : {form->Edit1, form->Edit2, form->Edit3, form->Edit5, form->Edit6})
        Put(e, "^");
      Put(form->Edit4, "DEF");
      Put(form->Edit8, "ABC");
      Put(form->Edit10, "123");
      for (TSpinEdit* spin : form->findChildren<TSpinEdit*>()) spin->SetValue(2);
      for (TSpinEdit* spin : {form->SpinEdit8, form->SpinEdit9, form->SpinEdit11})
        spin->SetValue(4);
      for (TSpinEdit* spin : {form->SpinEdit4, form->SpinEdit5}) spin->SetValue(25);
      Put(form->Output, "Q^R^S");
    };
    const auto texts = [&boxes] {
      QHash<QWidget*, QString> now;
      for (QWidget* box : boxes)
        now[box] = qobject_cast<TEdit*>(box)
                       ? qobject_cast<TEdit*>(box)->text()
                       : QString::number(qobject_cast<TSpinEdit*>(box)->Value());
      return now;
    };
    const auto run = [](QWidget* command) {
      if (auto* button = qobject_cast<TBitBtn*>(command))
        button->click();
      else
        qobject_cast<TSpinEdit*>(command)->SetValue(qobject_cast<TSpinEdit*>(command)->Value() + 1);
    };
    // Changes of a box that each make a difference somewhere.
    const auto perturbations = [](QWidget* box) {
      QList<std::function<void()>> changes;
      if (auto* e = qobject_cast<TEdit*>(box)) {
        for (const QString& text : {QString("Z") + e->text(), QString("B"), QString()})
          changes << [e, text] { e->WriteText(text.toStdString()); };
      } else {
        auto* spin = qobject_cast<TSpinEdit*>(box);
        for (const int delta : {1, -1, 5})
          changes << [spin, delta] { spin->SetValue(spin->Value() + delta); };
      }
      return changes;
    };
    int commands = 0;
    for (QWidget* command : form->findChildren<QWidget*>()) {
      if (!qobject_cast<TBitBtn*>(command) && !qobject_cast<TSpinEdit*>(command)) continue;
      reset();
      const auto before = texts();
      run(command);
      const auto after = texts();
      QStringList written;
      for (QWidget* box : boxes)
        if (box != command && before[box] != after[box]) written << box->objectName();
      written.sort();
      QAccessibleInterface* accessible = Of(command);
      const QStringList said_to_write = Names(accessible->relations(QAccessible::Controlled))
                                            .filter(QRegularExpression("^(Input|Output)$"));
      QVERIFY2(said_to_write == written,
               qPrintable(command->objectName() + " writes " + written.join(",") + ", said " +
                          said_to_write.join(",")));
      if (written.isEmpty()) continue;
      ++commands;
      QStringList read;
      for (QWidget* box : boxes) {
        if (box == command) continue;
        for (const auto& change : perturbations(box)) {
          reset();
          change();
          // Only `box` changed: what its own change wrote elsewhere goes back.
          for (QWidget* other : boxes)
            if (auto* e = qobject_cast<TEdit*>(other);
                e && other != box && e->text() != before[other])
              e->WriteText(before[other].toStdString());
          const auto changed = texts();
          run(command);
          const auto now = texts();
          bool differs = false;
          for (QWidget* target : boxes)
            if (written.contains(target->objectName()) && now[target] != after[target] &&
                !(target == box && now[target] == changed[target]))
              differs = true;
          if (differs) {
            read << box->objectName();
            break;
          }
        }
      }
      read.sort();
      if (command == form->SpinEdit9) read.clear();
      QVERIFY2(Names(accessible->relations(QAccessible::Controller)) == read,
               qPrintable(command->objectName() + " reads " + read.join(",") + ", said " +
                          Names(accessible->relations(QAccessible::Controller)).join(",")));
      // Each box tells the same, the other way round.
      for (QWidget* box : boxes) {
        const QStringList controls = Names(Of(box)->relations(QAccessible::Controlled));
        const QStringList controlledBy = Names(Of(box)->relations(QAccessible::Controller));
        QCOMPARE(controls.contains(command->objectName()), read.contains(box->objectName()));
        QCOMPARE(controlledBy.contains(command->objectName()), written.contains(box->objectName()));
      }
    }
    QCOMPARE(commands, 13);
  }

  // What a row does not set keeps the value that the form starts with, so the expected texts also
  // depend on the form's initial subject, delimiters and numbers.
  void commandsTellTheirResult_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("setup");  // box, text, box, text, ...
    QTest::addColumn<QString>("notice");     // empty: what the written box now holds
    QTest::newRow("$Piece (get)") << "Btn1" << QStringList{"SpinEdit7", "2"} << "Output: DEF";
    QTest::newRow("$Piece (get) of a run")
        << "BitBtn9" << QStringList{"SpinEdit6", "2", "SpinEdit8", "3"} << "Output: DEF^GHI";
    // Eight delimiters separate nine pieces.
    QTest::newRow("$Length ($P)") << "BitBtn3" << QStringList{} << "Output: 9";
    QTest::newRow("$Piece (set)") << "BitBtn4" << QStringList{"SpinEdit1", "2", "Output", "X"}
                                  << "Input: ABC^X^GHI^JKL^MNO^PQR^STU^VWX^YZ";
    // The order of the setup matters: a change of SpinEdit9 writes a preview to Output, so Output
    // gets its Q after it. Pieces 1 to 2, ABC^DEF, are then replaced as one by Q.
    QTest::newRow("$Piece (set) of a run")
        << "BitBtn10" << QStringList{"SpinEdit3", "1", "SpinEdit9", "2", "Output", "Q"}
        << "Input: Q^GHI^JKL^MNO^PQR^STU^VWX^YZ";
    // ABC^ fills positions 1 to 4, so position 5 is D; positions count from 1.
    QTest::newRow("$Extract") << "BitBtn1" << QStringList{"SpinEdit2", "5"} << "Output: D";
    QTest::newRow("$Extract of a range")
        << "BitBtn11" << QStringList{"SpinEdit10", "5", "SpinEdit11", "7"} << "Output: DEF";
    QTest::newRow("$Length") << "BitBtn2" << QStringList{} << "Output: 34";
    QTest::newRow("$Find") << "BitBtn5" << QStringList{} << "Output: 5";
    QTest::newRow("$TRanslate") << "BitBtn8" << QStringList{}
                                << "Output: 123^DEF^GHI^JKL^MNO^PQR^STU^VWX^YZ";
    // Width 36 is two more than the subject's 34 characters. The expected notice is built from the
    // box after the click, so these rows check that the two agree, not how the padding looks.
    QTest::newRow("$Justify (L)") << "BitBtn6" << QStringList{"SpinEdit4", "36"} << "";
    QTest::newRow("$Justify (R)") << "BitBtn7" << QStringList{"SpinEdit5", "36"} << "";
    // An empty box is told by the word "empty", so the listener still hears that the command ran.
    QTest::newRow("empty result") << "Btn1" << QStringList{} << "Output: empty";
    // A hundred A's and a B translate to a hundred 1's and a 2. A text this long is told by its
    // length and its beginning, not in full.
    QTest::newRow("long result")
        << "BitBtn8" << QStringList{"Input", QString(100, 'A') + "B"}
        << "Output: 101 characters, beginning 1111111111111111111111111111111111111111";
  }
  void commandsTellTheirResult() {
    QFETCH(QString, command);
    QFETCH(QStringList, setup);
    QFETCH(QString, notice);
    // Takes the list two entries at a time, box name and then text, in the order given.
    for (int i = 0; i + 1 < setup.size(); i += 2)
      Put(qobject_cast<TEdit*>(Control(setup[i])), setup[i + 1]);
    // Dropped after the setup, since filling SpinEdit9 already produces a notice of its own.
    notices.clear();
    Click(Control(command));
    if (notice.isEmpty()) {
      // The two setters write Input and the other commands write Output, so this choice must
      // follow the handlers of the form.
      auto* written = command == "BitBtn4" || command == "BitBtn10" ? form->Input : form->Output;
      notice = QString("%1: %2").arg(written->AnnounceAs(), written->text());
    }
    // Compares the whole list: a command must tell its result exactly once.
    QCOMPARE(notices, QStringList{notice});
    QCOMPARE(QApplication::focusWidget(), Control(command));  // the focus stays put
    QVERIFY(reports.isEmpty());
  }

  // The preview depends on the piece number in the other row, not on the number typed here. The 4
  // merely sets off the change, and DEF is piece 2.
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

// Q_OBJECT stands in a source file here, so the generated moc file has to be included below, after
// the class it describes.
TOOLKIT_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
