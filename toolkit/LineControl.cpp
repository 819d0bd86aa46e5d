#include "LineControl.h"

#include <QChar>

#include "CodePage.h"

namespace toolkit {

LineControl::Outcome LineControl::Replace(std::size_t from, std::size_t to, std::string bytes,
                                          Kind kind) {
  Outcome out;
  if (read_only_) {
    out.kind = Outcome::Kind::ReadOnly;
    return out;
  }
  out.length = text_.size() - (to - from) + bytes.size();
  if (out.length > max_length_) {
    out.kind = Outcome::Kind::Refused;
    return out;
  }
  if (to == from && bytes.empty()) return out;
  std::string removed = text_.Mid(from, to - from);

  // A new edit ends what could be redone.
  for (std::size_t i = done_; i < steps_.size(); ++i)
    undo_bytes_ -= steps_[i].removed.size() + steps_[i].inserted.size();
  steps_.resize(done_);
  Step* last = open_ && !steps_.empty() ? &steps_.back() : nullptr;
  bool joined = false;
  if (last && last->kind == kind) {
    const std::size_t end = last->at + last->inserted.size();
    if (kind == Kind::Typing && removed.empty() && from == end && !bytes.empty() &&
        !last->inserted.empty() && !(last->inserted.back() == ' ' && bytes.front() != ' ')) {
      last->inserted += bytes;
      joined = true;
    } else if (kind == Kind::DeleteBack && bytes.empty() && to == last->at &&
               last->inserted.empty()) {
      last->removed.insert(0, removed);
      last->at = from;
      joined = true;
    } else if (kind == Kind::DeleteForward && bytes.empty() && from == last->at &&
               last->inserted.empty()) {
      last->removed += removed;
      joined = true;
    }
  }
  undo_bytes_ += removed.size() + bytes.size();
  if (!joined) steps_.push_back({from, removed, bytes, cursor_, anchor_, kind});
  done_ = steps_.size();
  // The oldest steps go first; the one just made stays, whatever its size.
  std::size_t drop = 0;
  while (undo_bytes_ > kUndoBudget && drop + 1 < steps_.size()) {
    undo_bytes_ -= steps_[drop].removed.size() + steps_[drop].inserted.size();
    ++drop;
  }
  if (drop > 0) {
    steps_.erase(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(drop));
    done_ = steps_.size();
  }
  open_ = kind != Kind::Whole;

  text_.Replace(from, to - from, bytes);
  cursor_ = anchor_ = from + bytes.size();
  out.kind = Outcome::Kind::Changed;
  out.change = {from, std::move(removed), std::move(bytes)};
  return out;
}

std::optional<LineControl::Change> LineControl::Undo() {
  if (!CanUndo()) return std::nullopt;
  const Step& step = steps_[--done_];
  Change change{step.at, step.inserted, step.removed};
  text_.Replace(step.at, step.inserted.size(), step.removed);
  cursor_ = std::min(step.cursor, text_.size());
  anchor_ = std::min(step.anchor, text_.size());
  open_ = false;
  return change;
}

std::optional<LineControl::Change> LineControl::Redo() {
  if (!CanRedo()) return std::nullopt;
  const Step& step = steps_[done_++];
  Change change{step.at, step.removed, step.inserted};
  text_.Replace(step.at, step.removed.size(), step.inserted);
  cursor_ = anchor_ = step.at + step.inserted.size();
  open_ = false;
  return change;
}

void LineControl::Forget() {
  steps_.clear();
  done_ = 0;
  undo_bytes_ = 0;
  open_ = false;
}

bool LineControl::IsSpace(std::size_t at) const {
  // Control characters show as spaces, and count as them.
  const char byte = text_.At(at);
  return static_cast<unsigned char>(byte) < 0x20 ||
         FromAnsi(std::string_view(&byte, 1)).at(0).isSpace();
}

bool LineControl::IsSeparator(std::size_t at) const {
  static constexpr std::string_view kSeparators = ".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\";
  return kSeparators.find(text_.At(at)) != std::string_view::npos && at < text_.size();
}

std::size_t LineControl::WordEnd(std::size_t p) const {
  const std::size_t n = text_.size();
  if (p >= n) return p;
  if (IsSeparator(p)) {
    while (++p < n && IsSeparator(p)) {
    }
  } else {
    while (p < n && !IsSpace(p) && !IsSeparator(p)) ++p;
  }
  while (p < n && IsSpace(p)) ++p;
  return p;
}

std::size_t LineControl::WordStart(std::size_t p) const {
  if (p == 0 || p > text_.size()) return p;
  while (p > 0 && IsSpace(p - 1)) --p;
  if (p > 0 && IsSeparator(p - 1)) {
    while (--p > 0 && IsSeparator(p - 1)) {
    }
  } else {
    while (p > 0 && !IsSpace(p - 1) && !IsSeparator(p - 1)) --p;
  }
  return p;
}

}  // namespace toolkit
