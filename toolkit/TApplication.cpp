#include "TApplication.h"

#include <QFont>
#include <QKeyEvent>
#include <QMessageBox>
#include <new>
#include <stdexcept>

#include "Accessible.h"

TApplication* Application = nullptr;

namespace {

void ShowErrorBox(const QString& title, const QString& message) {
  QMessageBox::critical(QApplication::activeWindow(), title, message);
}

}  // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), reporter_(ShowErrorBox) {
  Application = this;
  clock_.start();
  toolkit::InstallAccessibleFactory();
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
  // Layouts name the classic Windows dialog font; where it is missing, take
  // the nearest sans of similar metrics.
  QFont::insertSubstitutions(
      QStringLiteral("MS Sans Serif"),
      {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
       QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
#ifdef Q_OS_WIN
  // Where Windows has no Microsoft Sans Serif (wine, with the host's fonts),
  // Qt 6.4's full hinting there draws no 1-pixel stem of Liberation Sans at
  // 11 px ("NPUT"); vertical hinting keeps them, and the same widths.
  QFont font = QApplication::font();
  font.setHintingPreference(QFont::PreferVerticalHinting);
  QApplication::setFont(font);
#endif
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
  if (!reporter_) return;
  QString message = describer_ ? describer_(failure) : QString();
  if (message.isEmpty()) message = QString::fromLocal8Bit(failure.what());
  reporter_(Title(), message);
}

TApplication::Reporter TApplication::SetReporter(Reporter reporter) {
  return std::exchange(reporter_, std::move(reporter));
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
  const bool was_late = late_key_;
  if (key) late_key_ = Late(*static_cast<QKeyEvent*>(event));
  bool handled = false;
  Guard([&] { handled = QApplication::notify(receiver, event); });
  late_key_ = was_late;
  return handled;
}

bool TApplication::Late(const QKeyEvent& key) {
  // Qt's accessibility bridge takes the window system's key, which comes
  // here first, and posts a copy of it once the screen reader has answered
  // or Qt has stopped waiting: the copy is not spontaneous.
  constexpr qint64 kWait = 100, kForget = 2000;
  const qint64 now = clock_.elapsed();
  while (!offered_.empty() && (now - offered_.front().at > kForget || offered_.size() > 64))
    offered_.pop_front();
  if (key.spontaneous()) {
    offered_.push_back({key.type(), key.key(), key.nativeScanCode(), now});
    return false;
  }
  for (auto it = offered_.begin(); it != offered_.end(); ++it) {
    if (it->type == key.type() && it->key == key.key() && it->scan_code == key.nativeScanCode()) {
      const bool late = now - it->at >= kWait;
      offered_.erase(offered_.begin(), it + 1);
      return late;
    }
  }
  return false;
}
