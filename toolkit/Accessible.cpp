#include "Accessible.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QPushButton>
#include <QVariant>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "TBitBtn.h"
#include "TEdit.h"
#include "TForm.h"
#include "TSpinEdit.h"

namespace toolkit {

namespace {

// ---- Text items ----

enum class Kind { Word, Space, Other };

Kind KindOf(QChar ch) {
  if (ch.isSpace()) return Kind::Space;
  if (ch.isLetterOrNumber() || ch.isMark() || ch == u'_') return Kind::Word;
  return Kind::Other;
}

bool EndsSentence(QChar ch) {
  return ch == u'.' || ch == u'!' || ch == u'?';
}

// A word is a run of letters and digits, or of other marks, with the spaces
// after it; spaces that begin the text stand alone. Each scan stops at the
// item's own ends, so any offset costs the item's length at most.
void WordAt(const QString& text, int at, int* start, int* end) {
  const int n = static_cast<int>(text.size());
  int p = at;
  while (p > 0 && KindOf(text[p]) == Kind::Space) --p;
  const Kind kind = KindOf(text[p]);
  int s = p, e = p + 1;
  if (kind != Kind::Space) {
    while (s > 0 && KindOf(text[s - 1]) == kind) --s;
    while (e < n && KindOf(text[e]) == kind) ++e;
  }
  while (e < n && KindOf(text[e]) == Kind::Space) ++e;
  *start = s;
  *end = e;
}

// A sentence ends after its run of '.', '!' or '?' and the spaces after it.
// Found from the start of the text, since a terminator alone does not tell
// which side of it an offset lies on.
void SentenceAt(const QString& text, int at, int* start, int* end) {
  const int n = static_cast<int>(text.size());
  for (int s = 0;;) {
    int e = s;
    while (e < n && !EndsSentence(text[e])) ++e;
    while (e < n && EndsSentence(text[e])) ++e;
    while (e < n && KindOf(text[e]) == Kind::Space) ++e;
    if (at < e || e >= n) {
      *start = s;
      *end = e;
      return;
    }
    s = e;
  }
}

}  // namespace

namespace {

// Where the sentence holding `at` surely begins: 0, or a character that is
// neither a space nor a terminator after a run of terminators and spaces,
// which every sentence's scan from the start of the text would stop before.
int SentenceStart(const TextWindow& text, int at) {
  for (int reach = 256;; reach *= 4) {
    const int lo = std::max(0, at - reach);
    const QString part = text.read(lo, at - lo + 1);
    for (int q = at - lo; q > 0; --q) {
      if (KindOf(part[q]) == Kind::Space || EndsSentence(part[q])) continue;
      int p = q - 1;
      while (p >= 0 && KindOf(part[p]) == Kind::Space) --p;
      if (p >= 0 && EndsSentence(part[p])) return lo + q;
    }
    if (lo == 0) return 0;
  }
}

}  // namespace

bool TextItemAt(const TextWindow& text, int offset, QAccessible::TextBoundaryType boundary,
                int* start, int* end) {
  const int n = text.size;
  if (offset < 0 || offset > n) {
    *start = *end = -1;
    return false;
  }
  if (boundary == QAccessible::CharBoundary) {
    // A surrogate pair is one character: the neighbours tell.
    const int lo = std::max(0, offset - 1);
    const QString part = text.read(lo, std::min(n, offset + 2) - lo);
    const int at = offset - lo, m = static_cast<int>(part.size());
    *start = offset;
    *end = offset == n ? n : offset + 1;
    if (at + 1 < m && part[at].isHighSurrogate() && part[at + 1].isLowSurrogate()) ++*end;
    if (at > 0 && at < m && part[at].isLowSurrogate() && part[at - 1].isHighSurrogate()) --*start;
    return true;
  }
  if (n == 0 || boundary == QAccessible::LineBoundary ||
      boundary == QAccessible::ParagraphBoundary || boundary == QAccessible::NoBoundary) {
    *start = 0;
    *end = n;
    return true;
  }
  // At the end, the item that ends there. Read around it, wider until the
  // item ends inside what was read or at the text's own ends.
  const int at = offset == n ? n - 1 : offset;
  const int from = boundary == QAccessible::WordBoundary ? -1 : SentenceStart(text, at);
  for (int reach = 256;; reach *= 4) {
    const int lo = from >= 0 ? from : std::max(0, at - reach);
    const int hi = std::min(n, at + reach + 1);
    const QString part = text.read(lo, hi - lo);
    int s = 0, e = 0;
    if (from < 0)
      WordAt(part, at - lo, &s, &e);
    else
      SentenceAt(part, at - lo, &s, &e);
    s += lo;
    e += lo;
    // A sentence's start is known; a word's, where it lies inside the window.
    if ((from >= 0 || s > lo || lo == 0) && (e < hi || hi == n)) {
      *start = s;
      *end = e;
      return true;
    }
  }
}

bool TextItemAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary, int* start,
                int* end) {
  const TextWindow whole{static_cast<int>(text.size()),
                         [&text](int from, int length) { return text.mid(from, length); }};
  return TextItemAt(whole, offset, boundary, start, end);
}

