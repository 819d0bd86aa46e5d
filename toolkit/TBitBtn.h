// A push button with a caption. With the focus, Space and Enter press it;
// keypad Enter, and a key a screen reader let through late, do not.
#ifndef TOOLKIT_TBITBTN_H
#define TOOLKIT_TBITBTN_H

#include <QPushButton>

class TBitBtn : public QPushButton {
  Q_OBJECT

 public:
  explicit TBitBtn(QWidget* parent = nullptr);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
};

#endif  // TOOLKIT_TBITBTN_H
