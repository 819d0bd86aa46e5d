// Prints the nanoseconds from the creation of the application object to the
// first paint of its window, then exits. "form" builds the exerciser exactly
// as its main does; "bare" builds a plain Qt window with 35 plain child
// widgets at the same places, the baseline; "stock" puts Qt's own labels,
// line edits, push buttons and spin boxes there, each showing a text, to tell
// what the toolkit adds from what drawing text costs.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

#include "Mumpsex.h"
#include "Places.h"
#include "Startup.h"

namespace {

using Clock = std::chrono::steady_clock;

// Reports the first paint of `window` and ends the message loop.
class FirstPaint : public QObject {
 public:
  FirstPaint(QWidget* window, Clock::time_point start) : start_(start) {
    window->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start_);
      std::printf("%lld\n", static_cast<long long>(ns.count()));
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return false;
  }

 private:
  Clock::time_point start_;
  bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  const char* kind = argc > 1 ? argv[1] : "form";
  static int qt_argc = 1;
  static char name[] = "mumpsex";
  static char* qt_argv[] = {name, nullptr};
  const Clock::time_point start = Clock::now();
  if (std::strcmp(kind, "form") != 0) {
    QApplication application(qt_argc, qt_argv);
    QWidget window;
    window.resize(543, 327);
    const bool stock = std::strcmp(kind, "stock") == 0;
    for (const Place& p : kPlaces) {
      QWidget* child = nullptr;
      const QString name = p.name;
      if (!stock)
        child = new QWidget(&window);
      else if (name.startsWith("Label"))
        child = new QLabel(name, &window);
      else if (name.contains("Btn"))
        child = new QPushButton(name, &window);
      else if (name.startsWith("SpinEdit"))
        child = new QSpinBox(&window);
      else
        child = new QLineEdit(name, &window);
      child->setGeometry(p.left, p.top, p.width, p.height);
    }
    FirstPaint watch(&window, start);
    window.show();
    return application.exec();
  }
  const auto application = StartToolkit();
  Application->CreateForm(Form1);
  FirstPaint watch(Form1, start);
  return Application->Run();
}
