/*
 * Checks the window as it opens, before any command runs: stored texts, places and sizes,
 * captions, icon, accessible names, focus and tab order. Most tests only read the form; they find
 * its controls through the fixture's accessors or by walking the children, and compare them with
 * fixed values or with the table kPlaces. The order of the children matters, because the table is
 * matched to them by index.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>

#include "FormFixture.h"
#include "Places.h"

class StartTest : public FormFixture {
  Q_OBJECT

 private slots:
  void opensWithTheStoredValues() {
    QCOMPARE(form->windowTitle(), QString("Form1"));
    QCOMPARE(form->Input->text(), kSubject);
    QCOMPARE(form->Output->text(), QString());
    for (TEdit* delim : {PieceGetDelimiter(), PieceSetDelimiter(), PieceCountDelimiter(),
                         FindText(), PiecesGetDelimiter(), PiecesSetDelimiter()})
      QCOMPARE(delim->text(), QString("^"));
    QCOMPARE(TranslateFrom()->text(), QString("ABC"));
    QCOMPARE(TranslateTo()->text(), QString("123"));
    const auto spins = form->findChildren<TSpinEdit*>();
    QCOMPARE(spins.size(), 11);
    for (TSpinEdit* spin : spins) {
      QCOMPARE(spin->text(), QString("0"));
      // Both limits are 0, yet the boxes take other numbers: the tests of the commands enter
      // values such as 10 and -1, and a step goes from 0 to 1. Equal limits therefore must not
      // hold the value at 0.
      QCOMPARE(spin->MinValue(), 0);
      QCOMPARE(spin->MaxValue(), 0);
    }
  }

  void focusStartsInTheSubjectWithItAllSelected() {
    QCOMPARE(QApplication::focusWidget(), form->Input);
    QCOMPARE(form->Input->selectedText(), kSubject);
  }

  void controlsSitWhereTheLayoutPutsThem() {
    QCOMPARE(form->pos(), QPoint(211, 184));
    QCOMPARE(form->size(), QSize(543, 327));
    const QObjectList& children = form->children();
    QList<QWidget*> controls;
    // Children that are no widgets are passed over, so that index i here means row i of the table.
    for (QObject* child : children)
      if (auto* widget = qobject_cast<QWidget*>(child)) controls << widget;
    // Checked before the loop, which uses the table's index on this list and would run past a
    // shorter one.
    QCOMPARE(controls.size(), int(std::size(kPlaces)));
    for (std::size_t i = 0; i < std::size(kPlaces); ++i) {
      const Place& p = kPlaces[i];
      QCOMPARE(controls[int(i)]->objectName(), QString(p.name));
      QCOMPARE(controls[int(i)]->geometry(), QRect(p.left, p.top, p.width, p.height));
    }
    // Resizing moves nothing.
    form->resize(800, 600);
    // One control stands for the rest: its place after the resize must still be the one from the
    // layout.
    QCOMPARE(TranslateTo()->geometry(), QRect(440, 280, 81, 21));
  }

  void labelsEndJustBeforeTheLongBoxes() {
    for (QLabel* label : {InputLabel(), OutputLabel()}) {
      // QRect::right() is left + width - 1, so one is added to get the edge itself: a label whose
      // last pixel is 64 ends at 65.
      QCOMPARE(label->geometry().right() + 1, 65);
      QVERIFY(label->alignment() & Qt::AlignRight);
      QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
    }
  }

  void everyCaptionFitsItsButton() {
    for (QAbstractButton* button : form->findChildren<TBitBtn*>()) {
      // The caption needs its text width plus 8 pixels, measured in the button's own font, so a
      // wider font fails here before a caption is cut off.
      const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 8;
      QVERIFY2(needed <= button->width(), qPrintable(button->text()));
    }
  }

  void windowFontAndIcon() {
    QCOMPARE(form->font().pixelSize(), 11);
    const QIcon icon = form->windowIcon();
    QVERIFY(!icon.isNull());
    // A QIcon does not scale a pixmap up, so this size comes back only if the icon holds an image
    // of at least 32 by 32.
    QCOMPARE(icon.pixmap(32, 32).size(), QSize(32, 32));
  }

  // Goes over all child widgets, labels included. Each needs a name, a description and a name that
  // no other control has, so that a screen reader's user can tell apart boxes that look alike.
  void everyControlHasAnAccessibleNameAndDescription() {
    QSet<QString> names;
    for (QObject* child : form->children()) {
      auto* control = qobject_cast<QWidget*>(child);
      if (!control) continue;
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
      QVERIFY(accessible);
      const QString name = accessible->text(QAccessible::Name);
      QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
      QVERIFY2(!accessible->text(QAccessible::Description).isEmpty(),
               qPrintable(control->objectName()));
      QVERIFY2(!names.contains(name), qPrintable(name));  // one box is told from another
      names << name;
    }
    // 10 edit boxes, 11 spin boxes, 12 buttons and 2 labels.
    QCOMPARE(names.size(), 35);
    QCOMPARE(QAccessible::queryAccessibleInterface(form->Input)->text(QAccessible::Name),
             QString("Subject text"));
    QCOMPARE(QAccessible::queryAccessibleInterface(PiecesGetFirst())->text(QAccessible::Name),
             QString("First piece for $Piece (get) of a run"));
    QCOMPARE(InputLabel()->buddy(), form->Input);
    QCOMPARE(PieceGet()->text(), QString("$Piece (get)"));  // captions stay as they are
  }

  // The list names the 33 controls that take the focus, without the two labels, and then Input
  // again, which proves that the walk closes into a circle. The tab order is not the order of the
  // rows on screen.
  void tabWalksTheControlsInOrder() {
    const QStringList order = {
        "Input",     "Btn1",      "SpinEdit1", "BitBtn1",    "SpinEdit2",  "BitBtn2",   "BitBtn3",
        "BitBtn4",   "BitBtn5",   "BitBtn6",   "SpinEdit4",  "BitBtn7",    "SpinEdit5", "BitBtn8",
        "Edit8",     "SpinEdit7", "Edit10",    "Output",     "Edit1",      "Edit2",     "Edit3",
        "Edit4",     "BitBtn9",   "SpinEdit3", "BitBtn10",   "SpinEdit6",  "Edit5",     "Edit6",
        "SpinEdit8", "SpinEdit9", "BitBtn11",  "SpinEdit10", "SpinEdit11", "Input"};
    for (int i = 0; i < order.size(); ++i) {
      QWidget* focus = QApplication::focusWidget();
      QVERIFY(focus);
      QCOMPARE(focus->objectName(), order[i]);
      if (auto* box = qobject_cast<TEdit*>(focus))
        QCOMPARE(box->selectedText(), box->text());  // entered by keyboard: all selected
      // Sent to the control that has the focus now, so each turn starts where the last one ended.
      QTest::keyClick(focus, Qt::Key_Tab);
    }
  }

  void noButtonChangesAnythingOnItsOwnAtStart() {
    // Has to exist before the focus moves, or a change made by entering SpinEdit9 would go
    // uncounted.
    QSignalSpy outputs(form->Output, &TEdit::textChanged);
    PiecesSetLast()->setFocus();  // focus alone is no change
    form->Input->setFocus();
    QCOMPARE(outputs.count(), 0);
  }
};

TOOLKIT_TEST_MAIN(StartTest)
#include "StartTest.moc"
