// The fight against the boss that all players of a server share. The server works out every blow; here the party
// walks up, strikes once, is struck down, waits and goes again.
#pragma once

#include "battle/BattleComponent.h"
#include "battle/rules/DamageValue.h"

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

    bool isRunningToBoss() const { return m_bWBRunning; }
    // As the server last told them.
    bool isBossDead() const { return m_nWBBossHP == 0; }
    const DamageValue& counterAttack() const { return m_WBBossDamage; }

    void trigger_playerBeKilled();
    void callback_worldBossBeKilled();
    // Does nothing outside this mode.
    void hideWalkers();

    void receive_getWorldBossInfo(Packet& packet);
    void receive_attackWorldBoss(Packet& packet);
    void receive_clearCD(Packet& packet);
    void receive_buyInspireLevel(Packet& packet);
    void receive_getWhoWalk(Packet& packet);
    void receive_getWorldBossDamage(Packet& packet);
    void receive_getWorldBossResult(Packet& packet);
    void receive_getWorldBossMyResult(Packet& packet);

private:
    bool m_bWBRunning = false;
    std::uint32_t m_nWBBossHP = 0;
    DamageValue m_WBBossDamage;
};

}  // namespace kavo
