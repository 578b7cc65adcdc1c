/*
 * Carries a battle from its win, or the wish to leave it, to the screen that follows. A win is
 * reported with the party's life, action points, stars and the lists of what was taken, and the
 * report is repeated until the presentation starts. The reply fills ResultPanel and RewardPanel,
 * and if it names weapons, the weapon list has to arrive before anything is shown. Leaving sends a
 * quit request, whose answer leads to the failure panel or to the closing fade. m_reply only moves
 * forward, and with the flags beside it decides which answers still count.
 */
#include "battle/outcome/Outcome.h"

#include "battle/BattleIntro.h"
#include "battle/board/AutoBattle.h"
#include "battle/fight/EnemyActions.h"
#include "battle/figures/CAvtAction.h"
#include "battle/figures/CAvtEnemy.h"
#include "battle/figures/CAvtItem.h"
#include "battle/outcome/FailurePanel.h"
#include "battle/outcome/OptionsPanel.h"
#include "battle/outcome/OutcomeMessages.h"
#include "battle/outcome/ResultPanel.h"
#include "battle/outcome/RewardPanel.h"
#include "battle/road/RoadObjects.h"
#include "core/data/CMyInfo.h"
#include "core/net/Requests.h"
#include "core/state/CStateMgr.h"
#include "ui/circlescene.h"
#include "ui/guide/CLeadMgr.h"
#include "world/tower/cengguan.h"

namespace kavo {
namespace {

// Keeps one entry per figure in list order, untaken ones included, since the position alone tells
// which object a flag belongs to.
template <class Figure>
std::vector<std::uint8_t> takenFlags(const std::vector<Figure*>& figures) {
    std::vector<std::uint8_t> flags;
    flags.reserve(figures.size());
    for (const Figure* figure : figures) flags.push_back(figure->taken);
    return flags;
}

}  // namespace

void Outcome::update() {
    // The counter is asked last, so it is not consulted before a report has gone out or once the
    // result is shown.
    if (state().m_bResultSent && m_reply != Reply::Shown && m_resend.isDue()) send_playerResult();
}

TakenLists Outcome::takenLists() const {
    const RoadObjects& road = part<RoadObjects>();
    // The order must be that of the members of TakenLists: all three have the same type, so a swap
    // would compile and report chests as enemies.
    return {takenFlags(road.enemies()), takenFlags(road.chests()), takenFlags(road.triggerTiles())};
}

// Runs again for each repeat, so life, action points, stars and lists are read afresh every time.
void Outcome::send_playerResult() {
    part<AutoBattle>().suspend();
    const int stars = starsFor(part<EnemyActions>().bossAttackCount());
    g_pNetMsgHandler->SendMsg(battleReport(state().life.hp, state().m_nAP, stars, takenLists()));
    screen().trigger_playerResult();
}

void Outcome::trigger_playerResult() {
    state().m_bResultSent = true;
    part<OptionsPanel>().disable();
}

// Gets past its guard once at most, because m_reply leaves Awaited below. A second pass would add
// all numbers and reward cells to the panels again.
void Outcome::receive_playerResult(Packet& packet) {
    // A report that was sent again is answered again, and rewards for a report never sent are no one's.
    if (!state().m_bResultSent || m_reply != Reply::Awaited) return;

    const BattleRewards rewards = readBattleRewards(packet);
    g_pMyInfo->battleResultText = rewards.towerText;
    part<ResultPanel>().setRewards(rewards);
    part<RewardPanel>().layOut(rewards);
    if (rewards.weapons.empty()) {
        showResult();
    } else {
        m_reply = Reply::AwaitingWeapons;
        sendRequest(msg::WeaponList);
    }
}

void Outcome::receive_playerWeaponGet(Packet&) {
    // The packet is not read here; its arrival is the sign to go on. A weapon list that comes at
    // another moment changes nothing.
    if (m_reply == Reply::AwaitingWeapons) showResult();
}

void Outcome::showResult() {
    m_reply = Reply::Shown;
    part<ResultPanel>().present();
}

void Outcome::debug_perfectResult() {
    const RoadObjects& road = part<RoadObjects>();
    for (CAvtEnemy* enemy : road.enemies()) enemy->taken = true;
    for (CAvtItem* chest : road.chests()) chest->taken = true;
    if (CAvtEnemy* boss = road.lastBoss()) boss->taken = true;
}

// m_bQuitSent is set and never cleared, so after a request from the death panel the answer goes to
// the failure panel. Only the paying request carries the taken lists.
void Outcome::send_playerQuit(bool pay, bool fromDeath) {
    if (fromDeath) m_bQuitSent = true;
    m_bQuitAsked = true;
    g_pNetMsgHandler->SendMsg(pay ? paidQuitRequest(takenLists()) : Packet(msg::QuitBattle));
}

void Outcome::receive_playerQuit() {
    // The battle goes on unless the player asked to leave it.
    if (!m_bQuitAsked) return;
    if (m_bQuitSent) {
        part<FailurePanel>().gamedead();
    } else {
        gameend();
    }
}

void Outcome::gotoNextTower() {
    // Past the last floor no request is sent and m_bNextAsked stays as it was, so no battle start
    // is awaited.
    const std::uint32_t next = Activity_Tower::getcengguan(g_nCombatMapID).plus(1).mapId();
    if (next > Activity_Tower::kLastMapId) {
        showTip("maultowermax");
    } else {
        m_bNextAsked = true;
        g_pNetMsgHandler->SendMsg(battleStartRequest(next));
    }
}

void Outcome::gameend() {
    // std::exchange returns the old value, so a second call leaves here and cannot start a second
    // fade.
    if (std::exchange(m_bGameEnding, true)) return;
    part<BattleIntro>().fadeInClosingCover([this] { callback_gameEnd(); });
}

void Outcome::callback_gameEnd() {
    // The tutorial's battle returns early and skips both the guide step and the world boss flag.
    if (state().m_bOpenCG) {
        g_pStateMgr->request(StateId::Tutorial);
        return;
    }
    guides().finish(kGuideShop);
    g_pStateMgr->request(StateId::Main);
    if (state().m_bWorldBoss) g_bWorldBossLoaded = false;
}

bool Outcome::takesTouches() const {
    return part<FailurePanel>().isShown() || state().m_bResultSent;
}

// The order of the tests is a priority: an open failure panel keeps touches from the others, and
// the result panel gets what the reward panel does not take.
void Outcome::touch(Point point, TouchPhase phase) {
    if (part<FailurePanel>().isShown()) {
        part<FailurePanel>().touch(point, phase);
    } else if (part<RewardPanel>().takesTouches()) {
        part<RewardPanel>().touch(point, phase);
    } else {
        part<ResultPanel>().touch(point, phase);
    }
}

}  // namespace kavo
