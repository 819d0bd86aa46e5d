#include "Sound.h"

#include <QApplication>

namespace toolkit {

void Beep() {
  QApplication::beep();
}

}  // namespace toolkit
