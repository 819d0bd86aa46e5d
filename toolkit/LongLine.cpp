#include "LongLine.h"

#include <QtWidgets/private/qlineedit_p.h>
#include <QtWidgets/private/qwidgetlinecontrol_p.h>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

// QLineEdit's indent of its text within the contents rectangle.
constexpr int kIndent = 2;

QLineEditPrivate* Private(const QLineEdit& box) {
  return static_cast<QLineEditPrivate*>(QObjectPrivate::get(const_cast<QLineEdit*>(&box)));
}

// The distinct characters of a text, in code order.
QString Distinct(const QString& text) {
  std::array<std::uint64_t, 0x10000 / 64> seen{};
  for (const QChar ch : text) seen[ch.unicode() / 64] |= std::uint64_t{1} << (ch.unicode() % 64);
  QString distinct;
  for (std::size_t word = 0; word < seen.size(); ++word)
    for (std::uint64_t bits = seen[word]; bits != 0; bits &= bits - 1)
      distinct += QChar(static_cast<char16_t>(word * 64 + std::countr_zero(bits)));
  return distinct;
}

}  // namespace

bool LongLine::Applies(const QLineEdit& box) {
  const QWidgetLineControl* control = Private(box)->control;
  const Qt::Alignment align = QStyle::visualAlignment(Qt::LeftToRight, box.alignment());
  return control->text().size() >= kFrom && control->preeditAreaText().isEmpty() &&
         box.inputMask().isEmpty() && box.echoMode() == QLineEdit::Normal &&
         control->layoutDirection() == Qt::LeftToRight &&
         (align & (Qt::AlignRight | Qt::AlignHCenter | Qt::AlignTop | Qt::AlignBottom)) == 0 &&
         box.actions().isEmpty() && !box.isClearButtonEnabled() &&
         !box.style()->inherits("QStyleSheetStyle");
}

int LongLine::LineHeight(const QLineEdit& box, const QString& text, const QString& present) {
  const QFontMetrics fm = box.fontMetrics();
  if (font_ != box.font()) {
    font_ = box.font();
    extents_.clear();
    measured_.clear();
  }
  // Qt centres by the tallest run of glyphs. Unless the glyphs present,
  // taken together, outgrow the font, that is the font's own height.
  const QFontMetricsF fmf(font_);
  qreal top = 0, bottom = 0;
  for (const QChar ch : present) {
    auto it = extents_.constFind(ch.unicode());
    if (it == extents_.cend()) it = extents_.insert(ch.unicode(), fmf.boundingRect(QString(ch)));
    if (it->isEmpty()) continue;  // a space, or no glyph at all
    top = std::min(top, it->top());
    bottom = std::max(bottom, it->bottom());
  }
  if (qRound(bottom - top) <= fm.height()) return fm.height();
  if (measured_ != text) {
    measured_ = text;
    measured_height_ = fm.boundingRect(text).height();
  }
  return std::max(measured_height_, fm.height());
}

