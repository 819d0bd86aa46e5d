// Drives a freshly created main window the way a user does: pastes or types
// into boxes, clicks buttons, and reads what the boxes show.
#ifndef MUMPSEX_TESTS_FORMFIXTURE_H
#define MUMPSEX_TESTS_FORMFIXTURE_H

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QToolButton>

#include "Mumpsex.h"
#include "TApplication.h"
#include "TestMain.h"
#include "TestValues.h"

// The window's initial subject text.
inline const QString kSubject =
    QString::fromLatin1(testvalues::kSubject.data(), testvalues::kSubject.size());

class FormFixture : public QObject {
  Q_OBJECT

 protected:
  TForm1* form = nullptr;  // owned by the application
  QStringList reports;     // title and message of each failure reported

  // A count as every message and tool tip writes it: 524,288.
  static QString English(std::size_t n) {
    return QLocale(QLocale::English).toString(static_cast<qulonglong>(n));
  }

  // The controls by what they are for, each row its command first; the window
  // keeps the names of its layout (Btn1, SpinEdit7), which Places.h pins.
  // The left column.
  // "$Piece (get)": one piece of the subject.
  TBitBtn* PieceGet() const { return form->Btn1; }
  TEdit* PieceGetDelimiter() const { return form->Edit1; }
  TSpinEdit* PieceGetNumber() const { return form->SpinEdit7; }
  // "$Piece (set)": one piece replaced by Output.
  TBitBtn* PieceSet() const { return form->BitBtn4; }
  TEdit* PieceSetDelimiter() const { return form->Edit2; }
  TSpinEdit* PieceSetNumber() const { return form->SpinEdit1; }
  // "$Extract": one character.
  TBitBtn* ExtractOne() const { return form->BitBtn1; }
  TSpinEdit* ExtractPosition() const { return form->SpinEdit2; }
  // "$Length".
  TBitBtn* Length() const { return form->BitBtn2; }
  // "$Length ($P)": the number of pieces.
  TBitBtn* PieceCount() const { return form->BitBtn3; }
  TEdit* PieceCountDelimiter() const { return form->Edit3; }
  // "$Find".
  TBitBtn* Find() const { return form->BitBtn5; }
  TEdit* FindText() const { return form->Edit4; }
  // The right column.
  // "$Piece (get)": a run of pieces.
  TBitBtn* PiecesGet() const { return form->BitBtn9; }
  TEdit* PiecesGetDelimiter() const { return form->Edit5; }
  TSpinEdit* PiecesGetFirst() const { return form->SpinEdit6; }
  TSpinEdit* PiecesGetLast() const { return form->SpinEdit8; }
  // "$Piece (set)": a run of pieces replaced; its last box shows the left row's piece.
  TBitBtn* PiecesSet() const { return form->BitBtn10; }
  TEdit* PiecesSetDelimiter() const { return form->Edit6; }
  TSpinEdit* PiecesSetFirst() const { return form->SpinEdit3; }
  TSpinEdit* PiecesSetLast() const { return form->SpinEdit9; }
  // "$Extract": a range of characters.
  TBitBtn* ExtractRange() const { return form->BitBtn11; }
  TSpinEdit* ExtractFrom() const { return form->SpinEdit10; }
  TSpinEdit* ExtractTo() const { return form->SpinEdit11; }
  // "$Justify (L)" and "$Justify (R)".
  TBitBtn* JustifyL() const { return form->BitBtn6; }
  TSpinEdit* JustifyLWidth() const { return form->SpinEdit4; }
  TBitBtn* JustifyR() const { return form->BitBtn7; }
  TSpinEdit* JustifyRWidth() const { return form->SpinEdit5; }
  // "$TRanslate".
  TBitBtn* Translate() const { return form->BitBtn8; }
  TEdit* TranslateFrom() const { return form->Edit8; }
  TEdit* TranslateTo() const { return form->Edit10; }
  // The labels of the two boxes.
  QLabel* InputLabel() const { return form->Label1; }
  QLabel* OutputLabel() const { return form->Label2; }

  // Replaces a box's text as a user would: select everything and paste.
  static void Put(TEdit* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
      QTest::keyClick(box, Qt::Key_Delete);
    } else {
      QGuiApplication::clipboard()->setText(text);
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(box->text(), text);
  }

  static void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // Clicks a button whose command writes Output, with Output marked stale first,
  // and returns what Output then shows; Input must stay as it was.
  QString Show(QWidget* button) {
    const QString before = form->Input->text();
    form->Output->setText("stale");
    Click(button);
    [&] { QCOMPARE(form->Input->text(), before); }();
    return form->Output->text();
  }

 protected slots:
  void init() {
    Application->SetReporter(
        [this](const QString& title, const QString& message) { reports << title << message; });
    reports.clear();
    Application->CreateForm(Form1);
    form = Form1;
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
  }

  void cleanup() {
    Application->DestroyForm();
    form = nullptr;
  }
};

#endif  // MUMPSEX_TESTS_FORMFIXTURE_H
