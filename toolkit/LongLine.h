// Drawing of a long text in a line edit. QLineEdit lays out, measures and
// draws the whole line on every paint, which on a full box costs several
// times the keystroke that caused it; this measures from a table and lays
// out and draws only the part in view, to the same pixels.
#ifndef TOOLKIT_LONGLINE_H
#define TOOLKIT_LONGLINE_H

#include <QFont>
#include <QHash>
#include <QRectF>
#include <QString>

class QLineEdit;
class QStyleOptionFrame;

class LongLine {
 public:
  // Shorter texts are left to Qt: drawing them whole costs little.
  static constexpr qsizetype kFrom = 4096;

  // Whether Paint draws `box`: a long text shown as it is (no composing, no
  // mask, no other echo mode), laid out left to right and aligned left and
  // centred, with no side widgets and no style sheet.
  static bool Applies(const QLineEdit& box);

  // Paints `box`, whose frame `panel` describes, as QLineEdit::paintEvent
  // would, including its scroll position, which clicks and the cursor go
  // by. Draws nothing and returns false where Applies is false.
  bool Paint(QLineEdit& box, const QStyleOptionFrame& panel);

 private:
  // The height QLineEdit centres the line by: that of the text's glyphs
  // where they outgrow the font.
  int LineHeight(const QLineEdit& box, const QString& text, const QString& present);

  QFont font_;                       // the font extents_ are for
  QHash<char16_t, QRectF> extents_;  // each character's glyph, from the baseline
  QString measured_;                 // the last text measured whole, and its height
  int measured_height_ = 0;
};

#endif  // TOOLKIT_LONGLINE_H
