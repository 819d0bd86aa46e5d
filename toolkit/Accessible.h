// What assistive technology sees of the toolkit's controls: accessible
// interfaces of our own for the edit boxes, the spin boxes and the buttons,
// so that what a screen reader asks is answered at once on any Qt version,
// and the relations a window declares between its boxes and its commands.
#ifndef TOOLKIT_ACCESSIBLE_H
#define TOOLKIT_ACCESSIBLE_H

#include <QAccessible>
#include <QString>
#include <functional>

#include "Announce.h"

class QWidget;

namespace toolkit {

// Makes the interfaces below the ones Qt hands out. Idempotent; the
// application object calls it once, as it starts.
void InstallAccessibleFactory();

// Declares that `command` reads `box` (the box's text flows into it) or
// writes `box` (the command controls it). Both ends then report the relation.
void DeclareReads(QWidget* command, QWidget* box);
void DeclareWrites(QWidget* command, QWidget* box);

// A text as an item is found in it: its length, and any range of it, read
// as it is needed.
struct TextWindow {
  int size = 0;
  std::function<QString(int from, int length)> read;
};

// The item of `boundary` type around `offset` in `text`, as a screen reader
// asks for it: [*start, *end). An offset of text.size() gives the item that
// ends there. Returns false (and -1, -1) for an offset outside the text.
// Reads the item and a little around it: a word or a character costs the
// same in any text, a sentence what lies back to its start, and the line
// (the whole one-line text) the whole.
bool TextItemAt(const TextWindow& text, int offset, QAccessible::TextBoundaryType boundary,
                int* start, int* end);
bool TextItemAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary, int* start,
                int* end);

}  // namespace toolkit

#endif  // TOOLKIT_ACCESSIBLE_H
