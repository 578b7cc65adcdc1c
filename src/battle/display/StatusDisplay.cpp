/*
 * Turns what the rules report into pictures. For each side, build makes mark icons whose
 * visibility doubles as the record of the marks in force; show_combatBuff updates it before
 * passing the state on to the figures. The heroes' arrows keep no such record: refreshPlayerStatus
 * asks g_pSkillSystem anew for each slot. Shield and enemy round calls go on to the components
 * that own them, and the blow countdown is written to the shared state. The marks and arrows need
 * the nodes that build makes, so it must run first.
 */
#include "battle/display/StatusDisplay.h"

#include "actions/Actions.h"
#include "battle/display/Motions.h"
#include "battle/display/ShieldDisplay.h"
#include "battle/fight/EnemyCountdown.h"
#include "battle/fight/Heroes.h"
#include "battle/figures/CAvtEffect.h"
#include "battle/figures/CAvtEnemy.h"
#include "battle/figures/CAvtPlayer.h"
#include "battle/figures/StatusTint.h"
#include "battle/rules/CSkillSystem.h"
#include "render/Sprite.h"

namespace kavo {
namespace {

struct Arrow {
    Attribute attribute;
    std::string_view raised;
    std::string_view lowered;
};

// In the order in which they are stacked, after the immunity.
constexpr std::string_view kImmunityPicture = "combat/main_jimian.png";
constexpr Arrow kArrows[]{
    {kAttack, "combat/main_wugong.png", "combat/main_wugong_2.png"},
    {kMagicAttack, "combat/main_mogong.png", "combat/main_mogong_2.png"},
    {kDefence, "combat/main_wufang.png", "combat/main_wufang_2.png"},
    {kMagicDefence, "combat/main_mofang.png", "combat/main_mofang_2.png"},
    {kRecovery, "combat/main_huifu.png", "combat/main_huifu_2.png"},
    {kHp, "combat/main_shengming.png", "combat/main_shengming_2.png"},
};

// Lists the pictures for one slot without gaps. A slot with immunity, raised attack and lowered
// defence gives kImmunityPicture, main_wugong and main_wufang_2, in that order; a trend of zero
// adds nothing.
std::vector<std::string_view> arrowsOf(int slot) {
    std::vector<std::string_view> pictures;
    if (g_pSkillSystem->IsSlotBKBAttackUp(slot)) pictures.push_back(kImmunityPicture);
    for (const Arrow& arrow : kArrows) {
        const int trend = g_pSkillSystem->slotTrend(slot, arrow.attribute);
        if (trend != 0) pictures.push_back(trend > 0 ? arrow.raised : arrow.lowered);
    }
    return pictures;
}

}  // namespace

void StatusDisplay::build() {
    init_CombatBuff();

    // There is one column per slot, so kTeamSize must not exceed the number of entries.
    constexpr int kColumns[]{146, 240, 337, 432};
    for (std::size_t slot = 0; slot < kTeamSize; ++slot) {
        // The six icons of a slot go from y 487 to 397 in steps of 18.
        int y = 487;
        for (Sprite*& icon : m_pHeroStatusIcon[slot]) {
            // The picture is only a placeholder; refreshPlayerStatus sets the right one before it
            // shows the icon.
            icon = addHidden(layer(BattleLayer::Previews), kImmunityPicture, {kColumns[slot], y, 47, 17});
            y -= 18;
        }
    }
}

void StatusDisplay::init_CombatBuff() {
    m_pStatusIconNode = layer(BattleLayer::StatusIcons).addChild(Node::create());
    m_pStatusIconNode->setVisible(false);
    for (const Side side : {Side::Party, Side::Enemy}) {
        const auto addIcon = [&](std::string_view picture, int y) {
            return addHidden(*m_pStatusIconNode, picture, {side == Side::Party ? 1 : 425, y, 54, 40});
        };
        // The order must match the values of StatusMark, which iconOf uses as the index.
        m_pStatusIcon[static_cast<std::size_t>(side)] = {addIcon("empty.png", 135),
                                                         addIcon("combat/battle_mode_fire.png", 171),
                                                         addIcon("combat/battle_mode_poison.png", 206)};
    }
    // Started once and not stopped by this class: the icon stretches by a tenth in height, then
    // snaps back.
    iconOf(Side::Enemy, StatusMark::Poison)
        ->runAction(act::repeatForever(act::sequence({act::scaleTo(0.1f, 1, 1.1f), act::scaleTo(0.01f, 1)})));
}

// A mark whose value lies past the three icons gives null; show_combatBuff then leaves the icons
// alone but still marks the figures.
Sprite* StatusDisplay::iconOf(Side side, StatusMark mark) const {
    const auto& icons = m_pStatusIcon[static_cast<std::size_t>(side)];
    const auto index = static_cast<std::size_t>(mark);
    return index < icons.size() ? icons[index] : nullptr;
}

void StatusDisplay::showMarks(bool shown) {
    // The icons are hidden through their parent and not switched one by one, so the marks that
    // were on come back with it.
    m_pStatusIconNode->setVisible(shown);
    for (const Hero& hero : part<Heroes>().all()) {
        if (shown) {
            hero.effects->reshowAllCombatBuffEffect();
        } else {
            hero.effects->hideAllCombatBuffEffect();
        }
    }
}

// The icon must change before the figures do, since markFigure reads the icons to learn what is in
// force. When poison ends while a burn goes on, the poison icon is already off, and showStatus
// gets burning true and poisoned false. A party mark goes to every hero, an enemy mark only to the
// fought enemy, if there is one.
void StatusDisplay::show_combatBuff(Side side, StatusMark mark, bool shown) {
    if (Sprite* icon = iconOf(side, mark)) icon->setVisible(shown);

    if (side == Side::Party) {
        for (const Hero& hero : part<Heroes>().all()) markFigure(*hero.figure, side, mark, shown);
    } else if (CAvtEnemy* enemy = screen().m_pCurEnemy) {
        markFigure(*enemy, side, mark, shown);
    }
}

// Passes the side's burn and poison state along with the mark that changed. Both of these marks
// must have an icon, as the result of iconOf is used directly here.
void StatusDisplay::markFigure(CAvatar& figure, Side side, StatusMark mark, bool shown) {
    showStatus(figure, mark, shown,
               {.burning = iconOf(side, StatusMark::Burn)->isVisible(),
                .poisoned = iconOf(side, StatusMark::Poison)->isVisible()});
}

void StatusDisplay::refreshPlayerStatus() {
    for (const Hero& hero : part<Heroes>().all()) {
        const std::vector<std::string_view> pictures = arrowsOf(hero.slot);
        const auto& icons = m_pHeroStatusIcon[hero.slot];
        for (std::size_t i = 0; i < icons.size(); ++i) {
            // The size test comes first, so the list is never read past its end. An icon without
            // an entry, or one for which setPicture returns false, is hidden.
            icons[i]->setVisible(i < pictures.size() && icons[i]->setPicture(pictures[i]));
        }
    }
}

void StatusDisplay::ResetEnemyRound() {
    part<EnemyCountdown>().ResetEnemyRound();
}

void StatusDisplay::RefreshShield(const CDivineShield& shield) {
    part<ShieldDisplay>().RefreshShield(shield);
}

void StatusDisplay::PlayShieldDefendEft() {
    part<ShieldDisplay>().PlayShieldDefendEft();
}

void StatusDisplay::PlayShieldBrokenEft() {
    part<ShieldDisplay>().PlayShieldBrokenEft();
}

void StatusDisplay::PlayIconBrokenEft(int index) {
    part<ShieldDisplay>().PlayIconBrokenEft(index);
}

void StatusDisplay::setBlowCountdown(int attacksLeft, int slot) {
    state().m_nBlowCountdown = attacksLeft;
    state().m_nBlowSlot = slot;
}

}  // namespace kavo
