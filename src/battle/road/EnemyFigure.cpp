/*
 * Assembles a monster: the figure comes first, then the effects, chart, aura and skill name bar,
 * which are added to the screen and also stored in the figure's fields. The helpers don't depend
 * on one another, but addEffects passes on enemy.info, so it has to run after the info is set.
 * Chart, aura and name bar are optional, and their fields stay untouched when there is nothing to
 * show.
 */
#include "battle/road/EnemyFigure.h"

#include "battle/BattleLayout.h"
#include "battle/CLayerCombat.h"
#include "battle/figures/CAvtEffect.h"
#include "battle/figures/CAvtEnemy.h"
#include "battle/figures/CSixPoly.h"
#include "core/data/tables/BattleTables.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"

namespace kavo {
namespace {

// The aura lies beneath the figure, the effects above it, and the chart above them all.
constexpr int kAuraZ = 1;
constexpr int kFigureZ = 2;
constexpr int kEffectsZ = 20;
constexpr int kChartZ = 100000;

// Positions among the names of a monster's and of a skill's resource row.
constexpr std::size_t kBossKindName = 3;
constexpr std::size_t kSkillPlateName = 1;

void addEffects(CLayerCombat& screen, CAvtEnemy& enemy, std::uint32_t monsterId) {
    enemy.effects = CAvtEffect::createAvtEffect(monsterId, {}, FigureKind::Monster);
    enemy.effects->setPosition(g_EnemyCombatScreenPos, g_PlayerHurtScreenPos);
    enemy.effects->setZOrder(kEffectsZ);
    enemy.effects->setMonsterInfo(enemy.info);
    enemy.effects->push_in(screen);
}

void addChart(CLayerCombat& screen, CAvtEnemy& enemy, std::uint32_t monsterId) {
    if (CSixPoly* chart = addAt(screen, CSixPoly::create(monsterId), {.at = {240, 560}, .z = kChartZ})) {
        chart->setVisible(false);
        enemy.chart = chart;
    }
}

void addAura(CLayerCombat& screen, CAvtEnemy& boss, std::uint32_t monsterId) {
    constexpr std::array kAuras{"monsttype_1", "monsttype_5", "monsttype_4", "monsttype_2", "monsttype_3"};
    const zhanhunziyuaninfo* resource = getUnitResource(monsterId, FigureKind::Monster);
    if (!resource || resource->name(kBossKindName).empty()) return;

    // The kind is stored as text. Text that is no number gives 0, thus the first aura, while a
    // negative number becomes a huge index and fails the range check like any kind past the table.
    // The table is not in the order of the suffixes: kind 1 gives monsttype_5.
    const auto kind = static_cast<std::size_t>(std::atoi(resource->name(kBossKindName).c_str()));
    if (kind < kAuras.size()) boss.typeEffect = screen.initEffectbyName(kAuras[kind], g_EnemyCombatScreenPos, kAuraZ);
}

void addSkillNameBar(CLayerCombat& screen, CAvtEnemy& enemy) {
    const zhanhunziyuaninfo* skill = getSkillResource(enemy.skillId);
    if (!skill || skill->name(kSkillPlateName).empty()) return;

    Sprite* bar = addSprite(screen.layer(BattleLayer::Overlay), "skillname/battle_skill_namebar.png",
                            {.at = GetScreenPos(480, 85, 208, 32)});
    // A child of the bar, centred on its 208 by 32 points, so showing or hiding the bar takes the
    // plate along.
    addSprite(bar, "skillname/" + skill->name(kSkillPlateName) + ".png", {.at = {104, 16}});
    bar->setVisible(false);
    enemy.skillNameBar = bar;
}

}  // namespace

CAvtEnemy* addEnemyFigure(CLayerCombat& screen, std::uint32_t monsterId, bool isBoss) {
    CAvtEnemy& enemy = *screen.addAnim(CAvtEnemy::create(monsterId));
    enemy.playIdle();
    enemy.setVisible(false);
    enemy.setPosition(screen.state().isStaged() ? g_CGBossIdleScreenPos : g_BossIdleScreenPos);
    enemy.setZOrder(kFigureZ);

    // Without a table row the figure is still built and returned, only with no info set and no
    // life filled. Life is filled last, once info and rate are in place.
    if (const MonsterInfo* monster = GetMonsterInfoByid(monsterId)) {
        enemy.setEnemyInfo(monster);
        enemy.setEnemyBaseInfoRate(g_fEnemyEnhanceRate);
        enemy.fillLife();
    }
    addEffects(screen, enemy, monsterId);
    addChart(screen, enemy, monsterId);
    if (isBoss) addAura(screen, enemy, monsterId);
    addSkillNameBar(screen, enemy);
    return &enemy;
}

}  // namespace kavo
