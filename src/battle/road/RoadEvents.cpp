/*
 * Settles what the party meets on a cell and at the end of a walk, and carries the battle between
 * road view and fight view. Things met in passing are dealt with at once and the walk is told to
 * go on. An enemy, a chest opened in view or an ambush first goes through move2combat, whose
 * callback runs once the leader's slide is over. Loot from a lidded chest waits for an armature
 * event in onAnimEvent. The way back is combat2move, which sets the step to Walking before it
 * resumes the walk, because the handlers here act in that step.
 */
#include "battle/road/RoadEvents.h"

#include "actions/Actions.h"
#include "armature/CEffect.h"
#include "audio/Audio.h"
#include "battle/BattleLayout.h"
#include "battle/display/Gauges.h"
#include "battle/display/ShieldDisplay.h"
#include "battle/fight/Heroes.h"
#include "battle/fight/Turns.h"
#include "battle/figures/CAvtAction.h"
#include "battle/figures/CAvtBuff.h"
#include "battle/figures/CAvtEnemy.h"
#include "battle/figures/CAvtItem.h"
#include "battle/figures/CAvtPlayer.h"
#include "battle/outcome/OptionsPanel.h"
#include "battle/outcome/Outcome.h"
#include "battle/road/LootDisplay.h"
#include "battle/road/Pickups.h"
#include "battle/road/RoadHud.h"
#include "battle/road/RoadObjects.h"
#include "battle/road/RoadView.h"
#include "battle/road/RoadWalk.h"
#include "battle/rules/Amount.h"
#include "battle/story/BossTalk.h"
#include "battle/story/BossWarning.h"
#include "battle/story/Speech.h"
#include "battle/worldboss/WorldBoss.h"
#include "core/SoundSwitches.h"
#include "ui/auto_play_audio.h"

