/*
 * Keeps the life bars of the party and the current enemy in step with their life. Each bar has a
 * front and a back picture, scaled by the fraction of life left. A preview moves the front alone,
 * and a real change also settles the back, which therefore remembers the last real value. Party
 * life is stored here when a change is applied; enemy life is lowered only by the damage method,
 * and the other enemy methods just draw it.
 */
#include "battle/display/LifeBars.h"

#include <algorithm>

#include "actions/Actions.h"
#include "armature/CEffect.h"
#include "battle/CCShake.h"
#include "battle/display/DamageNumbers.h"
#include "battle/display/Motions.h"
#include "battle/figures/CAvtEnemy.h"
#include "battle/rules/CSkillSystem.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/widgets/CNumber.h"

namespace kavo {
namespace {

// A bar is scaled about its centre, so only the right half of its picture is painted.
constexpr Point kPartyBar = GetScreenPos(-369, 529, 840, 12);
constexpr Point kPartyFrame = GetScreenPos(0, 521, 480, 32);
// The centre lies at 219 + 190 / 2 = 314, so the painted half runs from 314 to 409, inside the
// frame.
constexpr Point kEnemyBar = GetScreenPos(219, 398, 190, 8);
constexpr Point kEnemyFrame = GetScreenPos(312, 393, 101, 18);

// No life or no maximum gives 0, which also avoids a division by zero. Life above the maximum is
// not capped here and gives more than 1.
float fractionOf(int life, int maximum) {
    return maximum < 1 || life < 1 ? 0 : static_cast<float>(life) / static_cast<float>(maximum);
}

Point markerPosition(float fraction) {
    // The left edge of the marker's box runs from 310 when empty to 403 when full; at half life it
    // is 356.5.
    return GetScreenPos(310 + 93 * fraction, 413, 58, 13);
}

}  // namespace

void LifeBars::build() {
    init_playerLifeBar();
    init_enemyLifeBar();
}

void LifeBars::init_playerLifeBar() {
    Node* bar = &layer(BattleLayer::PartyLife);
    addSprite(bar, "combat/battle_hp.png", {.at = kPartyFrame});
    m_pPartyLifeBack = addSprite(bar, "combat/battle_hp_cm3.png", {.at = kPartyBar});
    m_pPartyLifeFront = addSprite(bar, "combat/battle_hp_cm2.png", {.at = kPartyBar});
    addSprite(bar, "combat/battle_hp2.png", {.at = kPartyFrame});
    m_pPartyLifeNumber = addAt(bar, CNumber::create(CNumber::Style::WhitePair), {.at = GetScreenPos(472, 528, 1, 15)});
    // The party's life must be in the state before building, since it is read here.
    m_pPartyLifeNumber->setNumber(state().life.hp, state().life.maxHp);
    m_pPartyLifeGlow = addGlowingEffect(screen(), "jiaxue_xuetiao_eft", kPartyBar, 33);
}

void LifeBars::init_enemyLifeBar() {
    // A node of its own lets the whole bar be hidden and shaken as one.
    m_pEnemyLifeBar = layer(BattleLayer::Overlay).addChild(Node::create());
    addSprite(m_pEnemyLifeBar, "combat/battle_monsterhp.png", {.at = kEnemyFrame});
    m_pEnemyLifeBack = addSprite(m_pEnemyLifeBar, "combat/battle_monsterhp2_cm2.png", {.at = kEnemyBar});
    m_pEnemyLifeFront = addSprite(m_pEnemyLifeBar, "combat/battle_monsterhp_cm2.png", {.at = kEnemyBar});
    addSprite(m_pEnemyLifeBar, "combat/battle_monsterhp2.png", {.at = kEnemyFrame});
    m_pEnemyLifeMarker = addSprite(m_pEnemyLifeBar, "combat/battle_preview.png", {.at = markerPosition(1)});
    show_enemyLifeBar(false);
}

bool LifeBars::refresh_playerLifeBar(int change, bool preview) {
    PartyLife& life = state().life;
    // With 300 of 1000 life, a change of 900 gives 1000 and one of -500 gives 0.
    const int value = std::max(std::min(bounded(Amount{life.hp} + change), life.maxHp), 0);
    const float fraction = fractionOf(value, life.maxHp);
    // The second test catches a rise without a positive change, such as when an earlier preview
    // had shortened the front.
    const bool rises = change > 0 || fraction > m_pPartyLifeFront->getScaleX();

    m_pPartyLifeNumber->setNumber(value, life.maxHp);
    if (preview) {
        m_pPartyLifeFront->setScaleX(fraction);
    } else {
        life.hp = value;
        // The front moves at once, while the back waits 0.3 seconds and then follows slowly, so a
        // loss stays visible for a moment.
        m_pPartyLifeFront->runAction(act::scaleTo(0.1f, fraction, 1));
        m_pPartyLifeBack->runAction(act::sequence({act::delay(0.3f), act::scaleTo(0.5f, fraction, 1)}));
        if (rises) m_pPartyLifeGlow->showOnce();
    }
    // This reports the stored life, so a preview that reaches 0 does not count as defeat.
    return life.hp <= 0;
}

void LifeBars::followSkill(int before) {
    if (!g_pSkillSystem->IsTeamHpMaxHpChanged()) return;
    // The skill has already changed the life. It is put back and the difference applied again, so
    // that the bar animates: from 500 to 800, the life returns to 500 and gains 300.
    const int after = std::exchange(state().life.hp, before);
    refresh_playerLifeBar(after - before, false);
}

float LifeBars::partyBarY() const {
    return kPartyBar.y;
}

void LifeBars::show_enemyLifeBar(bool shown) {
    m_pEnemyLifeBar->setVisible(shown);
}

void LifeBars::refresh_enemyLifeBar_Damage(int damage) {
    CAvtEnemy* enemy = screen().m_pCurEnemy;
    if (!enemy) return;
    // Life stops at 0, so 500 less 700 leaves 0. Without a current enemy nothing happens.
    enemy->hp = std::max(enemy->hp - damage, 0);
    refresh_enemyLifeBar(enemy->hp, false);
}

void LifeBars::refresh_enemyLifeBar_Normal() {
    if (const CAvtEnemy* enemy = screen().m_pCurEnemy) refresh_enemyLifeBar(enemy->hp, false);
}

void LifeBars::refresh_enemyLifeBar_Preview(LineTypes line) {
    const int damage = part<Damage>().calcDamage(line, true);
    part<DamageNumbers>().showDamageTotal(damage);
    // The enemy's life is not touched. The difference may be negative, which `fractionOf` turns
    // into an empty bar.
    if (const CAvtEnemy* enemy = screen().m_pCurEnemy) refresh_enemyLifeBar(enemy->hp - damage, true);
}

void LifeBars::refresh_enemyLifeBar(int life, bool preview) {
    // The current enemy must exist here; each caller checks it first.
    const float fraction = fractionOf(life, screen().m_pCurEnemy->maxHp);
    // An emptied bar has hidden both pictures, so they return as soon as there is life to show.
    if (fraction > 0) {
        m_pEnemyLifeBack->setVisible(true);
        m_pEnemyLifeFront->setVisible(true);
    }

    // The back is compared because previews leave it alone. If it stands at 0.8 and a preview put
    // the front at 0.5, a real value of 0.5 still drains; a real rise is set without animation.
    if (!preview && (fraction <= 0 || fraction < m_pEnemyLifeBack->getScaleX())) {
        drainEnemyBar(fraction);
        return;
    }
    if (!preview) m_pEnemyLifeBack->setScaleX(fraction);
    m_pEnemyLifeFront->setVisible(fraction > 0);
    m_pEnemyLifeFront->setScaleX(fraction);
    m_pEnemyLifeMarker->setPosition(markerPosition(fraction));
}

void LifeBars::drainEnemyBar(float fraction) {
    const bool emptied = fraction <= 0;
    for (Node* node : std::initializer_list<Node*>{m_pEnemyLifeFront, m_pEnemyLifeMarker, m_pEnemyLifeBar}) {
        node->stopAllActions();
    }
    // The back jumps at once, so the next refresh compares with this value even while the front is
    // still shrinking.
    m_pEnemyLifeBack->setScaleX(fraction);
    m_pEnemyLifeFront->runAction(act::scaleTo(0.05f, fraction, 1));
    m_pEnemyLifeMarker->runAction(
        act::sequence({act::moveTo(0.05f, markerPosition(fraction)),
                       emptied ? act::call([this] { callback_enemyLifeBarRefreshEnd(); }) : nullptr}));

    // A shake that was stopped midway leaves the bar off its place, so it goes back to the origin
    // before the next one. The closing move of no duration does the same after the shake.
    m_pEnemyLifeBar->setPosition({});
    m_pEnemyLifeBar->runAction(act::sequence(
        {emptied ? CCShake::create(0.25f, 2, 0.05f) : CCShake::create(0.5f, 10, 0.05f), act::moveTo(0, {})}));
}

void LifeBars::callback_enemyLifeBarRefreshEnd() {
    // Runs once the marker has reached the empty end, so the drain is seen before the pictures
    // vanish.
    m_pEnemyLifeBack->setVisible(false);
    m_pEnemyLifeFront->setVisible(false);
    m_pEnemyLifeMarker->setPosition(markerPosition(0));
}

}  // namespace kavo
