/*
 * Keeps one replaceable beep function for the whole program: Beep runs it, or QApplication::beep
 * while it is empty.
 */
#include "Sound.h"

#include <QApplication>
#include <utility>

namespace toolkit {

namespace {
std::function<void()> sound;
}  // namespace

void Beep() {
  if (sound)
    sound();
  else
    QApplication::beep();
}

std::function<void()> SetBeep(std::function<void()> replacement) {
  return std::exchange(sound, std::move(replacement));
}

}  // namespace toolkit