namespace {

// ---- Relations ----

struct Link {
  QPointer<QWidget> other;
  QAccessible::RelationFlag relation;  // what `other` is to the widget: its controller, ...
};

QHash<const QObject*, QList<Link>>& Links() {
  static QHash<const QObject*, QList<Link>> links;
  return links;
}

void AddLink(QWidget* from, QWidget* to, QAccessible::RelationFlag relation) {
  auto& list = Links()[from];
  if (list.isEmpty()) QObject::connect(from, &QObject::destroyed, [from] { Links().remove(from); });
  list.append({to, relation});
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> DeclaredRelations(
    const QWidget* widget, QAccessible::Relation match) {
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations;
  for (const Link& link : Links().value(widget)) {
    if (!link.other || !(match & link.relation)) continue;
    if (QAccessibleInterface* other = QAccessible::queryAccessibleInterface(link.other))
      relations.append({other, link.relation});
  }
  return relations;
}

// ---- Edit boxes ----

// Qt's own line edit interface walks text boundaries in a loop that never
// ends at some offsets (the end of the text among them) on the Qt versions
// Debian ships; this one answers every query from the text alone.
class EditAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
 public:
  explicit EditAccessible(TEdit* edit, QAccessible::Role role = QAccessible::EditableText)
      : QAccessibleWidget(edit, role) {}

  TEdit* Edit() const { return static_cast<TEdit*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Edit()->text();
    return QAccessibleWidget::text(t);
  }

  void setText(QAccessible::Text t, const QString& text) override {
    if (t == QAccessible::Value) {
      // As a user's edit: undoable, and a text too long refused whole.
      Edit()->selectAll();
      Edit()->insert(text);
      return;
    }
    QAccessibleWidget::setText(t, text);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !Edit()->isReadOnly();
    s.readOnly = Edit()->isReadOnly();
    s.selectableText = true;
    s.multiLine = false;
    return s;
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    // Qt's labels (a buddy), then the commands this box feeds or is written by.
    auto all = QAccessibleWidget::relations(match & QAccessible::Label);
    all += DeclaredRelations(widget(), match);
    return all;
  }

  // QAccessibleTextInterface
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !Edit()->hasSelectedText()) return;
    *start = Edit()->selectionStart();
    *end = Edit()->selectionEnd();
  }
  int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) Edit()->deselect();
  }
  void setSelection(int index, int start, int end) override {
    if (index != 0) return;
    Edit()->setSelection(start, end - start);
  }
  int cursorPosition() const override { return Edit()->cursorPosition(); }
  void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
  // Each answer reads the range it needs, never the whole text.
  TextWindow Window() const {
    const TEdit* edit = Edit();
    return {edit->length(), [edit](int from, int length) { return edit->textRange(from, length); }};
  }

  QString text(int start, int end) const override {
    if (start < 0 || end > Edit()->length() || start > end) return {};
    return Edit()->textRange(start, end - start);
  }
  int characterCount() const override { return Edit()->length(); }

  // The item around `offset`, where -2 stands for the cursor.
  bool ItemAt(const TextWindow& text, int offset, QAccessible::TextBoundaryType boundary,
              int* start, int* end) const {
    if (offset == -2) offset = Edit()->cursorPosition();
    return TextItemAt(text, offset, boundary, start, end);
  }

  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                       int* end) const override {
    const TextWindow text = Window();
    if (!ItemAt(text, offset, boundary, start, end)) return {};
    return text.read(*start, *end - *start);
  }

  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) const override {
    const TextWindow text = Window();
    if (!ItemAt(text, offset, boundary, start, end)) return {};
    if (*start == 0) {
      *end = 0;
      return {};
    }
    TextItemAt(text, *start - 1, boundary, start, end);
    return text.read(*start, *end - *start);
  }

  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                          int* end) const override {
    const TextWindow text = Window();
    if (!ItemAt(text, offset, boundary, start, end)) return {};
    if (*end >= text.size) {
      *start = *end = text.size;
      return {};
    }
    TextItemAt(text, *end, boundary, start, end);
    return text.read(*start, *end - *start);
  }

  QRect characterRect(int offset) const override {
    // From the cursor's rectangle, which the box reports, by the advance of
    // the characters between; far away ones are off the box anyway.
    const int cursor = Edit()->cursorPosition();
    if (offset < 0 || offset >= Edit()->length() || std::abs(offset - cursor) > 4096) return {};
    const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics = Edit()->fontMetrics();
    const int from = std::min(offset, cursor), to = std::max(offset, cursor);
    const int span = metrics.horizontalAdvance(Edit()->textRange(from, to - from));
    const int x = caret.x() + (offset < cursor ? -span : span);
    const QRect local(x, caret.y(), metrics.horizontalAdvance(Edit()->textRange(offset, 1)),
                      caret.height());
    return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
  }

  int offsetAtPoint(const QPoint& point) const override {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
  }

  void scrollToSubstring(int start, int) override { Edit()->setCursorPosition(start); }

  // One run over the whole text, so that a reader that reads by runs gets
  // every character.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  // QAccessibleEditableTextInterface: through the box's own editing, so its
  // length limit holds.
  void deleteText(int start, int end) override {
    Edit()->setSelection(start, end - start);
    Edit()->del();
  }
  void insertText(int offset, const QString& text) override {
    Edit()->setCursorPosition(offset);
    Edit()->insert(text);
  }
  void replaceText(int start, int end, const QString& text) override {
    Edit()->setSelection(start, end - start);
    Edit()->insert(text);
  }
};

