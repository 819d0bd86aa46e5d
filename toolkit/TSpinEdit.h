// An edit box holding an integer as text, with arrow buttons along its right
// edge. The value is read from the text each time, so any text may stand in
// the box; one that is not a number reads as the minimum.
#ifndef TOOLKIT_TSPINEDIT_H
#define TOOLKIT_TSPINEDIT_H

#include <cstdint>
#include <optional>
#include <string_view>

#include "TEdit.h"

class QToolButton;

class TSpinEdit : public TEdit {
  Q_OBJECT
  Q_PROPERTY(int MinValue READ MinValue WRITE SetMinValue)
  Q_PROPERTY(int MaxValue READ MaxValue WRITE SetMaxValue)
  Q_PROPERTY(int Increment READ Increment WRITE SetIncrement)
  Q_PROPERTY(int Value READ Value WRITE SetValue)

 public:
  static constexpr int ArrowWidth = 15;

  explicit TSpinEdit(QWidget* parent = nullptr);

  // Leading spaces, then an optional sign and decimal digits within
  // ±2147483647, or '$' and hexadecimal digits of at most 32 bits (taken as
  // two's complement: '$FFFFFFFF' is -1), then the end. Anything else: nothing.
  static std::optional<std::int32_t> Parse(std::string_view text);

  // The text read by Parse, or MinValue when it is not a number. Reading
  // applies no bounds.
  int Value() const;
  // Writes the value as decimal text, kept within the bounds when they differ.
  void SetValue(int value);

  // Bounds apply only when they differ; equal bounds mean none.
  int MinValue() const { return min_; }
  int MaxValue() const { return max_; }
  int Increment() const { return increment_; }
  void SetMinValue(int value) { min_ = value; }
  void SetMaxValue(int value) { max_ = value; }
  void SetIncrement(int value) { increment_ = value; }

  // Adds `steps` increments to the value and writes it back. Stops at the
  // bounds, or without them at ±2147483647, so it never wraps.
  void Step(int steps);

  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool Bounded() const { return min_ != max_; }

  int told_ = 0;  // the value assistive technology last heard of
  std::int64_t Clamp(std::int64_t value) const;

  int min_ = 0;
  int max_ = 0;
  int increment_ = 1;
  QToolButton* up_;
  QToolButton* down_;
};

#endif  // TOOLKIT_TSPINEDIT_H
