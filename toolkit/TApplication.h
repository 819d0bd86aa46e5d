// The application object: starts the toolkit, owns the main window, runs the
// message loop and reports a failure that escapes an event handler.
#ifndef TOOLKIT_TAPPLICATION_H
#define TOOLKIT_TAPPLICATION_H

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <deque>
#include <exception>
#include <functional>
#include <utility>

class TApplication : public QApplication {
 public:
  // Shows a failure's message under the application's title.
  using Reporter = std::function<void(const QString& title, const QString& message)>;
  // Words a failure for its report; an empty answer leaves it to the
  // default, the failure's own message.
  using Describer = std::function<QString(const std::exception& failure)>;

  TApplication(int& argc, char** argv);
  ~TApplication() override;

  // Settings that must precede every window: the fonts.
  void Initialize();

  // Creates the main window, hidden, and stores it in `reference`. The
  // application owns it: DestroyForm or the application's end deletes it and
  // sets `reference` back to null.
  template <class Form>
  void CreateForm(Form*& reference) {
    DestroyForm();
    reference = new Form();
    main_form_ = reference;
    forget_form_ = [&reference] { reference = nullptr; };
  }

  // Deletes the main window, if there is one.
  void DestroyForm();

  // Shows the main window and delivers events until it is closed.
  int Run();

  QString Title() const { return applicationName(); }

  // Connects `signal` of `sender` to `handler` of `form`. The handler gets the
  // sender; whatever it throws is reported here and goes no further.
  template <class Sender, class Signal, class Form>
  void Bind(Sender* sender, Signal signal, Form* form, void (Form::*handler)(QObject*)) {
    QObject::connect(sender, signal, form,
                     [this, sender, form, handler] { Guard([&] { (form->*handler)(sender); }); });
  }

  // Runs `work`, reporting any exception it throws.
  void Guard(const std::function<void()>& work);

  // Reports a failure through the current reporter.
  void ShowException(const std::exception& failure);

  // Replaces the reporter (tests use this to avoid a modal box); returns the old one.
  Reporter SetReporter(Reporter reporter);

  // Sets how the application words the failures it knows of.
  void SetDescriber(Describer describer) { describer_ = std::move(describer); }

  // A last line for exceptions thrown by the toolkit's own event handling.
  bool notify(QObject* receiver, QEvent* event) override;

  // Whether the key event being delivered came late: while a screen reader
  // runs, Qt first offers each key to it and delivers a copy once it
  // declines, or once Qt's wait for it (100 ms) runs out. A key that took
  // that long may be one the reader meant for itself and was too busy to
  // claim; commands do not run on it. Text boxes still take it.
  bool KeyCameLate() const { return late_key_; }

 private:
  // A key as the window system gave it, while its copy may still come.
  struct OfferedKey {
    int type, key;
    quint32 scan_code;
    qint64 at;  // ms on clock_
  };
  bool Late(const QKeyEvent& key);

  std::deque<OfferedKey> offered_;
  QElapsedTimer clock_;
  bool late_key_ = false;
  Reporter reporter_;
  Describer describer_;
  QPointer<QWidget> main_form_;
  std::function<void()> forget_form_;
};

// The one application object, set while it exists.
extern TApplication* Application;

// Runs a control's own event handling, `deliver`, and reports whatever it
// throws before that reaches Qt's event delivery: Qt is built without
// exceptions, so a failure unwinding through it skips its clean-up and leaks
// what it holds (a mouse event's copy, say). TApplication::notify remains the
// last line for objects that are not the toolkit's.
template <class Deliver>
bool HandleEvent(Deliver&& deliver) {
  if (!Application) return deliver();
  bool handled = false;
  Application->Guard([&] { handled = deliver(); });
  return handled;
}

#endif  // TOOLKIT_TAPPLICATION_H
