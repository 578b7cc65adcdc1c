/*
 * Builds a monster's badge once from its row, then only the shield icons can change. Each
 * attribute is turned into a length along its own axis, the six end points are kept as corners,
 * and draw() fills the shape between them on top of the badge's own picture.
 */
#include "battle/figures/CSixPoly.h"

#include <cmath>

#include "battle/figures/CShieldIcon.h"
#include "battle/rules/CDivineShield.h"
#include "core/data/tables/ResourceTables.h"
#include "core/data/tables/SkillTables.h"
#include "render/Renderer.h"
#include "ui/layout/AddWidgets.h"

namespace kavo {
namespace {

struct Axis {
    Attribute attribute;
    Point direction;  // at full length
    std::uint32_t least;
    std::uint32_t most;

    // The eighth root spreads out the small values that most monsters have. Only the very top fills the axis.
    float length(std::uint32_t value) const {
        // Both limits are tested before the subtraction below, which is unsigned and would wrap
        // for a value under the least.
        if (value >= most) return 1;
        if (value <= least) return 0;
        // An attack of 1000 on the axis from 200 to 40000 is 0.02 of the way, and the root lifts
        // that to about 0.61, so the length is 0.49. Just below the most it is still under 0.8.
        return 0.8f * std::pow(static_cast<float>(value - least) / static_cast<float>(most - least), 0.125f);
    }
};

// In the order of the corners, which draw() joins one after the other. Rows out of turn would make
// the outline cross itself.
constexpr Axis kAxes[]{
    {kHp, {0, 78.5f}, 600, 100000},
    {kAttack, {67.5f, 39.5f}, 200, 40000},
    {kMagicAttack, {67.5f, -39.5f}, 200, 40000},
    {kRecovery, {0, -78.5f}, 100, 20000},
    {kDefence, {-67.5f, -39.5f}, 60, 20000},
    {kMagicDefence, {-67.5f, 39.5f}, 60, 20000},
};
constexpr Point kChartCenter{150, 347};
constexpr Rgba kChartColor{228, 163, 80, 255};
constexpr std::uint32_t kMonsterTypes = 5;
constexpr int kIconsPerRow = 5;
constexpr int kIconSpacing = 35;

}  // namespace

Ref<CSixPoly> CSixPoly::create(std::uint32_t monsterId, std::uint32_t shieldId) {
    return makeInitialized<CSixPoly>(monsterId, shieldId);
}

bool CSixPoly::init(std::uint32_t monsterId, std::uint32_t shieldId) {
    if (!setPicture("etc/battle_six_bg.png")) return false;
    createSixPoly(monsterId, shieldId);
    return true;
}

void CSixPoly::createSixPoly(std::uint32_t monsterId, std::uint32_t shieldId) {
    const MonsterInfo* monster = GetMonsterInfoByid(monsterId);
    if (monster) describe(*monster);
    for (std::size_t i = 0; i < m_corners.size(); ++i) {
        const Axis& axis = kAxes[i];
        // Without a monster each value is 0, so all corners fall on the centre and the chart has
        // no area.
        m_corners[i] = kChartCenter + axis.direction * axis.length(monster ? monster->attr[axis.attribute] : 0);
    }
    addSprite(this, "etc/battle_six_line.png", {.at = kChartCenter});
    // Has to exist before setShieldid(), which empties and fills it.
    m_shieldIcons = addChild(Node::create());
    setShieldid(shieldId);
}

void CSixPoly::describe(const MonsterInfo& monster) {
    // Types count from 0 and the pictures from 1, so type 4 shows text5. Higher types get no
    // picture.
    if (monster.type < kMonsterTypes) {
        addSprite(this, "etc/battle_six_text" + std::to_string(monster.type + 1) + ".png", {.at = {150, 471}});
    }
    const zhanhunziyuaninfo* skill = getSkillResource(monster.skillId);
    if (skill && !skill->name(0).empty()) addSprite(this, "skillpic/" + skill->name(0) + ".png", {.at = {64, 164}});

    const std::string description = GetSkillDescriptionById(static_cast<int>(monster.skillId));
    addAt(this, Label::create(description, "Arial", 16, {149, 0}, TextAlignment::Left), {.at = {200, 164}});
}

void CSixPoly::setShieldid(std::uint32_t shieldId) {
    if (shieldId == 0) return;
    m_shieldIcons->removeAllChildren();
    const CDivineShield shield(shieldId);
    for (int i = 0; i < shield.GetShieldCnt(); ++i) {
        // Icon 6 is the second of the second row, at 155, 42. A layer without an icon leaves its
        // place empty.
        const Point at{120 + i % kIconsPerRow * kIconSpacing, 77 - i / kIconsPerRow * kIconSpacing};
        if (Node* icon = m_shieldIcons->addChild(CShieldIcon::create(shield.GetCurrentShield()[i])))
            icon->setPosition(at);
    }
}

void CSixPoly::draw(Renderer& renderer) {
    Sprite::draw(renderer);
    // A fan from the chart's centre, because a lopsided chart is not convex.
    const auto& [a, b, c, d, e, f] = m_corners;
    // The first corner comes again at the end to close the last triangle.
    renderer.drawFan(std::array{kChartCenter, a, b, c, d, e, f, a}, {.color = kChartColor});
}

}  // namespace kavo
