/*
 * Wraps the pixel data compiled in from mainicon.xpm in an icon.
 */
#include "MainIcon.h"

#include <QPixmap>

#include "mainicon.xpm"

QIcon MainIcon() {
  return QIcon(QPixmap(MAINICON));
}
