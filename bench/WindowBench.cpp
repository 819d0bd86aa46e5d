// The window's cost: start-up to the first paint against a plain Qt window,
// and each command, a keystroke and a paste on a full box of 1,048,576
// characters, from the event to the end of the paint, against the same work
// in a plain QLineEdit holding half as many, the most it draws right.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "Mumpsex.h"
#include "Startup.h"
#include "TApplication.h"
#include "mumpsex/Mumps.h"

namespace {

QString g_probe;  // the start-up probe, beside this program

std::string Subject(std::size_t length) {
  std::string subject;
  while (subject.size() < length) subject += "ABC^";
  subject.resize(length);
  return subject;
}

void Startup(benchmark::State& state, const char* kind) {
  for (auto _ : state) {
    QProcess probe;
    probe.start(g_probe, {kind});
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0) {
      state.SkipWithError("the start-up probe failed");
      return;
    }
    state.SetIterationTime(probe.readAllStandardOutput().trimmed().toDouble() / 1e9);
  }
}

// The window with a full box of 1,048,576 characters, dense like the
// initial text.
TForm1* Window() {
  static TForm1* form = [] {
    Application->CreateForm(Form1);
    Form1->show();
    if (!QTest::qWaitForWindowExposed(Form1)) std::abort();
    Form1->Input->WriteText(Subject(TForm1::BoxLimit));
    Form1->SpinEdit6->SetValue(2);
    Form1->SpinEdit8->SetValue(200000);
    Form1->SpinEdit1->SetValue(2);  // the setters: piece 2, and 2 to 3
    Form1->SpinEdit3->SetValue(2);
    Form1->SpinEdit9->SetValue(3);
    // The justifies to the full width: a full box written back.
    Form1->SpinEdit4->SetValue(static_cast<int>(TForm1::BoxLimit));
    Form1->SpinEdit5->SetValue(static_cast<int>(TForm1::BoxLimit));
    // A failure is told here, not in a message box that waits for a click.
    Application->SetReporter([](const QString& title, const QString& message) {
      std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(message));
      std::abort();
    });
    // Once through, so that first-time work (the focus leaving Input) is
    // not timed.
    QTest::mouseClick(Form1->BitBtn9, Qt::LeftButton);
    QTest::mouseClick(Form1->BitBtn8, Qt::LeftButton);
    QCoreApplication::processEvents();
    return Form1;
  }();
  return form;
}

// The reference: a plain QLineEdit of Input's font and size, holding the
// longest text Qt's own line draws right, half a full box.
constexpr int kStockLength = 1 << 19;
QLineEdit* Stock(TForm1* form) {
  static QLineEdit* stock = [form] {
    auto* edit = new QLineEdit;
    edit->setFont(form->Input->font());
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->resize(form->Input->size());
    edit->setText(QString::fromLatin1(Subject(kStockLength)));
    edit->show();
    if (!QTest::qWaitForWindowExposed(edit)) std::abort();
    return edit;
  }();
  return stock;
}

// An empty box of Input's font and size, standing alone.
template <class Box>
Box* Empty() {
  static Box* box = [] {
    auto* edit = new Box;
    edit->setFont(Window()->Input->font());
    edit->resize(Window()->Input->size());
    edit->show();
    if (!QTest::qWaitForWindowExposed(edit)) std::abort();
    return edit;
  }();
  return box;
}

// From the click to the end of the repaint of the box the command writes.
// Before each run, untimed, Output is emptied and Input given back its text.
void Command(benchmark::State& state, TBitBtn* TForm1::*button, TEdit* TForm1::*writes) {
  TForm1* form = Window();
  const std::string subject = Subject(TForm1::BoxLimit);
  for (auto _ : state) {
    state.PauseTiming();
    if (form->Input->length() != static_cast<int>(subject.size())) form->Input->WriteText(subject);
    form->Output->clear();
    form->Output->repaint();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    QTest::mouseClick(form->*button, Qt::LeftButton);
    (form->*writes)->repaint();
  }
}

// A full box's text set into Output, which is emptied, untimed, before
// each run: the box's own share of a command that writes a full result.
void WriteText(benchmark::State& state) {
  TForm1* form = Window();
  const std::string text = Mumps::Translate(Subject(TForm1::BoxLimit), "ABC", "123");
  for (auto _ : state) {
    state.PauseTiming();
    form->Output->clear();
    state.ResumeTiming();
    form->Output->WriteText(text);
  }
}

// A result of half a full box set into the plain QLineEdit and repainted.
void StockResult(benchmark::State& state) {
  QLineEdit* box = Stock(Window());
  const QString result = QString::fromLatin1(Mumps::Translate(Subject(kStockLength), "ABC", "123"));
  for (auto _ : state) {
    state.PauseTiming();
    box->clear();
    box->repaint();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    box->setText(result);
    box->repaint();
  }
}

template <class Box>
void Focus(Box* box) {
  box->activateWindow();
  box->setFocus();
  QCoreApplication::processEvents();
}

