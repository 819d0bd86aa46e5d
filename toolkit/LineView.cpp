#include "LineView.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QPalette>
#include <QTextCharFormat>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "CodePage.h"
#include "LineControl.h"

namespace toolkit {

namespace {

// Up to this length the whole line is laid out, as Qt's line edit does: it
// costs little, and it is the reference for the drawing of longer texts.
constexpr std::size_t kWholeUpTo = 4096;

// What a character looks like on the line: control characters show as
// spaces, as in Qt's line edit, so that no font draws them as boxes.
QChar Shown(QChar ch) {
  return ch.unicode() < 0x20 && ch != u'\t' ? QChar(u' ') : ch;
}

QString ShownText(std::string_view bytes) {
  QString shown = FromAnsi(bytes);
  for (QChar& ch : shown) ch = Shown(ch);
  return shown;
}

QChar ShownChar(char byte) {
  return Shown(FromAnsi(std::string_view(&byte, 1)).at(0));
}

std::int64_t Fixed(qreal x) {
  return std::llround(x * 64);
}

QTextOption LineOption() {
  QTextOption option;
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  option.setTextDirection(Qt::LeftToRight);
  return option;
}

}  // namespace

int LineView::Laid::Index(std::size_t position) const {
  return lead + static_cast<int>(std::clamp(position, from, to) - from);
}

const LineText& LineView::Text() const {
  return control_.Text();
}

QFont LineView::Plain(const QFont& font) {
  QFont plain = font;
  plain.setStyleStrategy(QFont::StyleStrategy(plain.styleStrategy() | QFont::PreferNoShaping));
  plain.setKerning(false);
  return plain;
}

bool LineView::IsPlain(const QFont& font) {
  return !font.kerning() && (font.styleStrategy() & QFont::PreferNoShaping);
}

LineText::Widths LineView::Measure(const QFont& font) {
  font_ = font;
  const QTextOption option = LineOption();
  // Each character's advance, as a layout of them all gives it: with
  // neither shaping nor kerning, the same wherever the character stands.
  std::string every;
  for (int b = 0; b < 256; ++b) every += static_cast<char>(b);
  const QString shown = ShownText(every);
  QTextLayout layout(shown, font);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  LineText::Widths widths;
  for (int b = 0; b < 256; ++b) {
    widths.advance[static_cast<std::size_t>(b)] =
        b == '\t' ? 0 : Fixed(line.cursorToX(b + 1)) - Fixed(line.cursorToX(b));
  }
  widths.tab =
      option.tabStopDistance() > 0 ? Fixed(option.tabStopDistance()) : LineText::kDefaultTab;
  // A soft hyphen takes room only where it ends the line, once drawn.
  QTextLayout hyphen(QString(QChar::SoftHyphen), font);
  hyphen.setTextOption(option);
  hyphen.beginLayout();
  const QTextLine alone = hyphen.createLine();
  hyphen.endLayout();
  alone.glyphRuns();
  end_hyphen_ = Fixed(alone.cursorToX(1));
  for (int b = 0; b < 256; ++b) {
    const QChar ch = shown.at(b);
    const auto i = static_cast<std::size_t>(b);
    // The line's natural width takes in the ink of its last glyph.
    QTextLayout last(QString(ch), font);
    last.setTextOption(option);
    last.beginLayout();
    const QTextLine laid = last.createLine();
    last.endLayout();
    overhang_[i] = ch == u'\t' ? 0
                               : std::max<std::int64_t>(
                                     0, Fixed(laid.naturalTextWidth()) - Fixed(laid.cursorToX(1)));
  }
  ++version_;
  return widths;
}

void LineView::SelectionMoved() {
  if (Text().size() <= kWholeUpTo) ++version_;
}

void LineView::SetComposition(Composition composition) {
  composition_ = std::move(composition);
  ++version_;
}

std::int64_t LineView::XOf(std::size_t position) const {
  const LineText& text = Text();
  const std::size_t n = text.size();
  position = std::min(position, n);
  if (position == n && n > 0 && static_cast<unsigned char>(text.At(n - 1)) == 0xAD)
    return text.X(n - 1) + end_hyphen_;
  return text.X(position);
}

int LineView::Height() const {
  const QFontMetrics fm(font_);
  int height = fm.height();
  if (Text().size() <= kWholeUpTo) {
    height =
        std::max(height, fm.boundingRect(ShownText(Text().Whole()) + composition_.text).height());
  } else {
    // Qt measures the glyphs of the whole text. One of each character the
    // text holds gives the same for glyphs of one font; where several fonts
    // supply them, Qt's measure depends on the order of the runs, and this
    // is the order of the code page.
    height = std::max(height, fm.boundingRect(Lead()).height());
  }
  return height;
}

QString LineView::Lead() const {
  const std::bitset<256> present = Text().Present();
  if (present == lead_of_) return lead_;
  lead_of_ = present;
  lead_.clear();
  bool space = false;
  for (int b = 0; b < 256; ++b) {
    if (!present.test(static_cast<std::size_t>(b))) continue;
    const QChar ch = ShownChar(static_cast<char>(b));
    if (ch == u'\t' || ch == QChar::SoftHyphen) continue;
    if (ch == u' ' && std::exchange(space, true)) continue;
    lead_ += ch;
  }
  return lead_;
}

const LineView::Laid& LineView::Layout(int view_width) const {
  Laid& view = laid_;
  const LineText& text = Text();
  const bool whole = text.size() <= kWholeUpTo;
  if (view.version == version_ && view.width == view_width && (whole || view.scroll == scroll_))
    return view;
  view.version = version_;
  view.width = view_width;
  view.scroll = scroll_;
  view.whole = whole;
  QTextOption option = LineOption();
  if (whole) {
    view.from = 0;
    view.to = text.size();
    view.lead = 0;
    view.lead_width = 0;
    view.x0 = 0;
    view.layout.setText(ShownText(text.Whole()));
    // Kept between paints, as Qt's line edit keeps its own: a soft hyphen
    // that ends the line shows once the line has been drawn.
    view.layout.setCacheEnabled(true);
  } else {
    // The characters in view, with a margin for glyphs that reach beyond
    // their place.
    const std::int64_t slack = Fixed(2 * QFontMetrics(font_).maxWidth());
    const std::int64_t left = std::int64_t{scroll_} * 64 - slack;
    const std::int64_t right = std::int64_t{scroll_ + view_width} * 64 + slack;
    std::size_t from = left <= 0 ? 0 : text.At(left);
    std::size_t to = std::min(text.size(), text.At(right) + 2);
    if (from > 0) --from;
    // A layout shows a soft hyphen that ends it, and makes room for it:
    // the part ends after one that the text goes on from.
    for (std::size_t more = 0; to < text.size() && more < kWholeUpTo &&
                               static_cast<unsigned char>(text.At(to - 1)) == 0xAD;
         ++more)
      ++to;
    view.from = from;
    view.to = to;
    view.x0 = static_cast<qreal>(text.X(from)) / 64;
    // Behind the part, unseen, one of each character the text holds gives
    // the line the ascent the whole text gives it. Tabs and spaces add
    // nothing to it.
    QString part = Lead();
    view.lead = static_cast<int>(part.size());
    part += ShownText(text.Mid(from, to - from));
    view.layout.setText(part);
    view.layout.setCacheEnabled(true);
    // Tab stops where the whole line has them, counted from where the
    // part's own text begins.
    const qreal stop = static_cast<qreal>(text.widths().tab) / 64;
    QList<QTextOption::Tab> tabs;
    const qreal x1 = static_cast<qreal>(text.X(to)) / 64;
    std::int64_t lead_width = 0;
    for (const QChar ch : QStringView(part).left(view.lead))
      lead_width += text.widths().advance[ToAnsi(QString(ch)).front() & 0xFF];
    view.lead_width = static_cast<qreal>(lead_width) / 64;
    for (qreal x = (std::floor(view.x0 / stop) + 1) * stop; x <= x1 + stop; x += stop)
      tabs.append(QTextOption::Tab(x - view.x0 + view.lead_width, QTextOption::LeftTab));
    option.setTabs(tabs);
    QTextLayout::FormatRange unseen;
    unseen.start = 0;
    unseen.length = view.lead;
    unseen.format.setForeground(Qt::transparent);
    view.layout.setFormats({unseen});
  }
  view.layout.setFont(font_);
  view.layout.setTextOption(option);
  QList<QTextLayout::FormatRange> formats =
      whole ? QList<QTextLayout::FormatRange>() : view.layout.formats();
  if (!composition_.text.isEmpty()) {
    const int at = view.Index(control_.Cursor());
    view.layout.setPreeditArea(at, composition_.text);
    for (const QInputMethodEvent::Attribute& a : composition_.attributes) {
      if (a.type != QInputMethodEvent::TextFormat) continue;
      const QTextCharFormat f = qvariant_cast<QTextFormat>(a.value).toCharFormat();
      if (!f.isValid()) continue;
      QTextLayout::FormatRange range;
      range.start = a.start + at;
      range.length = a.length;
      range.format = f;
      formats.append(range);
    }
  } else {
    view.layout.setPreeditArea(-1, QString());
  }
  view.layout.setFormats(formats);
  view.layout.beginLayout();
  view.layout.createLine();
  view.layout.endLayout();
  return view;
}

int LineView::CursorX(std::size_t position, int composed, int view_width) const {
  const Laid& view = Layout(view_width);
  const QTextLine line = view.layout.lineAt(0);
  if (view.whole || (position >= view.from && position <= view.to))
    return qRound(line.cursorToX(view.Index(position) + composed) - view.lead_width + view.x0);
  return qRound(static_cast<qreal>(XOf(position)) / 64);
}

void LineView::UpdateScroll(int line_width, int view_width) {
  const LineText& text = Text();
  const std::size_t cursor = control_.Cursor();
  int cursor_x = 0, width_used = 0;
  const int composed = composition_.cursor;
  if (text.size() <= kWholeUpTo) {
    const QTextLine laid = Layout(view_width).layout.lineAt(0);
    cursor_x = qRound(laid.cursorToX(static_cast<int>(cursor) + composed));
    width_used = qRound(laid.naturalTextWidth()) + 1;
  } else {
    // From the widths, not the part laid out: that is where the view was,
    // and the cursor may be far from it.
    // The composition lies at the cursor: it moves the cursor by its part
    // before the composing cursor and lengthens the line by all of it, as
    // in Qt's own line, which lays it out with the text. A line answers
    // only once its layout has ended.
    qreal composing = 0, composition = 0;
    if (!composition_.text.isEmpty()) {
      QTextLayout preedit(composition_.text, font_);
      preedit.beginLayout();
      const QTextLine line = preedit.createLine();
      preedit.endLayout();
      composing = line.cursorToX(composed);
      composition = line.naturalTextWidth();
    }
    cursor_x = qRound(static_cast<qreal>(XOf(cursor)) / 64 + composing);
    const std::size_t n = text.size();
    const std::int64_t reach = n ? overhang_[static_cast<unsigned char>(text.At(n - 1))] : 0;
    width_used = qRound(static_cast<qreal>(XOf(n) + reach) / 64 + composition) + 1;
  }
  if (width_used <= line_width)
    scroll_ = 0;
  else if (cursor_x - scroll_ >= line_width)
    scroll_ = cursor_x - line_width + 1;
  else if (cursor_x - scroll_ < 0 && scroll_ < width_used)
    scroll_ = cursor_x;
  else if (width_used - scroll_ < line_width)
    scroll_ = width_used - line_width + 1;
  else
    scroll_ = std::max(0, scroll_);
}

std::size_t LineView::PositionAt(int x, int view_width) const {
  const LineText& text = Text();
  const int on_line = x + scroll_;
  const Laid& view = Layout(view_width);
  const QTextLine line = view.layout.lineAt(0);
  if (view.whole) return static_cast<std::size_t>(line.xToCursor(on_line));
  const qreal in_layout = on_line - view.x0 + view.lead_width;
  if (in_layout >= view.lead_width && in_layout <= line.naturalTextWidth()) {
    const int index = line.xToCursor(in_layout);
    return view.from + static_cast<std::size_t>(std::max(index - view.lead, 0));
  }
  // Beyond the part laid out: the nearer boundary.
  const std::int64_t fixed = std::int64_t{on_line} * 64;
  std::size_t at = text.At(fixed);
  if (at < text.size() && fixed - text.X(at) > XOf(at + 1) - fixed) ++at;
  return at;
}

QRect LineView::CursorRect(int view_width, int cursor_width) const {
  const QTextLine laid = Layout(view_width).layout.lineAt(0);
  // Where the caret shows: within a composition, where it says.
  const int x = CursorX(control_.Cursor(), composition_.cursor, view_width) - scroll_;
  const int top = QFontMetrics(font_).ascent() - qRound(laid.ascent());
  return QRect(x - 4, top + qRound(laid.y()), cursor_width + 9, qRound(laid.height()) + 1);
}

void LineView::Draw(QPainter& p, QPoint top_left, int view_width, const QPalette& palette,
                    const QRect& clip, bool caret, int caret_width) const {
  const Laid& view = Layout(view_width);
  const QTextLine laid = view.layout.lineAt(0);
  // The line's baseline stays where the font puts it, whatever glyphs it holds.
  const QPoint at_scroll =
      top_left - QPoint(scroll_, qRound(laid.ascent()) - QFontMetrics(font_).ascent());
  const QPointF origin(at_scroll.x() + view.x0 - view.lead_width, at_scroll.y());

  QList<QTextLayout::FormatRange> selections;
  if (control_.First() != control_.Last()) {
    const int start = view.Index(control_.First());
    const int end = view.Index(control_.Last());
    if (start < end) {
      QTextLayout::FormatRange selected;
      selected.start = start;
      selected.length = end - start;
      selected.format.setBackground(palette.brush(QPalette::Highlight));
      selected.format.setForeground(palette.brush(QPalette::HighlightedText));
      selections.append(selected);
    }
  }
  p.setPen(palette.text().color());
  view.layout.draw(&p, origin, selections, clip);
  if (!caret || composition_.hide_cursor) return;
  const int at = view.Index(control_.Cursor()) + composition_.cursor;
  if (view.whole) {
    view.layout.drawCursor(&p, origin, at, caret_width);
    return;
  }
  // The whole line is one run of the text, as tall as the line; the part
  // is cut into runs by its unseen lead, and a run is shorter.
  const QRectF box(origin.x() + laid.cursorToX(at), origin.y() + laid.y(), caret_width,
                   laid.ascent() + laid.descent());
  // Drawn as a layout draws it: inverting what is under it.
  const QPainter::CompositionMode mode = p.compositionMode();
  if (p.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
  p.fillRect(box, p.pen().brush());
  p.setCompositionMode(mode);
}

}  // namespace toolkit
