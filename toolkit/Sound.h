#ifndef TOOLKIT_SOUND_H
#define TOOLKIT_SOUND_H

#include <functional>

namespace toolkit {

// The system's default beep, for a refused keystroke or edit.
void Beep();

// Makes Beep run `sound` instead, for tests that count the beeps; an empty
// function brings the system's beep back. Returns what Beep ran before.
std::function<void()> SetBeep(std::function<void()> sound);

}  // namespace toolkit

#endif  // TOOLKIT_SOUND_H
