// What a one-line box holds and does apart from any widget, as Qt splits
// QWidgetLineControl from QLineEdit: the text, the cursor and the anchor,
// the word rules, and the edits with their undo steps. An edit says what it
// changed, or that it was refused; the widget beeps, shows and tells.
#ifndef TOOLKIT_LINECONTROL_H
#define TOOLKIT_LINECONTROL_H

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "LineText.h"

namespace toolkit {

class LineControl {
 public:
  // What an edit was, for grouping the undo steps as a user expects: a
  // word typed with the spaces after it, a run of deletions, and each
  // paste, cut or drop alone.
  enum class Kind { Typing, DeleteBack, DeleteForward, Whole };

  // [at, at + removed.size()) of the text before became `inserted`.
  struct Change {
    std::size_t at = 0;
    std::string removed, inserted;
  };
  // What an edit did: Changed, Nothing (it changed no text), ReadOnly, or
  // Refused, where the text would have grown to `length`, past the limit.
  struct Outcome {
    enum class Kind { Changed, Nothing, ReadOnly, Refused } kind = Kind::Nothing;
    Change change;
    std::size_t length = 0;
  };

  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool on) { read_only_ = on; }
  std::size_t MaxLength() const { return max_length_; }
  void SetMaxLength(std::size_t length) { max_length_ = length; }

  const LineText& Text() const { return text_; }
  std::size_t Cursor() const { return cursor_; }
  std::size_t Anchor() const { return anchor_; }
  std::size_t First() const { return std::min(anchor_, cursor_); }
  std::size_t Last() const { return std::max(anchor_, cursor_); }

  // Holds `text`, with the cursor at its end and no history.
  void Reset(std::string_view text) {
    text_.Assign(text);
    cursor_ = anchor_ = text_.size();
    Forget();
  }
  void SetWidths(const LineText::Widths& widths) { text_.SetWidths(widths); }

  // Puts the anchor and the cursor (clipped to the text); a moved cursor
  // ends the undo step in progress.
  void Select(std::size_t anchor, std::size_t cursor) {
    cursor = std::min(cursor, text_.size());
    if (cursor != cursor_) Separate();
    cursor_ = cursor;
    anchor_ = std::min(anchor, text_.size());
  }

  // [from, to) becomes `bytes`, the cursor after them, as one undo step or
  // part of the one in progress, by `kind`.
  Outcome Replace(std::size_t from, std::size_t to, std::string bytes, Kind kind);
  // Take back or do again one step; nothing where there is none (or the
  // box is read-only). The cursor goes where the step left it.
  std::optional<Change> Undo();
  std::optional<Change> Redo();
  bool CanUndo() const { return !read_only_ && done_ > 0; }
  bool CanRedo() const { return !read_only_ && done_ < steps_.size(); }
  // As an input method moves the selection: within the step in progress.
  void Mark(std::size_t anchor, std::size_t cursor) {
    cursor_ = std::min(cursor, text_.size());
    anchor_ = std::min(anchor, text_.size());
  }
  // Ends the step in progress: the next edit starts its own.
  void Separate() { open_ = false; }
  void Forget();

  // A word move goes over a word, or a run of separators, and the spaces on
  // its far side, as Qt's line edit moves.
  std::size_t WordStart(std::size_t from) const;
  std::size_t WordEnd(std::size_t from) const;
  bool IsSpace(std::size_t at) const;
  bool IsSeparator(std::size_t at) const;

  // Undo keeps at most this many bytes of the texts it holds, dropping the
  // oldest steps first: a few full boxes' worth.
  static constexpr std::size_t kUndoBudget = std::size_t{64} << 20;

 private:
  struct Step {
    std::size_t at = 0;
    std::string removed, inserted;
    std::size_t cursor = 0, anchor = 0;  // before the edit
    Kind kind = Kind::Whole;
  };

  LineText text_;
  std::size_t cursor_ = 0, anchor_ = 0;
  bool read_only_ = false;
  std::size_t max_length_ = 32767;  // Qt's line edit's own default

  // Undo: steps_[0, done_) are done, the rest undone and ready to redo.
  std::vector<Step> steps_;
  std::size_t done_ = 0;
  std::size_t undo_bytes_ = 0;
  bool open_ = false;
};

}  // namespace toolkit

#endif  // TOOLKIT_LINECONTROL_H
