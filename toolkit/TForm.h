// A top-level window whose controls sit at fixed places.
#ifndef TOOLKIT_TFORM_H
#define TOOLKIT_TFORM_H

#include <QPoint>
#include <QWidget>

class TForm : public QWidget {
  Q_OBJECT
  // Where the frame's corner goes on the screen, so a stored layout can say it.
  Q_PROPERTY(QPoint FramePosition READ pos WRITE move)
  // The font's character height in pixels, which a point size cannot pin down.
  Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)

 public:
  explicit TForm(QWidget* parent = nullptr);

  int FontHeight() const { return font().pixelSize(); }
  void SetFontHeight(int pixels);

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool shown_ = false;
};

#endif  // TOOLKIT_TFORM_H