namespace kavo {
namespace {

constexpr int kChestEffectZ = 21;
// A chest of any other kind is taken in passing.
constexpr std::uint32_t kChestOpenedInFightView = 1;
constexpr int kWalksToBoss = 2;
constexpr std::string_view kTreasureSound = "music/run_buff.mp3";

unsigned g_bossmusicidx = 0;

// Alternates two tunes: count 0 gives the first, 1 the second, 2 the first again. The count
// outlives a battle and moves on even while music is switched off.
void startBossMusic() {
    const char* tune = g_bossmusicidx++ % 2 == 0 ? "music/bat_boss_bgm_b.mp3" : "music/boss_new_1.mp3";
    audio::stopMusic();
    if (g_BGMSwitch) audio::playMusic(tune, true);
}

std::uint32_t monsterIdOf(const CAvtEnemy& enemy) {
    return enemy.info ? enemy.info->id : 0;
}

// The grid keeps its entry for the cell. This flag is what makes later lookups pass over the
// figure and placeAll leave it hidden.
void take(RoadFigure& figure) {
    figure.taken = true;
    figure.setVisible(false);
}

}  // namespace

void RoadEvents::build() {
    for (CEffect*& effect : m_pChestEffect) {
        effect = screen().initEffectbyName("goldbox_eft", g_EnemyCombatScreenPos, kChestEffectZ);
        effect->setAlphaBlend();
    }
}

// The grid names the kind of content, then the lookup finds the figure. A figure already taken
// gives null, so the cell counts as empty. A branch that returns has handed on the duty to resume
// the walk; one that breaks falls through to goOn, as a buff does.
void RoadEvents::enterCell(RoadCell cell) {
    RoadObjects& objects = part<RoadObjects>();
    const bool isWalking = state().m_nCombatStep == CombatStep::Walking;
    switch (isWalking ? objects.grid().at(cell) : CellContent::Nothing) {
        case CellContent::Enemy:
            if (objects.enemyAt(cell)) return screen().callback_playerCatchEnemy();
            break;
        case CellContent::Chest:
            if (CAvtItem* chest = objects.chestAt(cell)) return callback_playerCatchItem(*chest);
            break;
        case CellContent::Buff:
            if (CAvtBuff* buff = objects.buffAt(cell)) callback_playerCatchBuff(screen(), *buff);
            break;
        case CellContent::TriggerTile:
            if (CAvtAction* tile = objects.triggerTileAt(cell)) return callback_playerCatchAction(*tile);
            break;
        case CellContent::Nothing: break;
    }
    part<RoadWalk>().goOn();
}

void RoadEvents::callback_playerMoveEnd() {
    if (state().m_nCombatStep == CombatStep::Walking) {
        part<RoadWalk>().finish();
        CAvtEnemy* boss = part<RoadObjects>().currentBoss();
        if (boss && !boss->taken && state().m_nPartyCol >= state().m_nRoadLength) {
            approachBoss(*boss);
        } else if (!std::exchange(m_bOpeningWalkDone, true)) {
            // Runs once: exchange returns the old false at the first end of a walk and true from
            // then on, when the party waits for a card instead.
            screen().trigger_playerMove(kMoveThreeForward, true);
        } else {
            awaitMoveCard();
        }
        if (hasWon()) return part<Outcome>().send_playerResult();
    }
    part<RoadView>().refreshMarks();
}

// Called at the end of a walk at or beyond the road's end. With the count at 0 it starts a walk
// and gives the warning, at 1 it starts another walk, and at 2 it ends the warning and brings on
// the boss.
void RoadEvents::approachBoss(CAvtEnemy& boss) {
    if (m_nBossWalk == kWalksToBoss) {
        part<BossWarning>().trigger_bossTips(false);
        boss.setVisible(true);
        if (boss.shield) part<ShieldDisplay>().showIcons();
        screen().callback_playerCatchBoss();
        return;
    }
    screen().trigger_playerMove(kMoveThreeForward, true);
    if (m_nBossWalk++ == 0) {
        part<Speech>().updateSpeak(SpeechKind::BossNear, monsterIdOf(boss));
        part<BossWarning>().trigger_bossTips(true);
        playSound("music/alarm.mp3");
    }
}

void RoadEvents::awaitMoveCard() {
    // Against the world boss the party may be lying beaten.
    if (!state().m_bWorldBoss) part<Heroes>().leader().playIdle();
    if (state().m_nAP <= 0) part<OptionsPanel>().trigger_deadUIShow(DeathReason::ActionPoints);
    screen().change_combatStep(CombatStep::Road);
}

// Asks for the last boss, not the current one, so beating an earlier boss does not win. A battle
// without bosses is never won here.
bool RoadEvents::hasWon() const {
    const CAvtEnemy* boss = part<RoadObjects>().lastBoss();
    return boss && boss->taken && state().life.hp > 0 && !state().m_bPartyDead;
}

// Gets no enemy passed in, so it looks again on the party's cell, and does nothing outside a walk
// or if that enemy is taken.
void RoadEvents::callback_playerCatchEnemy() {
    CAvtEnemy* enemy = part<RoadObjects>().enemyAt(part<RoadWalk>().partyCell());
    if (state().m_nCombatStep != CombatStep::Walking || !enemy) return;
    part<Speech>().updateSpeak(SpeechKind::EnemyMet, monsterIdOf(*enemy));
    meetEnemy(*enemy);
}

void RoadEvents::callback_playerCatchBoss() {
    CAvtEnemy* boss = part<RoadObjects>().currentBoss();
    if (state().m_nCombatStep != CombatStep::Walking || !boss) return;
    meetEnemy(*boss);
    startBossMusic();
    part<RoadHud>().showRatingPanel();
    part<BossTalk>().trigger_bossTalk();
}

void RoadEvents::callback_playerCatchItem(CAvtItem& chest) {
    // The callback holds a reference, so the chest must live until the slide has ended.
    if (chest.kind == kChestOpenedInFightView) return examine(chest, [this, &chest] { openChest(chest); });

    take(chest);
    const int amount = bounded(chest.loot.value);
    if (chest.loot.kind == LootKind::Gold && amount != 0) part<LootDisplay>().callback_playerGetMoney(amount, true);
    if (chest.loot.kind == LootKind::ActionPoints) part<Gauges>().addActionPoints(amount);
    part<RoadWalk>().goOn();
}

void RoadEvents::callback_playerCatchAction(CAvtAction& tile) {
    if (tile.info.kind == TileKind::Ambush) return examine(tile, [this, &tile] { springAmbush(tile); });
    if (tile.info.kind == TileKind::Treasure) {
        return examine(tile, [this, &tile] {
            screen().change_combatStep(CombatStep::Loot);
            // A treasure tile sounds as its lid shuts, and once more with its loot.
            playSound(kTreasureSound);
            giveTreasure(tile, 0, tile.info.loot);
        });
    }

    // From here on the tile is used in passing, so it is taken before its effect and cannot be set
    // off twice.
    take(tile);
    RoadWalk& walk = part<RoadWalk>();
    switch (tile.info.kind) {
        case TileKind::Trap:
        case TileKind::MagicTrap:
            springTrap(screen(), tile);
            // A survived trap leaves the switch and the walk goes on. At zero life the walk is cut
            // short instead, so goOn must not be reached.
            if (state().life.hp > 0) break;
            part<OptionsPanel>().trigger_deadUIShow(DeathReason::Life);
            return walk.cutShort();
        case TileKind::Heal: healParty(screen(), tile.info.value); break;
        case TileKind::Pause: tile.playTriggerEffect(); return walk.goOnAfter(static_cast<float>(tile.info.value));
        default: break;
    }
    walk.goOn();
}

void RoadEvents::meetEnemy(CAvtEnemy& enemy) {
    // Set before the change of view, as the fight begins from the callback and works on this
    // enemy.
    screen().m_pCurEnemy = &enemy;
    move2combat(enemy, [this] { part<Turns>().beginFight(); });
    // Must follow move2combat, which stops the figure's actions and would stop this slide too. It
    // lasts as long as the leader's, so both arrive together.
    enemy.runAction(act::moveTo(RoadView::kViewChangeSeconds, g_EnemyCombatScreenPos));
    if (enemy.HasShield()) part<ShieldDisplay>().playIdle();
}

void RoadEvents::examine(RoadFigure& object, std::function<void()> onArrival) {
    part<Speech>().updateSpeak(SpeechKind::Discovery, 0);
    move2combat(object, std::move(onArrival));
    // Also has to come after move2combat. The growth takes a further tenth of a second, so
    // onArrival does not wait for it.
    object.runAction(
        act::sequence({act::moveTo(RoadView::kViewChangeSeconds, g_EnemyCombatScreenPos), act::scaleTo(0.1f, 1.5f)}));
}

void RoadEvents::move2combat(RoadFigure& met, std::function<void()> onArrival) {
    m_bFightView = true;
    part<WorldBoss>().hideWalkers();
    part<RoadView>().move2combat_BGSkin();
    part<RoadObjects>().hideAll();
    met.stopAllAction();
    // hideAll has just hidden this figure along with the others, so it is shown again afterwards.
    met.setVisible(true);
    met.playIdle();
    moveLeader(g_LeaderCombatScreenPos, [this, onArrival = std::move(onArrival)] {
        part<Heroes>().showCompanions(true);
        onArrival();
    });
}

void RoadEvents::moveLeader(Point target, std::function<void()> onArrival) {
    CAvtPlayer& leader = part<Heroes>().leader();
    leader.runAction(act::moveTo(RoadView::kViewChangeSeconds, target));
    leader.playIdle();
    // Not part of the leader's action, which a figure without an armature would never run.
    layer(BattleLayer::Road).runAction(act::after(RoadView::kViewChangeSeconds, std::move(onArrival)));
}

void RoadEvents::combat2move() {
    m_bFightView = false;
    part<RoadView>().combat2move_BGSkin();
    part<Heroes>().showCompanions(false);
    moveLeader(g_LeaderMoveScreenPos, [this] { callback_combat2movePlayerAnimTransEnd(); });
}

void RoadEvents::callback_combat2movePlayerAnimTransEnd() {
    part<Turns>().showFightDisplays(false);
    RoadWalk& walk = part<RoadWalk>();
    // The figures were hidden for the fight. With no step left to walk, they are put back on their
    // cells here.
    if (!walk.hasStepsLeft()) part<RoadObjects>().placeAll();
    // Has to precede goOn: enterCell treats a cell as empty, and callback_playerMoveEnd skips the
    // end of the walk, in any other step.
    screen().change_combatStep(CombatStep::Walking);
    walk.goOn();
}

void RoadEvents::springAmbush(CAvtAction& tile) {
    take(tile);
    CAvtEnemy* enemy = screen().m_pCurEnemy = tile.enemy.get();
    // The view has already changed when this runs, so the enemy appears in its place without a
    // slide.
    enemy->setPosition(g_EnemyCombatScreenPos);
    enemy->setVisible(true);
    part<Turns>().beginFight();
}

void RoadEvents::openChest(CAvtItem& chest) {
    chest.playOpen();
    playSound("music/boxopen.mp3");
    screen().change_combatStep(CombatStep::Loot);
    // The battle waits for the lid, and a chest without one would keep it waiting for ever.
    if (!chest.hasMovement("open")) giveTreasure(chest, chest.visualKind, chest.loot);
}

void RoadEvents::giveTreasure(RoadFigure& holder, std::size_t visualKind, lootinfo loot) {
    // Marked now, because loot without a picture sends the party on before the lid is shut.
    holder.taken = true;
    holder.playClose();
    // A kind without an effect of its own, such as 3 with three effects, still gives its loot.
    if (visualKind < m_pChestEffect.size()) m_pChestEffect[visualKind]->showOnce();
    part<LootDisplay>().callback_playerGetLootBegin(loot);
    playSound(kTreasureSound);
}

// Carries on what waited for a movement to end: an opened chest gives its loot, a shut figure
// disappears, and a touched buff is taken. The casts matter, since the event names alone do not
// tell whose movement it was.
void RoadEvents::onAnimEvent(CAnim& anim, std::string_view type, std::string_view movement) {
    if (CAvatar::isItemOpenComplete(type, movement)) {
        if (auto* chest = dynamic_cast<CAvtItem*>(&anim)) giveTreasure(*chest, chest->visualKind, chest->loot);
    } else if (CAvatar::isItemCloseComplete(type, movement)) {
        if (dynamic_cast<RoadFigure*>(&anim)) anim.setVisible(false);
    } else if (CAvatar::isBuffTouchComplete(type, movement)) {
        if (auto* buff = dynamic_cast<CAvtBuff*>(&anim)) take(*buff);
        // Comes after the buff is taken, so that the marks are redrawn from its new state.
        part<RoadView>().refreshBuffMarks();
    }
}

}  // namespace kavo
