/*
 * Copies the two sound switches between their globals and the settings store, under one key each;
 * both default to on when loaded.
 */
#include "core/SoundSwitches.h"

#include "files/Settings.h"

namespace kavo {
namespace {

constexpr const char* kEffectsKey = "soundeffectvalue";
constexpr const char* kMusicKey = "BGMSwitchvalue";

}  // namespace

void loadSoundSwitches() {
    g_soundeffectswitch = settings::getBool(kEffectsKey, true);
    g_BGMSwitch = settings::getBool(kMusicKey, true);
}

void saveSoundSwitches() {
    settings::setBool(kEffectsKey, g_soundeffectswitch);
    settings::setBool(kMusicKey, g_BGMSwitch);
}

}  // namespace kavo
