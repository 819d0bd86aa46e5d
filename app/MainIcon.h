// The program's icon, MAINICON: 32 x 32 pixels in 16 colours.
#ifndef MUMPSEX_MAINICON_H
#define MUMPSEX_MAINICON_H

#include <QIcon>

// Built from pixel data compiled into the program, which costs far less at
// start-up than reading an image file through Qt's format plugins.
QIcon MainIcon();

#endif  // MUMPSEX_MAINICON_H
