#include "battle/display/CutIn.h"

#include "actions/Actions.h"
#include "battle/display/Motions.h"
#include "battle/fight/Heroes.h"
#include "battle/figures/CAvtPlayer.h"
#include "render/Sprite.h"

namespace kavo {
namespace {

// In the resource records of both units and skills.
constexpr std::size_t kCutInName = 2;

constexpr float kFadeSeconds = 0.2f;
constexpr Point kFlashStart{480, 400};
constexpr Point kFlashEnd{0, 400};
constexpr float kBandsMiddle = 215;
constexpr float kBandPitch = 100;

Sprite* addPictureOf(Node& parent, const zhanhunziyuaninfo* resource) {
    if (!resource || resource->name(kCutInName).empty()) return nullptr;
    return addHidden(parent, "cutin/" + resource->name(kCutInName) + ".png");
}

void showAnew(Sprite& sprite, Point position, std::uint8_t opacity) {
    sprite.stopAllActions();
    sprite.setPosition(position);
    sprite.setOpacity(opacity);
    sprite.setVisible(true);
}

void slideIn(Sprite* piece, float fromX, float toX, float y) {
    if (!piece) return;
    showAnew(*piece, {fromX, y}, 0);
    piece->runAction(act::sequence(
        {act::delay(0.3f), act::spawn({act::fadeIn(kFadeSeconds), act::easeExponentialOut(act::moveTo(5, {toX, y}))})}));
}

}  // namespace

Sprite* addCutInPortrait(Node& parent, const Hero& hero) {
    return addPictureOf(parent, getUnitResource(hero.figure->unit->base.unitId, FigureKind::Hero));
}

void CutIn::build() {
    m_pCutinBg = addHidden(layer(BattleLayer::CutInBackdrop), "cutin/cutin_bg.png", kDesignRect);
    m_pCutinFlash = addHidden(layer(BattleLayer::CutInFlash), "cutin/cutin_texiao.png");
    m_pCutinFlash->setScale(2);

    Node& pieces = layer(BattleLayer::CutInTexts);
    for (const Hero& hero : part<Heroes>().all()) {
        m_bands[hero.slot] = {.back = addHidden(layer(BattleLayer::CutInHeroes), "cutin/cutin.png"),
                              .portrait = addCutInPortrait(pieces, hero),
                              .title = addPictureOf(pieces, getSkillResource(hero.figure->unit->skillId2))};
    }
}

void CutIn::show(std::span<const int> slots) {
    showAnew(*m_pCutinBg, kDesignRect.center(), 0);
    m_pCutinBg->runAction(act::fadeIn(kFadeSeconds));

    showAnew(*m_pCutinFlash, kFlashStart, 0);
    m_pCutinFlash->runAction(act::fadeIn(kFadeSeconds));
    m_pCutinFlash->runAction(
        act::repeatForever(act::sequence({act::moveTo(0.2f, kFlashEnd), act::moveTo(0, kFlashStart)})));

    float y = kBandsMiddle + kBandPitch * (static_cast<float>(slots.size()) - 1) / 2;
    for (const int slot : slots) {
        const Band& band = m_bands.at(slot);
        showAnew(*band.back, {240, y}, 255);
        band.back->setScale(1, 0);
        band.back->runAction(act::sequence({act::delay(kFadeSeconds), act::scaleTo(0.1f, 1)}));
        slideIn(band.portrait, 40, 90, y);
        slideIn(band.title, 370, 300, y);
        y -= kBandPitch;
    }
}

void CutIn::hide() {
    for (Sprite* sprite : {m_pCutinBg, m_pCutinFlash}) {
        sprite->runAction(act::sequence({act::fadeOut(kFadeSeconds), act::hide()}));
    }
    for (const Band& band : m_bands) {
        for (Sprite* sprite : {band.back, band.portrait, band.title}) {
            if (sprite) sprite->setVisible(false);
        }
    }
}

}  // namespace kavo
