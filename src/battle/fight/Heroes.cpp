/*
 * Builds the party from the opening battle's presets, the dispatched team or the player's own
 * units, and answers questions about it during the fight. It is kept in two forms: m_heroes lists
 * the filled slots without gaps, while m_party is indexed by slot. Heroes are added only while
 * building, so the pointers that inSlot and find return into the list stay valid afterwards. Parts
 * that read the list in their own build must be built later.
 */
#include "battle/fight/Heroes.h"

#include <algorithm>

#include "battle/display/Motions.h"
#include "battle/figures/CAvtEffect.h"
#include "battle/figures/CAvtEnemy.h"
#include "battle/figures/CAvtPlayer.h"
#include "battle/rules/HeroSheet.h"
#include "battle/story/OpeningBattle.h"
#include "core/data/CMyInfo.h"
#include "ui/layout/ScreenPos.h"
#include "ui/widgets/CAvtIcon.h"
#include "world/dispatch/DispatchState.h"

namespace kavo {
namespace {

// Effects lie one above their hero, so 13 goes with 14. Both must stay under 100, or HeroSkills
// would take a resting depth for a raised one.
constexpr int kHeroZ[kTeamSize]{13, 11, 15, 13};
constexpr int kOpeningLife = 100;

using Team = std::array<std::optional<ObjectUnitInfo>, kTeamSize>;

// The opening battle takes precedence over a dispatch, and a dispatch over the player's own team.
// A dispatched slot with uid 0 stays empty and is not filled from the player's units.
Team teamFor(const BattleState& state) {
    Team team;
    for (std::size_t slot = 0; slot < kTeamSize; ++slot) {
        if (state.m_bOpenCG) {
            team[slot] = OpeningBattle::presetHero(slot);
        } else if (g_bDispatchCombat && g_DispatchObjs[slot].unit.uid != 0) {
            team[slot] = g_DispatchObjs[slot].unit;
        }
    }
    if (state.m_bOpenCG || g_bDispatchCombat) return team;

    for (const ObjectUnitInfo& unit : g_pMyInfo->units) {
        // Team slots count from 1, so slot 1 goes to index 0. If two units claim one slot, the
        // later one stays.
        if (unit.inTeam()) team[unit.teamSlot - 1] = unit;
    }
    return team;
}

}  // namespace

void Heroes::build() {
    init_Player();
    // partyLife reads m_party, so the heroes must exist by now. In the opening battle a party
    // worth 250 starts with 350.
    const int life = partyLife(m_party) + (state().m_bOpenCG ? kOpeningLife : 0);
    state().life = {life, life};
    state().m_nPartyHPBase = life;
}

void Heroes::init_Player() {
    const Team team = teamFor(state());
    for (std::size_t slot = 0; slot < kTeamSize; ++slot) {
        if (team[slot]) addHero(static_cast<int>(slot), *team[slot]);
    }

    // Without a team, a figure that shows nothing leads.
    m_pLeader = m_heroes.empty() ? screen().addAnim(CAvtPlayer::create(0)) : m_heroes.front().figure;
    // Replaces the combat place that addHero gave the leader. The leader is the hero of the first
    // filled slot, which need not be slot 0.
    m_pLeader->setPosition(g_LeaderMoveScreenPos);
    showCompanions(false);
}

void Heroes::addHero(int slot, const ObjectUnitInfo& unit) {
    CAvtPlayer* figure = screen().addAnim(CAvtPlayer::create(unit.base.unitId));
    figure->setUnit(unit);
    figure->setPlayerInfoRate(g_fPlayerEnhanceRate);
    for (const std::uint32_t weapon : g_pMyInfo->GetWeaponListByUnitId(unit.uid)) figure->insertWeapon(weapon);
    figure->setPosition(g_PlayerCombatScreenPos[slot]);
    figure->setZOrder(kHeroZ[slot]);
    figure->playIdle();

    // The figure holds the effect set; the Hero entry below only borrows the pointer.
    figure->effects = CAvtEffect::create(unit);
    figure->effects->push_in(screen());
    figure->effects->setPosition(slot, g_PlayerCombatScreenPos, g_EnemyCombatScreenPos);
    figure->effects->setZOrder(kHeroZ[slot] + 1);

    CAvtPlayer* resultFigure = screen().addAnim(CAvtPlayer::create(unit.base.unitId));
    resultFigure->setPosition(g_PlayerResultScreenPos[slot]);
    resultFigure->setZOrder(static_cast<int>(BattleLayer::Statistics));
    resultFigure->playIdle();
    resultFigure->setVisible(false);

    Ref<Node> icon = CAvtIcon::create(&unit);
    // A plain node stands in for a missing icon, so that touching, scaling and fading need no null
    // check.
    if (!icon) icon = Node::create();
    layer(BattleLayer::Hud).addChild(icon)->setPosition(GetScreenPos(heroIconBox(slot)));

    m_party[slot] = figure;
    m_heroes.push_back({slot, figure, figure->effects.get(), resultFigure, icon.get()});
}

const Hero* Heroes::inSlot(int slot) const {
    const auto found = std::ranges::find(m_heroes, slot, &Hero::slot);
    return found == m_heroes.end() ? nullptr : &*found;
}

// Compares addresses with the fighting figures alone, so a result figure finds nothing.
const Hero* Heroes::find(const CAnim& figure) const {
    const auto found = std::ranges::find_if(m_heroes, [&](const Hero& hero) { return hero.figure == &figure; });
    return found == m_heroes.end() ? nullptr : &*found;
}

std::vector<CAvatar*> Heroes::asTargets() const {
    std::vector<CAvatar*> targets;
    for (const Hero& hero : m_heroes) targets.push_back(hero.figure);
    return targets;
}

// True for an empty party as well.
bool Heroes::check_AllPlayerIdle() const {
    return std::ranges::all_of(m_heroes, [](const Hero& hero) { return hero.figure->isIdle(); });
}

bool Heroes::check_AllIdle() const {
    const CAvtEnemy* enemy = screen().m_pCurEnemy;
    // A missing enemy counts as resting.
    return (!enemy || enemy->isIdle()) && check_AllPlayerIdle();
}

void Heroes::showCompanions(bool shown) {
    for (const Hero& hero : m_heroes) {
        if (hero.figure != m_pLeader) hero.figure->setVisible(shown);
    }
}

void Heroes::playIdle() {
    for (const Hero& hero : m_heroes) hero.figure->playIdle();
}

void Heroes::playLose() {
    for (const Hero& hero : m_heroes) hero.figure->playLose();
}

void Heroes::makeReady() {
    for (const Hero& hero : m_heroes) {
        hero.figure->setReadyLevel(1);
        hero.effects->playReadyEffect();
        hero.effects->playAttackReadyEffect();
    }
}

void Heroes::fadeOutIcons() {
    for (const Hero& hero : m_heroes) fadeOutWithChildren(*hero.icon);
}

void Heroes::onAnimEvent(CAnim& anim, std::string_view type, std::string_view movement) {
    if (!CAnim::isComplete(type)) return;
    // Each effect set is offered the event, because the animation that ended may belong to an
    // effect, which find does not know.
    for (const Hero& hero : m_heroes) hero.effects->callback_anim(&anim, type, movement);

    const Hero* hero = find(anim);
    if (hero && hero->figure->isReadyComplete(type, movement, 0)) {
        // Starts the wind-up again at the level the hero has by now, so the pose is held until
        // something else is played.
        hero->figure->playReady(static_cast<int>(hero->figure->readyLevel));
    }
}

}  // namespace kavo
