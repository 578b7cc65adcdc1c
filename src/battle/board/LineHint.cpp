/*
 * Asks CalcMaxHurtbyAtk for a line, then marks its slots with looping effects and blinks the links
 * between them. The links run on their own actions, while the slot effects loop until a timer node
 * ends them. A new hint first clears the one before it, and hiding the hint goes through the same
 * end callback as the timer.
 */
#include "battle/board/LineHint.h"

#include "actions/Actions.h"
#include "armature/CEffect.h"
#include "battle/board/CardBoard.h"
#include "battle/board/LineAdvice.h"
#include "battle/board/rules/BestLine.h"
#include "battle/fight/EnemyCountdown.h"
#include "battle/fight/Heroes.h"
#include "battle/figures/CAvtEnemy.h"
#include "battle/rules/CSkillSystem.h"
#include "render/Sprite.h"

namespace kavo {
namespace {

constexpr int kBlinks = 5;
constexpr float kBlinkPhase = 0.25f;  // a blink is three of these: in, out and a pause

bool mapHasHints() {
    return g_nCombatMapID != kFirstTutorialMap && g_nCombatMapID != kSecondTutorialMap &&
           g_nCombatMapID < g_nOptimalCardTipMapID;
}

}  // namespace

void LineHint::build() {
    Node& hints = layer(BattleLayer::Hints);
    constexpr Rect kFirstCell{49, 606, 149, 140};
    constexpr float kCellStep = 118;
    m_pCardLineTip = {addLinkMarkers(hints, g_CardLinePreviewFileName, kFirstCell, kCellStep),
                      addLinkMarkers(hints, g_CardLinePreviewFileName2, kFirstCell, kCellStep)};
    m_pCardTipEffect = part<CardBoard>().addSlotEffects("kapaixuanzhuan_eft", BattleLayer::Hints);
    m_pCardTipTimer = hints.addChild(Node::create());
}

void LineHint::refresh_combatCardLineTip() {
    if (!mapHasHints()) return;
    // Slots and links of an earlier suggestion would otherwise stay lit beside the new ones.
    show_combatCardLineTip(false);

    int previous = kNoSlot;
    for (const int slot : CalcMaxHurtbyAtk(screen(), isPartyInDanger())) {
        m_pCardTipEffect[slot]->showLooping();
        // Hands over the slot before and remembers this one: slots 0, 1, 5 give the pairs
        // (kNoSlot, 0), (0, 1) and (1, 5).
        blinkLink(std::exchange(previous, slot), slot);
    }
    // A timer left from an earlier hint would cut this one short.
    m_pCardTipTimer->stopAllActions();
    // 5 blinks of 3 phases of 0.25 s make 3.75 s, so the slot effects end together with the links.
    m_pCardTipTimer->runAction(act::after(kBlinks * 3 * kBlinkPhase, [this] { callback_combatCardLineTipEnd(); }));
}

// The enemy acts after the next line, and its blow would take the party down to the alarm level.
bool LineHint::isPartyInDanger() const {
    const CAvtEnemy* enemy = screen().m_pCurEnemy;
    if (!enemy || part<EnemyCountdown>().linesLeft() > 1) return false;
    return NeedAddHP(state().life, g_pSkillSystem->GetDamage(enemy, part<Heroes>().party(), true).total());
}

void LineHint::blinkLink(int from, int to) {
    const int link = gettip2(from, to);
    if (link == kNoLink) return;
    // The quotient picks the set for the direction and the remainder the marker within it.
    Sprite& marker = *m_pCardLineTip[link / kBackwardLink][link % kBackwardLink];
    marker.setVisible(true);
    marker.setOpacity(0);
    // Two blink sequences on one marker would fight over its opacity.
    marker.stopAllActions();
    marker.runAction(act::repeat(
        act::sequence({act::fadeTo(kBlinkPhase, 255), act::fadeTo(kBlinkPhase, 0), act::delay(kBlinkPhase)}), kBlinks));
}

void LineHint::show_combatCardLineTip(bool on) {
    for (const LinkMarkers& markers : m_pCardLineTip) {
        for (Sprite* marker : markers) marker->setVisible(on);
    }
    if (!on) callback_combatCardLineTipEnd();
}

void LineHint::callback_combatCardLineTipEnd() {
    for (CEffect* mark : m_pCardTipEffect) mark->setVisible(false);
}

}  // namespace kavo
