// What a control tells assistive technology of its own accord: a result
// written where the reader is not. Apart from Accessible.h, which knows
// every control, so that the controls need not know it.
#ifndef TOOLKIT_ANNOUNCE_H
#define TOOLKIT_ANNOUNCE_H

#include <QString>

class QWidget;

namespace toolkit {

// Tells assistive technology `message` without moving the focus, as a
// notification of the window that `from` is in. Nothing when no assistive
// technology is active.
void Announce(QWidget* from, const QString& message);

// "Output: DEF": what a box now holds, named; a long text by its length and
// its first characters.
QString Summary(const QString& name, const QString& text);

}  // namespace toolkit

#endif  // TOOLKIT_ANNOUNCE_H
