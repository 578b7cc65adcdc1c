/*
 * Lets the player turn music and sound effects on or off, each through its own pair of buttons.
 * Both switches are global flags: a tap changes the flag, acts on the sound at once and redraws
 * the indicators from the flags. The destructor stores the flags, so every way of closing the page
 * saves them.
 */
#include "main/system/CLayerSetting.h"

#include "audio/Audio.h"
#include "core/SoundSwitches.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {
namespace {

enum Tag {
    kTagBase = 61000,
    kMusicOn,
    kMusicOff,
    kEffectsOn,
    kEffectsOff,
    kCloseButton,
    // The numbering restarts here: the buttons run from 61001 to 61005, the indicators from 61011
    // to 61014.
    kMusicIsOn = 61011,
    kMusicIsOff,
    kEffectsAreOn,
    kEffectsAreOff,
    kTitle = 64029,
};

}  // namespace

CLayerSetting::~CLayerSetting() {
    saveSoundSwitches();
}

bool CLayerSetting::init() {
    buildScreen({.file = "system/setting.xml", .animLayer = "LayerSetting", .tagBase = kTagBase, .menuZ = 2});
    addTitleEffect();
    setTextKey(this, kTitle, "qmv_dlg_titlename_6");
    bindCloseButton(this, kCloseButton);

    bindButton(this, kMusicOn, [this] { switchMusic(true); });
    bindButton(
        this, kMusicOff, [this] { switchMusic(false); }, sound::kCancel);
    bindButton(this, kEffectsOn, [this] { switchEffects(true); });
    bindButton(
        this, kEffectsOff, [this] { switchEffects(false); }, sound::kCancel);
    // The indicators are buttons too, but only click.
    for (const Tag indicator : {kMusicIsOn, kEffectsAreOn}) bindButton(this, indicator, [] {});
    for (const Tag indicator : {kMusicIsOff, kEffectsAreOff})
        bindButton(
            this, indicator, [] {}, sound::kCancel);
    // The flags may hold either value when the page opens, so the indicators are matched to them
    // before it is shown.
    showSwitches();
    return true;
}

void CLayerSetting::switchMusic(bool on) {
    g_BGMSwitch = on;
    if (on) {
        audio::playMusic("music/menu_bgm.mp3", true);
    } else {
        audio::stopMusic();
    }
    showSwitches();
}

void CLayerSetting::switchEffects(bool on) {
    g_soundeffectswitch = on;
    // Only switching off needs a call: it cuts the effects already sounding, while switching on
    // starts none.
    if (!on) audio::stopAllEffects();
    showSwitches();
}

// Shows exactly one indicator of each pair, as the two conditions are opposites.
void CLayerSetting::showSwitches() {
    showWidget(this, kMusicIsOn, g_BGMSwitch);
    showWidget(this, kMusicIsOff, !g_BGMSwitch);
    showWidget(this, kEffectsAreOn, g_soundeffectswitch);
    showWidget(this, kEffectsAreOff, !g_soundeffectswitch);
}

}  // namespace kavo
