/*
 * Plays a button's sound, unless effects are off or the file name is empty.
 */
#include "ui/auto_play_audio.h"

#include "audio/Audio.h"
#include "core/SoundSwitches.h"

namespace kavo {

void playSound(std::string_view file) {
    if (g_soundeffectswitch && !file.empty()) audio::playEffect(file);
}

}  // namespace kavo
