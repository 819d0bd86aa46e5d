// The window's cost: start-up to the first paint against a plain Qt window,
// and a command, a keystroke and a paste on a full subject text against the
// same work in a plain box.
#include <benchmark/benchmark.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <cstdlib>
#include <limits>
#include <string>

#include "Mumpsex.h"
#include "Startup.h"
#include "TApplication.h"
#include "mumpsex/Mumps.h"

namespace {

QString g_probe;  // the start-up probe, beside this program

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

TForm1* Window() {
  static TForm1* form = [] {
    Application->CreateForm(Form1);
    Form1->show();
    if (!QTest::qWaitForWindowExposed(Form1)) std::abort();
    std::string subject;  // a full box, dense like the initial text
    while (subject.size() < TEdit::MaxLength) subject += "ABC^";
    Form1->Input->SetText(subject.substr(0, TEdit::MaxLength));
    Form1->SpinEdit6->SetValue(2);
    Form1->SpinEdit8->SetValue(200000);
    // Once through, so that first-time work (the focus leaving Input, which
    // then repaints its full text) is not timed.
    QTest::mouseClick(Form1->BitBtn9, Qt::LeftButton);
    QTest::mouseClick(Form1->BitBtn8, Qt::LeftButton);
    QCoreApplication::processEvents();
    return Form1;
  }();
  return form;
}

// Times `work` followed by a repaint of Output, which is emptied, untimed,
// before each run.
template <class Work>
void TimeIntoOutput(benchmark::State& state, TForm1* form, Work work) {
  for (auto _ : state) {
    state.PauseTiming();
    form->Output->clear();
    form->Output->repaint();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    work();
    form->Output->repaint();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(TEdit::MaxLength));
}

// From the click to the repainted Output.
void Command(benchmark::State& state, TBitBtn* TForm1::*button) {
  TForm1* form = Window();
  TimeIntoOutput(state, form, [&] { QTest::mouseClick(form->*button, Qt::LeftButton); });
}

// The same result text set into Output and repainted, and nothing else.
void Baseline(benchmark::State& state, bool translate) {
  TForm1* form = Window();
  const std::string subject = form->Input->Text();
  const QString result = QString::fromLatin1(translate ? Mumps::Translate(subject, "ABC", "123")
                                                       : Mumps::GetPieces(subject, "^", 2, 200000));
  TimeIntoOutput(state, form, [&] { form->Output->QLineEdit::setText(result); });
}

// The baseline box: a plain QLineEdit of Input's font, size and text.
QLineEdit* Stock(TForm1* form) {
  static QLineEdit* stock = [form] {
    auto* edit = new QLineEdit;
    edit->setFont(form->font());
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->resize(form->Input->size());
    edit->setText(form->Input->text());
    edit->show();
    return edit;
  }();
  return stock;
}

// One letter typed at the end of a full box and the box repainted; the
// letter is taken back, untimed, before the next.
void Keystroke(benchmark::State& state, bool plain) {
  TForm1* form = Window();
  QLineEdit* box = plain ? Stock(form) : form->Input;
  box->activateWindow();
  box->setFocus();
  box->end(false);
  for (auto _ : state) {
    QTest::keyClick(box, Qt::Key_X);
    box->repaint();
    state.PauseTiming();
    QTest::keyClick(box, Qt::Key_Backspace);
    box->repaint();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

// A full box's text pasted over the whole of it, and the box repainted.
void Paste(benchmark::State& state, bool plain) {
  TForm1* form = Window();
  QLineEdit* box = plain ? Stock(form) : form->Input;
  const QString text = form->Input->text();
  QGuiApplication::clipboard()->setText(text);
  box->activateWindow();
  box->setFocus();
  for (auto _ : state) {
    box->selectAll();
    box->paste();
    box->repaint();
    state.PauseTiming();
    if (box->text() != text) state.SkipWithError("the paste did not take");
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
  benchmark::RegisterBenchmark("$Piece (get) 2..200000", Command, &TForm1::BitBtn9)->MinTime(2);
  benchmark::RegisterBenchmark("$Piece (get) 2..200000~baseline", Baseline, false)->MinTime(2);
  benchmark::RegisterBenchmark("$TRanslate", Command, &TForm1::BitBtn8)->MinTime(2);
  benchmark::RegisterBenchmark("$TRanslate~baseline", Baseline, true)->MinTime(2);
  benchmark::RegisterBenchmark("Keystroke (full box)", Keystroke, false)->MinTime(2);
  benchmark::RegisterBenchmark("Keystroke (full box)~baseline", Keystroke, true)->MinTime(2);
  benchmark::RegisterBenchmark("Paste (full box)", Paste, false)->MinTime(2);
  benchmark::RegisterBenchmark("Paste (full box)~baseline", Paste, true)->MinTime(2);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