bool LongLine::Paint(QLineEdit& box, const QStyleOptionFrame& panel) {
  if (!Applies(box)) return false;
  QLineEditPrivate* d = Private(box);
  QWidgetLineControl* control = d->control;
  const QString& text = control->text();

  QPainter p(&box);
  const QPalette pal = box.palette();
  box.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, &box);
  const QRect r = box.style()
                      ->subElementRect(QStyle::SE_LineEditContents, &panel, &box)
                      .marginsRemoved(box.textMargins());
  p.setClipRect(r);

  // Qt shows a soft hyphen that ends the line, and counts it in the
  // cursor's place, only once it has gone over the line's glyphs, as in
  // drawing the line whole; going over them once here (no shaping, no
  // drawing) keeps the cursor where Qt puts it.
  const QTextLayout& whole = *control->textLayout();
  const QTextLine line = whole.lineAt(0);
  const QString& shown = whole.text();
  if (shown.endsWith(QChar::SoftHyphen)) line.glyphRuns(static_cast<int>(shown.size()) - 1, 1);

  // Where the line sits, and how far it is scrolled, by QLineEdit's rules.
  const QString present = Distinct(text);
  const QFontMetrics fm = box.fontMetrics();
  const int height = LineHeight(box, text, present);
  d->vscroll = r.y() + (r.height() - height + 1) / 2;
  const QRect lineRect(r.x() + kIndent, d->vscroll, r.width() - 2 * kIndent, height);
  const int cursorX = qRound(control->cursorToX());
  const int widthUsed = qRound(control->naturalTextWidth()) + 1;
  int& hscroll = d->hscroll;
  if (widthUsed <= lineRect.width())
    hscroll = 0;
  else if (cursorX - hscroll >= lineRect.width())
    hscroll = cursorX - lineRect.width() + 1;
  else if (cursorX - hscroll < 0 && hscroll < widthUsed)
    hscroll = cursorX;
  else if (widthUsed - hscroll < lineRect.width())
    hscroll = widthUsed - lineRect.width() + 1;
  else
    hscroll = std::max(0, hscroll);
  const QPoint topLeft = lineRect.topLeft() - QPoint(hscroll, control->ascent() - fm.ascent());

  // The characters in view, with a margin for glyphs that reach beyond
  // their place.
  const int slack = 2 * fm.maxWidth();
  const int from = std::max(0, control->xToPos(r.left() - topLeft.x() - slack) - 1);
  const int to = std::min(static_cast<int>(shown.size()),
                          control->xToPos(r.right() + 1 - topLeft.x() + slack) + 1);
  const qreal x0 = line.cursorToX(from);
  const qreal x1 = line.cursorToX(to);

  // The part is laid out as the whole line is: tab stops where the line
  // has them, and the line's ascent, which the characters of the whole
  // text give it when they come first, unseen. (After the part they would
  // stop a soft hyphen at the end of the text from showing.) Control
  // characters show as spaces, as in the line.
  QString part;
  bool space = false;
  for (QChar ch : present) {
    if (ch == u'\t') continue;
    if (ch.unicode() < 0x20) ch = u' ';
    if (ch == u' ' && std::exchange(space, true)) continue;
    part += ch;
  }
  const int lead = static_cast<int>(part.size());
  part += QStringView(shown).mid(from, to - from);
  QTextLayout layout(part, whole.font());
  QTextLayout::FormatRange unseen;
  unseen.start = 0;
  unseen.length = lead;
  unseen.format.setForeground(Qt::transparent);
  layout.setFormats({unseen});
  // Tab stops go where the line has them, counted from where the part's
  // own text begins: after the lead, whose width a first layout without
  // stops gives (it holds no tabs).
  QTextOption option = whole.textOption();
  const qreal stop = option.tabStopDistance() > 0 ? option.tabStopDistance() : 80;
  const auto layOut = [&](qreal leadWidth) {
    QList<QTextOption::Tab> tabs;
    for (qreal x = (std::floor(x0 / stop) + 1) * stop; x <= x1 + stop; x += stop)
      tabs.append(QTextOption::Tab(x - x0 + leadWidth, QTextOption::LeftTab));
    option.setTabs(tabs);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine laid = layout.createLine();
    layout.endLayout();
    return laid.cursorToX(lead);
  };
  const qreal leadWidth = layOut(layOut(0));
  const QTextLine partLine = layout.lineAt(0);

  QList<QTextLayout::FormatRange> selections;
  if (control->hasSelectedText()) {
    const int start = std::max(control->selectionStart(), from);
    const int end = std::min(control->selectionEnd(), to);
    if (start < end) {
      QTextLayout::FormatRange selected;
      selected.start = lead + start - from;
      selected.length = end - start;
      selected.format.setBackground(pal.brush(QPalette::Highlight));
      selected.format.setForeground(pal.brush(QPalette::HighlightedText));
      selections.append(selected);
    }
  }
  p.setPen(pal.text().color());
  layout.draw(
      &p, QPointF(topLeft.x() + x0 - leadWidth, topLeft.y() + line.ascent() - partLine.ascent()),
      selections, r);
  if (d->cursorVisible && !control->isReadOnly()) {
    control->setCursorWidth(box.style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, &box));
    control->draw(&p, topLeft, r, QWidgetLineControl::DrawCursor);
  }
  return true;
}
