/*
 * Darkens the screen and stacks one band for each announced hero, using pieces made once for every
 * hero while building. Showing restarts them all, and hiding fades the backdrop and streak but
 * drops the bands at once.
 */
#include "battle/display/CutIn.h"

#include "actions/Actions.h"
#include "battle/fight/Heroes.h"
#include "battle/figures/CAvtPlayer.h"
#include "render/Sprite.h"

namespace kavo {

void CutIn::build() {
    m_pCutinBg = addCutInBackdrop(layer(BattleLayer::CutInBackdrop));
    // It covers the whole screen, whatever the height of its picture.
    const float height = m_pCutinBg->getContentSize().height;
    // The test avoids dividing by the height of an empty picture.
    if (height > 0) m_pCutinBg->setScaleY(kDesignSize.height / height);
    m_pCutinFlash = addCutInStreak(layer(BattleLayer::CutInFlash));
    for (const Hero& hero : part<Heroes>().all()) {
        m_bands[hero.slot] =
            CutInBand(layer(BattleLayer::CutInHeroes), layer(BattleLayer::CutInTexts), *hero.figure->unit);
    }
}

void CutIn::show(std::span<const int> slots) {
    constexpr float kBandPitch = 100;
    showCutInBackdrop(*m_pCutinBg, *m_pCutinFlash);
    // Centres the stack on `kMiddle`: three bands stand at 315, 215 and 115, two at 265 and 165.
    float y = CutInBand::kMiddle + kBandPitch * (static_cast<float>(slots.size()) - 1) / 2;
    for (const int slot : slots) {
        m_bands.at(slot).show(y);
        y -= kBandPitch;
    }
}

void CutIn::hide() {
    // The streak keeps running while hidden, until the next showing stops its actions.
    for (Sprite* sprite : {m_pCutinBg, m_pCutinFlash}) {
        sprite->runAction(act::sequence({act::fadeOut(kCutInFadeSeconds), act::hide()}));
    }
    for (const CutInBand& band : m_bands) band.hide();
}

}  // namespace kavo
