// Drives a freshly created main window the way a user does: pastes or types
// into boxes, clicks buttons, and reads what the boxes show.
#ifndef MUMPSEX_TESTS_FORMFIXTURE_H
#define MUMPSEX_TESTS_FORMFIXTURE_H

#include <QClipboard>
#include <QGuiApplication>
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

  // Replaces a box's text as a user would: select everything and paste.
  static void Put(QLineEdit* box, const QString& text) {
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
