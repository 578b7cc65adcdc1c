/*
 * Builds the defeat panel hidden and opens it in gamedead(), which also clears away the displays
 * it replaces. Its effect plays an entrance and then idles. A tap on an offer or on the close
 * button ends the game through Outcome, and an offer first notes which screen the player wants
 * next.
 */
#include "battle/outcome/FailurePanel.h"

#include "armature/CEffect.h"
#include "battle/BattleReturn.h"
#include "battle/TouchButton.h"
#include "battle/display/Gauges.h"
#include "battle/fight/Heroes.h"
#include "battle/outcome/OptionsPanel.h"
#include "battle/outcome/Outcome.h"
#include "battle/outcome/PanelMotion.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"

namespace kavo {
namespace {

struct Offer {
    std::string_view button;
    std::string_view caption;
    Rect box;
    int screen;
};

// The index ties each row to its node in m_offers, so touch() can find the screen that belongs to
// the tapped button.
constexpr Offer kOffers[]{
    {"combat/statistics_get_fightingfail_bg2.png",
     "combat/statistics_get_fightingfail_bg3.png",
     {319, 563, 138, 140},
     kToShop},
    {"combat/statistics_get_fightingfail_bg4.png",
     "combat/statistics_get_fightingfail_bg5.png",
     {20, 572, 131, 131},
     kToLevelUp},
    {"combat/statistics_get_fightingfail_bg6.png",
     "combat/statistics_get_fightingfail_bg7.png",
     {170, 562, 134, 141},
     kToStrengthen},
};

}  // namespace

void FailurePanel::build() {
    m_panel = addHiddenPanel(layer(BattleLayer::Failure));
    addSprite(m_panel, "combat/statistics_get_fightingfail_bg1.png", {.at = GetScreenPos(0, 456, 480, 343)});
    for (std::size_t i = 0; i < m_offers.size(); ++i) {
        // Button and caption share one box, so testing the button alone covers taps on both.
        const Placement place{.at = GetScreenPos(kOffers[i].box)};
        m_offers[i] = addSprite(m_panel, kOffers[i].button, place);
        addSprite(m_panel, kOffers[i].caption, place);
    }
    m_close = addSprite(m_panel, "combat/statistics_get_close.png", {.at = GetScreenPos(185, 744, 110, 45)});
    m_failEffect = screen().addEffect(
        "taskfail_eft", {.at = GetScreenPos(0, 0, 480, 250), .z = static_cast<int>(BattleLayer::Rewards)});
}

void FailurePanel::gamedead() {
    m_panel->setVisible(true);
    m_failEffect->showOnce();
    part<Heroes>().fadeOutIcons();
    part<Gauges>().fadeOutPanel();
    // The dialog that led here may still be open.
    part<OptionsPanel>().closePanels();
}

void FailurePanel::onAnimEvent(CAnim& anim, std::string_view type, std::string_view) {
    // Events of other animations arrive here as well, and those of this one count only when a
    // movement is complete.
    if (&anim != m_failEffect || !CAnim::isComplete(type)) return;
    anim.setVisible(true);
    anim.play("idle", CAnim::kLoop);
}

void FailurePanel::touch(Point point, TouchPhase phase) {
    for (std::size_t i = 0; i < m_offers.size(); ++i) {
        if (!touchButton(m_offers[i], point, phase)) continue;
        // Stored before the game is ended, so that it is in place for whatever follows. Closing
        // the panel leaves it unchanged.
        g_combatFailedGotoID = kOffers[i].screen;
        part<Outcome>().gameend();
    }
    if (touchButton(m_close, point, phase)) part<Outcome>().gameend();
}

}  // namespace kavo
