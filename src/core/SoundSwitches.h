// The player's two sound switches.
#pragma once

namespace kavo {

inline bool g_soundeffectswitch = true;
inline bool g_BGMSwitch = true;

// From and to the settings store.
void loadSoundSwitches();
void saveSoundSwitches();

}  // namespace kavo
