#include "Startup.h"

#include <QByteArrayView>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#if MUMPSEX_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace {

// Until the toolkit has a display, Qt reports one it cannot open in several
// warnings, advice to reinstall and an abort; the user gets one line instead.
QtMessageHandler qt_handler = nullptr;
struct Held {
  QtMsgType type;
  std::string category;
  QString message;
};
std::vector<Held> held;  // platform warnings, passed on once the display is open

// Whether the X display that DISPLAY names accepts a connection, asked as
// Qt's xcb platform asks it. Qt's own warnings differ from one version to
// the next; this answer does not.
bool DisplayOpens() {
#if MUMPSEX_HAVE_XCB
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool opens = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return opens;
#else
  return true;
#endif
}

// The one line for the usual causes. A failure that is not the display's (a
// plugin that would not load, a library missing) must not hide behind it, so
// then Qt's own reasons follow.
std::string StartupProblem() {
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && !platform.startsWith(QStringLiteral("xcb")))
    return "cannot start the Qt platform '" + platform.toStdString() + "'";
  const QString display = qEnvironmentVariable("DISPLAY");
  if (display.isEmpty()) return "cannot open a display: DISPLAY is not set";
  if (!DisplayOpens()) return "cannot open the display '" + display.toStdString() + "'";
  std::string problem = "cannot start the Qt platform 'xcb'";
  for (const Held& h : held) problem += "\n  " + h.category + ": " + h.message.toStdString();
  return problem;
}

void StartupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "mumpsex: %s\n", StartupProblem().c_str());
    std::_Exit(1);
  }
  if (context.category && QByteArrayView(context.category).startsWith("qt.qpa")) {
    held.push_back({type, context.category, message});
    return;
  }
  qt_handler(type, context, message);
}

}  // namespace

std::unique_ptr<TApplication> StartToolkit() {
  static int argc = 1;
  static char name[] = "mumpsex";
  static char* argv[] = {name, nullptr};
  qt_handler = qInstallMessageHandler(StartupMessages);
  auto application = std::make_unique<TApplication>(argc, argv);
  qInstallMessageHandler(qt_handler);
  for (const Held& h : held)
    qt_handler(h.type, QMessageLogContext(nullptr, 0, nullptr, h.category.c_str()), h.message);
  held.clear();
  application->Initialize();
  return application;
}