// A spin box: its text, and the value it reads from it.
class SpinAccessible : public EditAccessible, public QAccessibleValueInterface {
 public:
  explicit SpinAccessible(TSpinEdit* spin) : EditAccessible(spin, QAccessible::SpinBox) {}

  TSpinEdit* Spin() const { return static_cast<TSpinEdit*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return EditAccessible::interface_cast(type);
  }

  QVariant currentValue() const override { return Spin()->Value(); }
  void setCurrentValue(const QVariant& value) override { Spin()->SetValue(value.toInt()); }
  QVariant maximumValue() const override {
    return Bounded() ? QVariant(std::max(Spin()->MinValue(), Spin()->MaxValue())) : QVariant();
  }
  QVariant minimumValue() const override {
    return Bounded() ? QVariant(std::min(Spin()->MinValue(), Spin()->MaxValue())) : QVariant();
  }
  QVariant minimumStepSize() const override { return Spin()->Increment(); }

 private:
  bool Bounded() const { return Spin()->MinValue() != Spin()->MaxValue(); }
};

// A command button: pressed by its action, related to the boxes it reads
// and writes, and to nothing else (Qt would name every receiver of its
// signals, the window included).
class ButtonAccessible : public QAccessibleWidget {
 public:
  explicit ButtonAccessible(QPushButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

  QPushButton* Button() const { return static_cast<QPushButton*>(widget()); }

  QString text(QAccessible::Text t) const override {
    QString s = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && s.isEmpty()) s = QString(Button()->text()).remove(u'&');
    return s;
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.pressed = Button()->isDown();
    s.defaultButton = Button()->isDefault();
    return s;
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    return DeclaredRelations(widget(), match);
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled()) names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& action) override {
    if (action == pressAction() && widget()->isEnabled()) {
      Button()->click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// The window's voice: an empty child that assistive technology sees as a
// notification, which screen readers speak when it shows, focused or not.
class Notice : public QWidget {
 public:
  // Made without a parent, and given one after: a Qt that asks for the
  // accessible interface as the parent is set (6.11 does, in QWidget's
  // constructor) would otherwise get it before this is a Notice.
  Notice() {
    setObjectName(QStringLiteral("notice"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
  }
};

class NoticeAccessible : public QAccessibleWidget {
 public:
  explicit NoticeAccessible(QWidget* notice)
      : QAccessibleWidget(notice, QAccessible::Notification) {}
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? widget()->accessibleName() : QString();
  }
};

// Named by its caption whether or not it was ever shown: Qt 6.11 names a
// window by its native window's title, which one never shown lacks.
class FormAccessible : public QAccessibleWidget {
 public:
  explicit FormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
      return QAccessibleWidget::text(t);
    return widget()->windowTitle().remove(QStringLiteral("[*]"));
  }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* notice = dynamic_cast<Notice*>(object)) return new NoticeAccessible(notice);
  if (auto* spin = qobject_cast<TSpinEdit*>(object)) return new SpinAccessible(spin);
  if (auto* edit = qobject_cast<TEdit*>(object)) return new EditAccessible(edit);
  if (auto* button = qobject_cast<TBitBtn*>(object)) return new ButtonAccessible(button);
  // A window as a frame named by its caption, where Qt would give a plain
  // widget's filler: a screen reader's title command reads it.
  if (auto* form = qobject_cast<TForm*>(object)) return new FormAccessible(form);
  return nullptr;
}

}  // namespace

