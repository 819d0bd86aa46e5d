// How a one-line box's text lies on its line and is drawn, apart from the
// widget, as Qt's line control lays out for its line edit: the font's
// widths, the part of the text laid out, the scroll, the caret's place and
// the drawing. Only the characters in view are laid out, so that a
// keystroke costs the same in a full box as in an empty one.
//
// Coordinates are the line's: x = 0 is where the unscrolled text begins.
// The widget says how wide its contents and its line are; the view keeps
// no geometry of its own beyond the scroll.
#ifndef TOOLKIT_LINEVIEW_H
#define TOOLKIT_LINEVIEW_H

#include <QFont>
#include <QInputMethodEvent>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTextLayout>
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>

#include "LineText.h"

class QPainter;
class QPalette;

namespace toolkit {

class LineControl;

class LineView {
 public:
  // An input method's composition, shown at the cursor.
  struct Composition {
    QString text;
    int cursor = 0;            // from the text's start, where the caret shows
    bool hide_cursor = false;  // the input method shows its own
    QList<QInputMethodEvent::Attribute> attributes;
  };

  explicit LineView(const LineControl& control) : control_(control) {}

  // A font whose characters each take their own width, wherever they
  // stand: `font` without shaping and kerning. Measure takes only such.
  static QFont Plain(const QFont& font);
  static bool IsPlain(const QFont& font);
  // Measures a plain font's characters; the widths are for the text.
  LineText::Widths Measure(const QFont& font);

  // Something shown changed: the text, the composition, or a short line's
  // selection (Qt lays such a line out again, which can change its end).
  void Changed() { ++version_; }
  void SelectionMoved();
  const Composition& Composing() const { return composition_; }
  void SetComposition(Composition composition);
  void ClearComposition() {
    composition_ = {};
    ++version_;
  }

  // The line's height, as Qt's line edit measures the glyphs it holds.
  int Height() const;
  // Scrolls by Qt's line edit's rules, which go by the previous scroll, so
  // that the cursor shows on a line `line_width` wide.
  void UpdateScroll(int line_width, int view_width);
  int Scroll() const { return scroll_; }

  // The position nearest `x`, on the line as scrolled.
  std::size_t PositionAt(int x, int view_width) const;
  // Where the caret's box lies, from the scrolled line's top left.
  QRect CursorRect(int view_width, int cursor_width) const;
  // Draws the line with its top left at `top_left`, the selection and,
  // where `caret`, the caret in it.
  void Draw(QPainter& painter, QPoint top_left, int view_width, const QPalette& palette,
            const QRect& clip, bool caret, int caret_width) const;

 private:
  // What is laid out: the characters [from, to) of the text, behind `lead`
  // unseen ones that give the line its height.
  struct Laid {
    std::uint64_t version = ~std::uint64_t{0};
    int scroll = -1;  // the scroll it was laid out for
    int width = -1;
    bool whole = true;
    std::size_t from = 0, to = 0;
    int lead = 0;
    qreal lead_width = 0;  // where the text's own part begins in the layout
    qreal x0 = 0;          // where `from` lies on the whole line
    QTextLayout layout;

    // The layout's position for the text's `position`.
    int Index(std::size_t position) const;
  };

  const LineText& Text() const;
  const Laid& Layout(int view_width) const;
  // One of each character the text holds, in code order: laid out unseen
  // before the part in view, it gives the line the height of the whole.
  QString Lead() const;
  std::int64_t XOf(std::size_t position) const;
  // Where `position` lies on the line, `composed` characters into the
  // composition there.
  int CursorX(std::size_t position, int composed, int view_width) const;

  const LineControl& control_;
  QFont font_;
  Composition composition_;
  // Measured per font.
  std::int64_t end_hyphen_ = 0;               // a soft hyphen at the end shows, and takes room
  std::array<std::int64_t, 256> overhang_{};  // how far a glyph that ends the line reaches past it
  int scroll_ = 0;
  std::uint64_t version_ = 0;
  // Caches, made again when what they were made from changes.
  mutable Laid laid_;
  mutable std::bitset<256> lead_of_;
  mutable QString lead_;
};

}  // namespace toolkit

#endif  // TOOLKIT_LINEVIEW_H
