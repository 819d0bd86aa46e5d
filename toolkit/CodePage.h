// The boxes hold 8-bit texts in the Western ANSI code page (Windows-1252).
#ifndef TOOLKIT_CODEPAGE_H
#define TOOLKIT_CODEPAGE_H

#include <QString>
#include <string>
#include <string_view>

namespace toolkit {

// Each byte becomes one character. The five bytes the code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 controls of the same
// number, so every byte survives a round trip.
QString FromAnsi(std::string_view bytes);

// Each character becomes one byte; a character outside the code page, a lone
// surrogate or a pair alike, becomes '?'.
std::string ToAnsi(const QString& text);

// Turns `text` into what ToAnsi would keep of it: each character outside the
// code page becomes '?', a surrogate pair one '?'. Moves `cursor` with the
// characters before it. Returns whether anything changed.
bool HoldInCodePage(QString& text, int& cursor);

}  // namespace toolkit

#endif  // TOOLKIT_CODEPAGE_H