void InstallAccessibleFactory() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

void Announce(QWidget* from, const QString& message) {
  if (!QAccessible::isActive()) return;  // nobody listens: no notice is made
  QWidget* window = from->window();
  Notice* notice = nullptr;
  for (QObject* child : window->children())  // not findChild: Notice has no meta-object of its own
    if ((notice = dynamic_cast<Notice*>(child)) != nullptr) break;
  if (notice == nullptr) {
    notice = new Notice;
    notice->setParent(window);
    // Whatever Qt made for it before it was whole is not a notification:
    // dropped, so that the next question gets one.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(notice);
        made != nullptr && made->role() != QAccessible::Notification)
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
  notice->setAccessibleName(message);
  // Showing again is the event a reader speaks.
  notice->hide();
  notice->show();
}

QString Summary(const QString& name, const QString& text) {
  constexpr int kWhole = 80, kBeginning = 40;
  if (text.isEmpty()) return name + QStringLiteral(": empty");
  if (text.size() <= kWhole) return name + QStringLiteral(": ") + text;
  return QStringLiteral("%1: %2 characters, beginning %3")
      .arg(name)
      .arg(text.size())
      .arg(text.left(kBeginning));
}

void DeclareReads(QWidget* command, QWidget* box) {
  AddLink(box, command, QAccessible::Controlled);  // the box controls the command
  AddLink(command, box, QAccessible::Controller);
}

void DeclareWrites(QWidget* command, QWidget* box) {
  AddLink(command, box, QAccessible::Controlled);  // the command controls the box
  AddLink(box, command, QAccessible::Controller);
}

}  // namespace toolkit
