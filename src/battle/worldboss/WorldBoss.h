// The fight against the boss that all players of a server share. The server works out every blow; here the party
// walks up, strikes once, is struck down, waits and goes again.
#pragma once

#include "battle/BattleComponent.h"
#include "battle/ResendCounter.h"
#include "battle/worldboss/WorldBossHud.h"
#include "battle/worldboss/WorldBossResults.h"
#include "battle/worldboss/WorldBossWalkers.h"

namespace kavo {

class Packet;

class WorldBoss : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;
    void update();
    // The frame step of the fight while its cards are ready.
    void stepFight();
    void touch(Point point, TouchPhase phase);

    bool isRunningToBoss() const { return m_step == Step::Running; }
    // As the server last told them.
    bool isBossDead() const { return m_status.life == 0; }
    const DamageValue& counterAttack() const { return m_attack.counterAttack; }

    void trigger_playerBeKilled();
    void callback_worldBossBeKilled();
    // Does nothing outside this mode.
    void hideWalkers() { m_walkers.hideAll(); }

    void receive_getWorldBossInfo(Packet& packet);
    void receive_attackWorldBoss(Packet& packet);
    void receive_clearCD(Packet& packet);
    void receive_buyInspireLevel(Packet& packet);
    void receive_getWhoWalk(Packet& packet);
    void receive_getWorldBossDamage(Packet& packet);
    void receive_getWorldBossResult(Packet& packet);
    void receive_getWorldBossMyResult(Packet& packet);

private:
    // One life of the party, in order.
    enum class Step { Ready, Running, AttackSent, AttackReplied, Attacking, CoolingDown };

    void hide_AllUI_WorldBoss();
    void trigger_autoChallengeTouched();
    void send_playerRun2WorldBoss();
    void send_playerAttackWorldBoss();
    void callback_attackWorldBoss();

    void resumeCooldown(std::uint32_t seconds);
    void callback_playerBeKilled();
    void callback_playerCD();
    void callback_playerReborn();
    double cooldownLeft() const;

    WorldBossHud m_hud;
    WorldBossResults m_results;
    WorldBossWalkers m_walkers;
    Node* m_timers = nullptr;  // runs the delayed steps

    bool m_bWBInfoReceived = false;
    bool m_bInfoOverdue = false;  // the first answer has been awaited too long
    bool m_bWBOpen = false;
    Step m_step = Step::Ready;
    ResendCounter m_resend;
    std::int64_t m_tWBAttackTime = 0;  // in microseconds; the cool-down runs from it

    WorldBossStatus m_status;
    WorldBossAttack m_attack;
    std::size_t m_lifeMarksTold = 0;
    WorldBossRow::Values m_nWBMyResult;
};

}  // namespace kavo
