/*
 * Runs the options menu, the dialogs opened from it and the sequence that follows the party's
 * death. Two flags in the shared state, menu open and party dead, tell which of them is active.
 * Touches go to one dialog at a time, and a confirmed departure is sent through Outcome together
 * with the dialog's tick.
 */
#include "battle/outcome/OptionsPanel.h"

#include "audio/Audio.h"
#include "battle/BattleLayout.h"
#include "battle/TouchButton.h"
#include "battle/board/CardBoard.h"
#include "battle/fight/Heroes.h"
#include "battle/outcome/Outcome.h"
#include "battle/outcome/PanelMotion.h"
#include "battle/road/LootDisplay.h"
#include "core/SoundSwitches.h"
#include "core/platform/ClientSettings.h"
#include "render/Sprite.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"

namespace kavo {
namespace {

// By reason.
constexpr std::array<std::string_view, 3> kBannerPictures{"combat/battle_apdeplete.png", "combat/battle_hpdeplete.png",
                                                          "combat/map_zhengjiunini_shijianhaojin.png"};

}  // namespace

void OptionsPanel::build() {
    Node& parent = layer(BattleLayer::Options);
    const Placement corner{.at = GetScreenPos(396, 3, 79, 26)};
    m_optionsButton = addSprite(parent, "combat/battle_get_moreoptions.png", corner);
    // Lies on the same spot as the working button; disable() swaps which of the two is visible.
    m_disabledButton = addSprite(parent, "combat/battle_get_moreoptions_1.png", corner);
    m_disabledButton->setVisible(false);

    Node& dialogs = layer(BattleLayer::Dialogs);
    buildOptions(dialogs);
    buildViewItem(dialogs);
    m_quit.build(dialogs, "combat/battle_leave_tips_bg.png", 151);
    // Only this dialog can be cancelled. The one after a death has a lone confirm button, hence
    // its different position.
    m_quitCancel = addSprite(m_quit.node(), "etc/knight_talent_cancel.png", {.at = GetScreenPos(259, 392, 95, 36)});
    m_death.build(dialogs, "combat/battle_leave_tips_bg1.png", 196);

    m_deathBanner = addHiddenPanel(layer(BattleLayer::Banners));
    for (std::size_t reason = 0; reason < kBannerPictures.size(); ++reason) {
        // All pictures share one place, and each sits at the index of its DeathReason, so the
        // table has to keep the order of that enum.
        m_bannerPictures[reason] =
            addSprite(m_deathBanner, kBannerPictures[reason], {.at = GetScreenPos(146, 231, 188, 84)});
    }
}

void OptionsPanel::buildOptions(Node& parent) {
    m_options = addHiddenPanel(parent);
    addSprite(m_options, "combat/battle_learn_tips_bg_1.png", {.at = GetScreenPos(102, 153, 283, 277)});
    const auto addChoice = [this](std::string_view picture, float y) {
        return addSprite(m_options, picture, {.at = GetScreenPos(149, y, 189, 49)});
    };
    m_viewItemButton = addChoice("combat/battle_get_viewitem.png", 203);
    m_leaveButton = addChoice("combat/battle_get_leavethegame.png", 264);
    m_backButton = addChoice("combat/battle_get_backtothegame.png", 324);
}

void OptionsPanel::buildViewItem(Node& parent) {
    m_viewItem = addHiddenPanel(parent);
    addSprite(m_viewItem, "combat/battle_get_bg_3.png", {.at = GetScreenPos(73, 143, 338, 297)});
    part<LootDisplay>().addEntriesTo(*m_viewItem);
    m_viewItemConfirm = addSprite(m_viewItem, "etc/knight_talent_confirm.png", {.at = GetScreenPos(194, 381, 95, 36)});
}

void OptionsPanel::trigger_optionButtonTouched(Point point, TouchPhase phase) {
    if (!touchButton(m_optionsButton, point, phase)) return;
    m_options->setVisible(true);
    state().m_bMenuOpen = true;
}

void OptionsPanel::touchOpenPanel(Point point, TouchPhase phase) {
    // Death is tested first, because it has to be answered whatever else the battle is waiting
    // for. Otherwise panels react only while a move or a line is awaited.
    if (state().m_bPartyDead) {
        if (m_death.touch(point, phase)) part<Outcome>().send_playerQuit(m_death.isTicked(), true);
    } else if (!state().awaitsMove() && !state().awaitsLine()) {
        return;
    } else if (m_quit.node().isVisible()) {
        // The options stay visible beneath the dialogs they open, so the dialogs have to be asked
        // before them.
        touchQuit(point, phase);
    } else if (m_viewItem->isVisible()) {
        touchViewItem(point, phase);
    } else {
        touchOptions(point, phase);
    }
}

void OptionsPanel::touchOptions(Point point, TouchPhase phase) {
    if (touchButton(m_viewItemButton, point, phase)) m_viewItem->setVisible(true);
    if (touchButton(m_leaveButton, point, phase)) m_quit.node().setVisible(true);
    if (touchButton(m_backButton, point, phase, sound::kCancel)) {
        m_options->setVisible(false);
        // The flag is cleared only here, on going back to the game, and not when a dialog above
        // the options is closed.
        state().m_bMenuOpen = false;
    }
}

void OptionsPanel::touchViewItem(Point point, TouchPhase phase) {
    if (touchButton(m_viewItemConfirm, point, phase)) m_viewItem->setVisible(false);
    // Each finished tap counts, also the one that has just closed the panel.
    if (phase == TouchPhase::Ended && state().awaitsMove()) trigger_Touched(point);
}

void OptionsPanel::touchQuit(Point point, TouchPhase phase) {
    if (m_quit.touch(point, phase)) part<Outcome>().send_playerQuit(m_quit.isTicked(), false);
    if (touchButton(m_quitCancel, point, phase, sound::kCancel)) m_quit.node().setVisible(false);
}

// Only the first taps of a battle can spell the sequence.
void OptionsPanel::trigger_Touched(Point point) {
    const std::vector<int>& sequence = g_clientSettings.perfectWinTaps;
    // The history never grows beyond the sequence, so a wrong tap cannot be made good later. An
    // empty sequence turns this off, as even an empty history is long enough.
    if (m_nTapHistory.size() >= sequence.size()) return;

    // Searches from the last card slot down. A tap beside all the cards ends at -1 and is recorded
    // too.
    int slot = kCardSlotCount - 1;
    while (slot >= 0 && !GetNodeRect(part<CardBoard>().combatCard(slot)).contains(point)) --slot;
    m_nTapHistory.push_back(slot);
    if (m_nTapHistory != sequence) return;
    part<Outcome>().debug_perfectResult();
    // The result has to be filled in before it is sent.
    part<Outcome>().send_playerResult();
}

void OptionsPanel::disable() {
    m_optionsButton->setVisible(false);
    m_disabledButton->setVisible(true);
    closePanels();
}

void OptionsPanel::closePanels() {
    for (Node* panel : {m_options, m_viewItem, &m_quit.node(), &m_death.node()}) panel->setVisible(false);
}

void OptionsPanel::trigger_deadUIShow(DeathReason reason) {
    // Only the first cause of death counts; a later call finds the flag set and changes nothing.
    if (std::exchange(state().m_bPartyDead, true)) return;
    state().m_bMenuOpen = true;
    // Time also runs out while a panel is open.
    closePanels();
    if (g_BGMSwitch) audio::playMusic("music/gameover.mp3", true);
    // When time runs out, the heroes are not shown as beaten.
    if (reason != DeathReason::Time) part<Heroes>().playLose();

    // At most one of the pictures may show, since they lie on top of each other.
    for (Sprite* picture : m_bannerPictures) picture->setVisible(false);
    Sprite* banner = m_bannerPictures.at(static_cast<std::size_t>(reason));
    banner->setVisible(true);
    // Made transparent before the panel is shown, so that the banner does not flash up ahead of
    // its fade.
    banner->setOpacity(0);
    m_deathBanner->setVisible(true);
    // The steps add up to 3 seconds, after which the dialog opens. It comes last so that it does
    // not cover the banner.
    banner->runAction(act::sequence({act::fadeIn(0.75f), act::delay(1.25f), act::fadeOut(0.75f), act::delay(0.25f),
                                     act::hide(), act::call([this] { m_death.node().setVisible(true); })}));
}

}  // namespace kavo
