#include "TApplication.h"

#include <QFont>
#include <QMessageBox>
#include <new>
#include <stdexcept>

TApplication* Application = nullptr;

namespace {

void ShowErrorBox(const QString& title, const QString& message) {
  QMessageBox::critical(QApplication::activeWindow(), title, message);
}

}  // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), reporter_(ShowErrorBox) {
  Application = this;
}

TApplication::~TApplication() {
  DestroyForm();
  if (Application == this) Application = nullptr;
}

void TApplication::DestroyForm() {
  delete main_form_;
  if (forget_form_) std::exchange(forget_form_, nullptr)();
}

void TApplication::Initialize() {
  setApplicationName(QStringLiteral("Mumpsex"));
  // Layouts name the classic Windows dialog font; where it is missing, take
  // the nearest sans of similar metrics.
  QFont::insertSubstitutions(
      QStringLiteral("MS Sans Serif"),
      {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
       QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
}

int TApplication::Run() {
  if (main_form_) main_form_->show();
  return exec();
}

void TApplication::Guard(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::bad_alloc&) {
    ShowException(std::runtime_error("Out of memory: the result is too large."));
  } catch (const std::exception& failure) {
    ShowException(failure);
  }
}

void TApplication::ShowException(const std::exception& failure) {
  if (reporter_) reporter_(Title(), QString::fromLocal8Bit(failure.what()));
}

TApplication::Reporter TApplication::SetReporter(Reporter reporter) {
  return std::exchange(reporter_, std::move(reporter));
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  Guard([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}
