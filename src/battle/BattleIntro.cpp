/*
 * Shows the pictures that open and close a battle and the title in between. build makes the nodes,
 * which play and fadeInClosingCover later animate, so it has to run first. The logo and the map's
 * name are optional; m_titlePieces collects what was made, and play treats the pieces alike.
 */
#include "battle/BattleIntro.h"

#include "actions/Actions.h"
#include "audio/Audio.h"
#include "battle/BattleStart.h"
#include "core/SoundSwitches.h"
#include "core/state/LoadingPictures.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/widgets/CCStrokeLabel.h"
#include "ui/widgets/CNumber.h"
#include "world/dispatch/DispatchState.h"

namespace kavo {
namespace {

constexpr std::size_t kLogoName = 1;

unsigned g_combatmusicidx = 0;

void startMusic() {
    // The counter moves on even when music is switched off. Unsigned overflow goes from an odd
    // number to 0, so the tunes keep alternating.
    const char* tune = g_combatmusicidx++ % 2 == 0 ? "music/bat_boss_bgm_a.mp3" : "music/boss_new_2.mp3";
    audio::stopMusic();
    if (g_BGMSwitch) audio::playMusic(tune, true);
}

}  // namespace

void BattleIntro::build() {
    m_cover = addSprite(layer(BattleLayer::Cover), loadingPicture(), {.at = kDesignSize.center()});
    m_closingCover = addSprite(layer(BattleLayer::Cover), "loading/main_loading.png", {.at = kDesignSize.center()});
    m_closingCover->setOpacity(0);
    // Moves on after this battle's cover has been made. With three pictures, index 2 goes back to
    // 0; the list must not be empty.
    g_combatLoadingIndex = (g_combatLoadingIndex + 1) % static_cast<int>(g_combatLoading.size());
    buildTitle();
}

void BattleIntro::buildTitle() {
    Node& title = layer(BattleLayer::Title);
    if (const zhanhunziyuaninfo* resource = state().m_pMapResource; resource && !resource->name(kLogoName).empty()) {
        const std::string logo = "maplogo/" + resource->name(kLogoName) + ".png";
        m_titlePieces.push_back(addSprite(title, logo, {.at = GetScreenPos(0, 156, 480, 143)}));
    }
    if (const Mapdiaoluounit* map = state().m_pMapInfo) {
        m_titlePieces.push_back(addStrokeLabel(title, g_bDispatchCombat ? g_strDispatchMap : map->name, {.size = 50},
                                               {.at = GetScreenPos(0, 210, 480, 50)}, {107, 75, 34}));
    }
    // How far the road goes, under the name.
    CNumber* length = addAt(title, CNumber::create(CNumber::Style::Red), {.at = GetScreenPos(374, 261, 32, 20)});
    length->setNumber(state().m_nRoadLength);
    m_titlePieces.push_back(length);
}

void BattleIntro::play() {
    startMusic();
    const auto begin = [this] { screen().callback_gameBegin(); };
    // The battle begins after one second, when the title, in a layer below the cover, has just
    // faded in; the title needs 2.5 seconds in all.
    m_cover->runAction(act::sequence({act::fadeOut(1), act::hide(), act::call(begin)}));
    for (Node* piece : m_titlePieces) {
        piece->setOpacity(0);
        piece->runAction(act::sequence({act::fadeIn(1), act::delay(0.5f), act::fadeOut(1), act::hide()}));
    }
}

void BattleIntro::fadeInClosingCover(std::function<void()> done) {
    // A second call drops a fade still in progress together with its callback, which then never
    // runs.
    m_closingCover->stopAllActions();
    m_closingCover->runAction(act::sequence({act::fadeIn(1), act::call(std::move(done))}));
}

}  // namespace kavo
