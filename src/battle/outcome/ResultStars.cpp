/*
 * Lands the stars of a win one by one and passes a prize banner across the screen. award only
 * starts the effects: a star's picture stays hidden until the owner reports the end of its landing
 * effect through onEffectComplete. build has to run before the rest, as it creates the nodes they
 * use.
 */
#include "battle/outcome/ResultStars.h"

#include "armature/CEffect.h"
#include "battle/outcome/PanelMotion.h"
#include "ui/auto_play_audio.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/widgets/CNumber.h"

namespace kavo {

void ResultStars::build(CLayerCombat& screen, Node& panel) {
    constexpr std::array kStarX{84.0f, 206.0f, 329.0f};
    constexpr int kEffectZ = static_cast<int>(BattleLayer::Statistics);
    for (std::size_t i = 0; i < m_stars.size(); ++i) {
        const Point at = GetScreenPos(kStarX[i], 523, 63, 59);
        // The order is picture, landing, sparkle. The last two share a type, and onEffectComplete
        // waits for the landing.
        m_stars[i] = {addSprite(panel, "combat/statistics_get_star.png", {.at = at}),
                      screen.addEffect("star_eft", {.at = at, .z = kEffectZ}),
                      screen.initEffectbyName("jiesuan_eft", at, kEffectZ)};
        m_stars[i].picture->setVisible(false);
    }

    const Point middle = GetScreenPos(26, 267, 429, 93);
    m_banner = addHiddenPanel(screen.layer(BattleLayer::Rewards));
    addSprite(m_banner, "combat/statistics_reward.png", {.at = middle});
    m_prize = addAt(m_banner, CNumber::create(CNumber::Style::Yellow), {.at = GetScreenPos(330, 316, 24, 28)});
    m_bannerEffect =
        screen.addEffect("sanxingjiangli_eft", {.at = middle, .z = static_cast<int>(BattleLayer::Failure)});
}

void ResultStars::award(int count) {
    for (int i = 0; i < count; ++i) {
        // The star is copied, and the callback below copies it again, because it runs long after
        // this loop has ended. The stars start at 0, 0.5 and 1.0 seconds.
        const Star star = m_stars.at(i);
        star.picture->runAction(act::after(0.5f * static_cast<float>(i), [star] {
            star.landing->showOnce();
            star.sparkle->showOnce();
            playSound("music/result_starget.mp3");
        }));
    }
}

void ResultStars::onEffectComplete(const CAnim& effect) {
    for (const Star& star : m_stars) {
        if (star.landing == &effect) star.picture->setVisible(true);
    }
}

void ResultStars::passBanner(int prize) {
    constexpr float kSlideSeconds = 0.25f;
    const auto slide = [this](bool in, std::string_view soundFile) {
        // Copies its values because it runs after passBanner has returned. The sound name is only
        // a view, so slide must be given text that lives on, such as a literal.
        const auto begin = [=, this] {
            playSound(soundFile);
            fadePieces(*m_banner, in, kSlideSeconds);
        };
        return act::sequence({act::call(begin), act::moveTo(kSlideSeconds, {in ? 0 : -kDesignSize.width, 0})});
    };

    m_prize->setNumber(prize);
    m_banner->setPosition({kDesignSize.width, 0});
    // The banner enters from the right at 1.5 seconds, stands at 1.75, leaves to the left at 4.25
    // and is hidden at 4.5.
    m_banner->runAction(act::sequence({act::delay(1.5f), act::show(), slide(true, "music/result_crystalmovein.mp3"),
                                       act::call([this] { m_bannerEffect->showOnce(); }), act::delay(2.5f),
                                       slide(false, "music/result_crystalmoveout.mp3"), act::hide()}));
}

}  // namespace kavo