// One letter typed at the end of a full box and the box repainted; the
// letter is taken back, untimed, before the next.
template <class Box>
void Keystroke(benchmark::State& state, Box* box, Qt::Key key = Qt::Key_X) {
  Focus(box);
  box->end(false);
  for (auto _ : state) {
    QTest::keyClick(box, key);
    box->repaint();
    state.PauseTiming();
    QTest::keyClick(box, Qt::Key_Backspace);
    box->repaint();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

// What a screen reader reads of a box: 100 characters from its middle,
// through the box's accessible text interface.
void AccessibleRead(benchmark::State& state, QWidget* box) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
  QAccessibleTextInterface* reader = accessible ? accessible->textInterface() : nullptr;
  if (reader == nullptr) {
    state.SkipWithError("no text interface");
    return;
  }
  const int middle = reader->characterCount() / 2;
  for (auto _ : state) benchmark::DoNotOptimize(reader->text(middle, middle + 100));
}

// The box's text pasted over the whole of it, and the box repainted.
template <class Box>
void Paste(benchmark::State& state, Box* box) {
  const QString text = box->text();
  QGuiApplication::clipboard()->setText(text);
  Focus(box);
  for (auto _ : state) {
    box->selectAll();
    box->paste();
    box->repaint();
    state.PauseTiming();
    if (box->text().size() != text.size()) state.SkipWithError("the paste did not take");
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

}  // namespace

int main(int argc, char** argv) {
  const auto application = StartToolkit();
  g_probe = QCoreApplication::applicationDirPath() + "/bench_startup";

  benchmark::RegisterBenchmark("Startup(first paint)", Startup, "form")
      ->UseManualTime()
      ->Iterations(15);
  benchmark::RegisterBenchmark("Startup(first paint)~baseline", Startup, "bare")
      ->UseManualTime()
      ->Iterations(15);
  benchmark::RegisterBenchmark("Startup(stock Qt controls)", Startup, "stock")
      ->UseManualTime()
      ->Iterations(15);
  // Each command on a full box; the setters write Input, the rest Output.
  struct Row {
    const char* name;
    TBitBtn* TForm1::*button;
    TEdit* TForm1::*writes;
  };
  const Row rows[] = {
      {"$Piece (get)", &TForm1::Btn1, &TForm1::Output},
      {"$Piece (get) 2..200000", &TForm1::BitBtn9, &TForm1::Output},
      {"$Length (pieces)", &TForm1::BitBtn3, &TForm1::Output},
      {"$Piece (set)", &TForm1::BitBtn4, &TForm1::Input},
      {"$Piece (set) range", &TForm1::BitBtn10, &TForm1::Input},
      {"$Extract", &TForm1::BitBtn1, &TForm1::Output},
      {"$Extract (range)", &TForm1::BitBtn11, &TForm1::Output},
      {"$Length", &TForm1::BitBtn2, &TForm1::Output},
      {"$Find", &TForm1::BitBtn5, &TForm1::Output},
      {"$TRanslate", &TForm1::BitBtn8, &TForm1::Output},
      {"$Justify (left)", &TForm1::BitBtn6, &TForm1::Output},
      {"$Justify (right)", &TForm1::BitBtn7, &TForm1::Output},
  };
  // Each beside its baseline: a result of half as many characters set into
  // a plain QLineEdit, the most Qt's own line draws right.
  for (const Row& row : rows) {
    const std::string name = std::string(row.name) + " (full box)";
    benchmark::RegisterBenchmark(name.c_str(), Command, row.button, row.writes)->MinTime(1);
    benchmark::RegisterBenchmark((name + "~baseline").c_str(), StockResult)->MinTime(0.3);
  }
  benchmark::RegisterBenchmark("WriteText (full box)", WriteText)->MinTime(1);
  benchmark::RegisterBenchmark("Keystroke (full box)", [](benchmark::State& state) {
    Keystroke(state, Window()->Input);
  })->MinTime(1);
  benchmark::RegisterBenchmark("Keystroke (full box)~baseline", [](benchmark::State& state) {
    Keystroke(state, Stock(Window()));
  })->MinTime(1);
  benchmark::RegisterBenchmark("Keystroke (empty box)", [](benchmark::State& state) {
    Keystroke(state, Empty<TEdit>());
  })->MinTime(1);
  benchmark::RegisterBenchmark("Keystroke (empty box)~baseline", [](benchmark::State& state) {
    Keystroke(state, Empty<QLineEdit>());
  })->MinTime(1);
  // A spin box is a TEdit too; its texts are short, where Qt's own line
  // edit is at its best.
  benchmark::RegisterBenchmark("Keystroke (spin box)", [](benchmark::State& state) {
    Keystroke(state, Window()->SpinEdit7, Qt::Key_5);
  })->MinTime(1);
  benchmark::RegisterBenchmark("Keystroke (spin box)~baseline", [](benchmark::State& state) {
    static QLineEdit* spin = [] {
      auto* edit = new QLineEdit(QStringLiteral("12"));
      edit->setFont(Window()->SpinEdit7->font());
      edit->resize(Window()->SpinEdit7->size());
      edit->show();
      return edit;
    }();
    Keystroke(state, spin, Qt::Key_5);
  })->MinTime(1);
  benchmark::RegisterBenchmark("Accessible read of 100 (full box)", [](benchmark::State& state) {
    AccessibleRead(state, Window()->Input);
  })->MinTime(0.3);
  benchmark::RegisterBenchmark(
      "Accessible read of 100 (full box)~baseline",
      [](benchmark::State& state) { AccessibleRead(state, Stock(Window())); })
      ->MinTime(0.3);
  benchmark::RegisterBenchmark("Paste (full box)", [](benchmark::State& state) {
    Paste(state, Window()->Input);
  })->MinTime(1);
  benchmark::RegisterBenchmark("Paste (full box)~baseline", [](benchmark::State& state) {
    Paste(state, Stock(Window()));
  })->MinTime(1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
