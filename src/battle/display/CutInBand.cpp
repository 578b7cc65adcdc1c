/*
 * Makes and animates the parts of a skill announcement: a backdrop, a rushing streak, and bands
 * with a portrait and a title. Everything is added hidden, and each showing first resets a sprite,
 * so an announcement can interrupt an earlier one. The band opens first and its pieces slide in
 * afterwards.
 */
#include "battle/display/CutInBand.h"

#include "actions/Actions.h"
#include "battle/display/Motions.h"
#include "core/data/tables/ResourceTables.h"
#include "render/Sprite.h"
#include "roster/ObjectUnitInfo.h"

namespace kavo {
namespace {

// In the resource records of both units and skills.
constexpr std::size_t kCutInName = 2;

constexpr Point kStreakStart{480, 400};
constexpr Point kStreakEnd{0, 400};

Sprite* addPictureOf(Node& parent, const zhanhunziyuaninfo* resource) {
    // A missing record or an empty name gives null, which `slideIn` and `hide` accept.
    if (!resource || resource->name(kCutInName).empty()) return nullptr;
    return addHidden(parent, "cutin/" + resource->name(kCutInName) + ".png");
}

void showAnew(Sprite& sprite, Point position, std::uint8_t opacity) {
    // Old actions stop first, or a fade or slide left from the last showing would work against the
    // new state.
    sprite.stopAllActions();
    sprite.setPosition(position);
    sprite.setOpacity(opacity);
    sprite.setVisible(true);
}

void slideIn(Sprite* piece, float fromX, float toX, float y) {
    if (!piece) return;
    showAnew(*piece, {fromX, y}, 0);
    // The delay of 0.3 matches the opening of the band, 0.2 of waiting and 0.1 of growing, so the
    // pieces appear once it is open. The fade ends after 0.2 while the slide eases on for 5
    // seconds.
    piece->runAction(act::sequence(
        {act::delay(0.3f),
         act::spawn({act::fadeIn(kCutInFadeSeconds), act::easeExponentialOut(act::moveTo(5, {toX, y}))})}));
}

}  // namespace

Sprite* addCutInPortrait(Node& parent, const ObjectUnitInfo& hero) {
    return addPictureOf(parent, getUnitResource(hero.base.unitId, FigureKind::Hero));
}

Sprite* addCutInStreak(Node& parent) {
    Sprite* streak = addHidden(parent, "cutin/cutin_texiao.png");
    streak->setScale(2);
    return streak;
}

Sprite* addCutInBackdrop(Node& parent) {
    Sprite* backdrop = addHidden(parent, "cutin/cutin_bg.png", kDesignRect);
    const float width = backdrop->getContentSize().width;
    // A picture one unit wide is scaled by the full design width. An empty one keeps its scale,
    // which avoids a division by zero.
    if (width > 0) backdrop->setScaleX(kDesignSize.width / width);
    return backdrop;
}

void showCutInBackdrop(Sprite& backdrop, Sprite& streak) {
    showAnew(backdrop, kDesignRect.center(), 0);
    backdrop.runAction(act::fadeIn(kCutInFadeSeconds));

    showAnew(streak, kStreakStart, 0);
    streak.runAction(act::fadeIn(kCutInFadeSeconds));
    // The streak crosses 480 units in 0.2 seconds and jumps back in no time. The fade is a
    // separate action so that it runs once and is not repeated with the movement.
    streak.runAction(act::repeatForever(act::sequence({act::moveTo(0.2f, kStreakEnd), act::moveTo(0, kStreakStart)})));
}

CutInBand::CutInBand(Node& backLayer, Node& frontLayer, const ObjectUnitInfo& hero)
    : m_back(addHidden(backLayer, "cutin/cutin.png")),
      m_portrait(addCutInPortrait(frontLayer, hero)),
      m_title(addPictureOf(frontLayer, getSkillResource(hero.skillId2))) {}

CutInBand::CutInBand(Node& backLayer, Node& frontLayer, std::string_view portrait, const ObjectUnitInfo& hero)
    : m_back(addHidden(backLayer, "cutin/cutin.png")),
      m_portrait(portrait.empty() ? nullptr : addHidden(frontLayer, portrait)),
      m_title(addPictureOf(frontLayer, getSkillResource(hero.skillId2))) {}

void CutInBand::show(float y) const {
    // A default-made band, as for a slot without a hero, has no back and shows nothing.
    if (!m_back) return;
    showAnew(*m_back, {240, y}, 255);
    // Flattened to no height, the band unfolds vertically as the scale returns to 1; its width is
    // already full.
    m_back->setScale(1, 0);
    m_back->runAction(act::sequence({act::delay(kCutInFadeSeconds), act::scaleTo(0.1f, 1)}));
    slideIn(m_portrait, 40, 90, y);
    slideIn(m_title, 370, 300, y);
}

void CutInBand::hide() const {
    for (Sprite* sprite : {m_back, m_portrait, m_title}) {
        // Actions are not stopped here; the next `show` does that.
        if (sprite) sprite->setVisible(false);
    }
}

}  // namespace kavo
