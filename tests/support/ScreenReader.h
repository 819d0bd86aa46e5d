// Accessibility turned on as a screen reader on the bus turns it on: Qt sends
// no accessibility event while nobody listens, and only its platform layer
// can say someone does. A test that includes this is linked by
// mumps_test_acts_as_screen_reader().
#ifndef MUMPS_TESTS_SCREENREADER_H
#define MUMPS_TESTS_SCREENREADER_H

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// Turns accessibility on (or, with false, off again); false where the
// platform has none.
inline bool ActAsScreenReader(bool listening = true) {
  QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
  if (platform == nullptr) return false;
  platform->setActive(listening);
  return true;
}

#endif  // MUMPS_TESTS_SCREENREADER_H
