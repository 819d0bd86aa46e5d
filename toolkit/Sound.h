#ifndef TOOLKIT_SOUND_H
#define TOOLKIT_SOUND_H

namespace toolkit {

// The system's default beep, for a refused keystroke or edit.
void Beep();

}  // namespace toolkit

#endif  // TOOLKIT_SOUND_H
