/*
 * Runs the party's side of the shared boss fight as a cycle held in m_step, from Ready through the
 * run, the attack and the cool-down back to Ready. A touch or auto-challenge starts the run,
 * stepFight sends the attack and plays it once the reply is in, and trigger_playerBeKilled leads
 * through timed callbacks into the cool-down. The receive_ methods keep what the server tells in
 * m_status and m_attack and pass the status on to the HUD. build must come first, since the HUD's
 * widgets do not exist before it.
 */
#include "battle/worldboss/WorldBoss.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "actions/Actions.h"
#include "base/Clock.h"
#include "battle/BattleLayout.h"
#include "battle/display/DamageNumbers.h"
#include "battle/display/LifeBars.h"
#include "battle/fight/HeroAttacks.h"
#include "battle/fight/Heroes.h"
#include "battle/figures/CAvtEnemy.h"
#include "battle/figures/CAvtPlayer.h"
#include "battle/outcome/Outcome.h"
#include "battle/road/RoadEvents.h"
#include "battle/road/RoadObjects.h"
#include "core/data/CMyInfo.h"
#include "core/net/Requests.h"
#include "ui/circlescene.h"

namespace kavo {
namespace {

using Button = WorldBossHud::Button;

constexpr int kCooldownSeconds = 30;
constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
constexpr int kAutoChallengeVipLevel = 5;

// At each of these percentages of its life the boss takes its next form, and the players are told.
constexpr std::array kLifeMarks{80, 60, 40, 20, 10};

// Counts the marks that the life has reached or fallen below; as kLifeMarks descends, the count
// minus one is the index of the latest. With life 390 of 1000, 39000 is within 80000, 60000 and
// 40000 but not 20000, so the result is 3. The 64-bit products cannot overflow, and an unknown
// maximum of 0 gives 0.
std::size_t lifeMarksPassed(const WorldBossStatus& status) {
    return std::ranges::count_if(kLifeMarks, [&status](std::uint64_t percent) {
        return status.maxLife > 0 && std::uint64_t{status.life} * 100 <= status.maxLife * percent;
    });
}

}  // namespace

void WorldBoss::build() {
    // In other battles the HUD stays unbuilt and its pointers null, so update and touch may be
    // called only in this mode.
    if (!state().m_bWorldBoss) return;
    hide_AllUI_WorldBoss();
    m_hud.build(screen());
    m_hud.showCountdown(kCooldownSeconds);
    m_timers = screen().addChild(Node::create());
    sendRequest(msg::WorldBossInfo);
    // A server that never answers must not hold the player in the fight: once the first answer is as late as a busy
    // circle would wait, Leave works.
    m_timers->runAction(act::after(circlescene::kDefaultTimeLimit, [this] { m_bInfoOverdue = true; }));
}

void WorldBoss::hide_AllUI_WorldBoss() {
    using enum BattleLayer;
    // The road stays: the party walks it to the boss.
    screen().hideLayersExcept({Road, PartyLife, Banners, CutInBackdrop, CutInFlash, CutInHeroes, CutInTexts, Numbers});
}

void WorldBoss::update() {
    if (!m_bWBInfoReceived && m_resend.isDue()) sendRequest(msg::WorldBossInfo);
    // Rounding up keeps the figure at 1 through the last fraction of a second; 0 appears only when
    // the wait is over.
    if (m_hud.isDeathBannerShown()) m_hud.showCountdown(static_cast<int>(std::ceil(cooldownLeft())));
    // This runs once for each offer, because sending the party off withdraws the challenge button.
    if (m_hud.offersChallenge() && m_hud.isAutoChallenge()) send_playerRun2WorldBoss();
    m_walkers.hideArrived();
}

void WorldBoss::touch(Point point, TouchPhase phase) {
    // The result panels take the touch before the open check, since m_bWBOpen is already false
    // when they are up.
    if (m_results.isShown()) {
        if (m_results.touch(point, phase)) part<Outcome>().gameend();
        return;
    }
    if (!m_bWBOpen) {
        if (m_bInfoOverdue && m_hud.touchLeave(point, phase)) part<Outcome>().gameend();
        return;
    }
    switch (m_hud.touch(point, phase)) {
        case Button::Inspire: sendRequest(msg::WorldBossInspire); break;
        case Button::Leave: part<Outcome>().gameend(); break;
        case Button::AutoChallenge: trigger_autoChallengeTouched(); break;
        case Button::Challenge: send_playerRun2WorldBoss(); break;
        case Button::ReviveNow: sendRequest(msg::WorldBossClearCooldown); break;
        case Button::None: break;
    }
}

void WorldBoss::trigger_autoChallengeTouched() {
    if (g_pMyInfo->vipLevel < kAutoChallengeVipLevel) {
        showTip("worldbossautoattackneedvip5");
    } else {
        m_hud.setAutoChallenge(!m_hud.isAutoChallenge());
    }
}

void WorldBoss::receive_getWorldBossInfo(Packet& packet) {
    // The request is repeated until an answer comes, so several answers may arrive; only the first
    // may set up the fight, or a late one would restart the cool-down.
    if (std::exchange(m_bWBInfoReceived, true)) return;
    g_bWorldBossLoaded = true;

    const WorldBossInfo info = readWorldBossInfo(packet);
    m_bWBOpen = info.state == WorldBossInfo::State::Open;
    if (!m_bWBOpen) {
        part<Outcome>().gameend();
        return;
    }
    g_nWorldBossMapID = static_cast<int>(info.mapId);
    m_status = info.status;
    m_hud.refresh_worldBossUI(m_status);
    if (info.cooldownSeconds > 0) {
        resumeCooldown(info.cooldownSeconds);
    } else {
        m_hud.offer(Button::Challenge);
    }
}

void WorldBoss::resumeCooldown(std::uint32_t seconds) {
    // Back-dates the attack so that cooldownLeft yields the server's figure: with 12 seconds left
    // the time is set 18 seconds ago, and 30 - 18 gives 12. The signed 64-bit conversion is needed
    // because 12 - 30 is negative.
    m_tWBAttackTime = wallclock::microseconds() + (std::int64_t{seconds} - kCooldownSeconds) * kMicrosecondsPerSecond;
    m_hud.showDeathBanner(true);
    part<LifeBars>().refresh_playerLifeBar(-state().life.maxHp, false);
    part<Heroes>().leader().playLoseIdle();
    callback_playerCD();
}

void WorldBoss::send_playerRun2WorldBoss() {
    // Button, auto-challenge and the paid revival all end up here; the guard lets just one of them
    // start the run in each life.
    if (m_step != Step::Ready) return;
    m_step = Step::Running;
    m_hud.offer(Button::None);
    sendRequest(msg::WorldBossWalker);
}

void WorldBoss::stepFight() {
    // Running sends the first request on the next fight step. After that the request is repeated
    // when due, until a hit is answered or the fight is no longer open.
    if (m_step == Step::Running || (m_step == Step::AttackSent && m_bWBOpen && m_resend.isDue())) {
        send_playerAttackWorldBoss();
    } else if (m_step == Step::AttackReplied) {
        // The step changes before the delay starts, so the following frames do not schedule the
        // attack again.
        m_step = Step::Attacking;
        part<Heroes>().makeReady();
        m_timers->runAction(act::after(0.5f, [this] { callback_attackWorldBoss(); }));
    }
}

void WorldBoss::send_playerAttackWorldBoss() {
    m_step = Step::AttackSent;
    m_resend = {};
    sendRequest(msg::WorldBossAttack);
}

void WorldBoss::receive_attackWorldBoss(Packet& packet) {
    const WorldBossAttack attack = readWorldBossAttack(packet);
    // m_step stays at AttackSent here, so stepFight may ask again until the result arrives and
    // clears m_bWBOpen.
    if (attack.result == WorldBossAttack::Result::BossGone) sendRequest(msg::WorldBossResult);
    if (attack.result != WorldBossAttack::Result::Hit) return;

    // The answer to a request that was sent again must not start a second attack.
    if (m_step == Step::AttackSent) m_step = Step::AttackReplied;
    // The cool-down counts from this reply, not from the party's fall: if the fight scene takes 4
    // seconds, 26 are left when the waiting begins.
    m_tWBAttackTime = wallclock::microseconds();
    m_attack = attack;
    m_status.myDamage = attack.myDamage;
    m_hud.refresh_worldBossUI(m_status);
}

void WorldBoss::callback_attackWorldBoss() {
    screen().change_combatStep(CombatStep::Acting);
    // Each life's blow is counted on its own.
    part<DamageNumbers>().resetTotal();
    part<Damage>().aimAtEnemy(m_attack.heroDamage);
    part<HeroAttacks>().attackAll();
}

void WorldBoss::callback_worldBossBeKilled() {
    part<RoadEvents>().combat2move();
}

void WorldBoss::trigger_playerBeKilled() {
    part<Heroes>().playLose();
    m_hud.showDeathBanner(true);
    if (CAvtEnemy* boss = screen().m_pCurEnemy) {
        boss->playIdle();
        boss->runAction(act::moveTo(0.3f, g_CGBossIdleScreenPos));
    }
    // The delays add up: the party is sent back after 1 second, and the revive button and the wait
    // for revival follow at 1.5 seconds.
    m_timers->runAction(act::sequence(
        {act::after(1, [this] { callback_playerBeKilled(); }), act::after(0.5f, [this] { callback_playerCD(); })}));
}

void WorldBoss::callback_playerBeKilled() {
    part<Heroes>().playIdle();
    part<RoadEvents>().combat2move();
    part<Heroes>().leader().playLoseIdle();
    // With no mark passed the boss keeps its form; the test also keeps marks - 1 from wrapping
    // around at 0.
    if (const std::size_t marks = lifeMarksPassed(m_status)) part<RoadObjects>().useWorldBossForm(marks - 1);
}

void WorldBoss::callback_playerCD() {
    m_step = Step::CoolingDown;
    m_hud.offer(Button::ReviveNow);
    m_timers->runAction(act::after(static_cast<float>(cooldownLeft()), [this] { callback_playerReborn(); }));
}

double WorldBoss::cooldownLeft() const {
    const auto elapsed = static_cast<double>(wallclock::microseconds() - m_tWBAttackTime) / kMicrosecondsPerSecond;
    // The wall clock can be set while the party waits. The lower bound keeps the timer's delay
    // from going negative, and the upper one keeps the countdown within an int.
    return std::clamp<double>(kCooldownSeconds - elapsed, 0, std::numeric_limits<int>::max());
}

void WorldBoss::callback_playerReborn() {
    m_step = Step::Ready;
    m_hud.showDeathBanner(false);
    m_hud.offer(Button::Challenge);
    m_hud.showCountdown(0);
    part<Heroes>().leader().playIdle();
    part<LifeBars>().refresh_playerLifeBar(state().life.maxHp, false);
    state().m_nPartyCol = 0;
    state().m_nPartyRow = BattleState::kStartRow;
}

void WorldBoss::receive_clearCD(Packet& packet) {
    const auto result = packet.read<WorldBossPurchase>();
    if (result == WorldBossPurchase::NoMoney) showTip("unit_no_money");
    if (result != WorldBossPurchase::Done) return;

    // The party may have risen by itself while the reply was on its way.
    if (m_step == Step::CoolingDown) {
        // The pending revival must be cancelled, or it would fire during the next run and set
        // m_step back to Ready.
        m_timers->stopAllActions();
        callback_playerReborn();
    }
    send_playerRun2WorldBoss();
}

void WorldBoss::receive_buyInspireLevel(Packet& packet) {
    switch (packet.read<WorldBossPurchase>()) {
        case WorldBossPurchase::Done: {
            const int level = m_status.inspireLevel = packet.readU8();
            m_hud.refresh_worldBossUI(m_status);
            // The text key is built from the level, so a level outside 1 to 5 is stored and
            // displayed but gets no tip.
            if (level >= 1 && level <= kHighestInspireLevel) showTip(formatText("worldbossbuybuff%d", level));
            break;
        }
        case WorldBossPurchase::NoMoney: showTip("unit_no_money"); break;
        case WorldBossPurchase::HighestLevel: m_hud.hideInspireButton(); break;
    }
}

void WorldBoss::receive_getWhoWalk(Packet& packet) {
    const std::string name = packet.readString();
    // The player's own run is already on screen as the party, so only other names become walkers,
    // and none do during the fight view.
    if (part<RoadEvents>().isFightView() || name == g_pMyInfo->name) return;
    m_walkers.sendPast(screen(), name, packet.readU32());
}

void WorldBoss::receive_getWorldBossDamage(Packet& packet) {
    readWorldBossDamage(packet, m_status);
    m_hud.refresh_worldBossUI(m_status);

    const std::size_t marks = lifeMarksPassed(m_status);
    // Each mark is told at most once, and a fall past several gives one tip: from 85 to 35 percent
    // the count goes from 0 to 3, and only the 40 percent text is shown.
    if (marks <= m_lifeMarksTold) return;
    m_lifeMarksTold = marks;
    showTip(formatText("worldbosslife%dpercent", kLifeMarks[marks - 1]));
}

void WorldBoss::receive_getWorldBossMyResult(Packet& packet) {
    // The panels take these values when they are built, so they count only if they arrive before
    // the final result.
    if (!m_results.isShown()) packet >> m_nWBMyResult;
}

void WorldBoss::receive_getWorldBossResult(Packet& packet) {
    if (m_results.isShown()) return;
    const WorldBossResult result = readWorldBossResult(packet);
    if (result.killer().empty()) {
        showTip("worldbosspresentnokill");
    } else {
        showTip("worldbosspresentkill", result.killer());
    }
    // Closing the fight stops stepFight from repeating an unanswered attack request.
    m_bWBOpen = false;
    m_results.show(screen(), result, {g_pMyInfo->name, m_nWBMyResult});
}

}  // namespace kavo
