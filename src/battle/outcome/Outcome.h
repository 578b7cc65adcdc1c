// How a battle ends: the win's report and its reply, the request to leave, the next tower floor and the closing fade.
#pragma once

#include "battle/BattleComponent.h"
#include "battle/ResendCounter.h"

namespace kavo {

class Packet;
struct TakenLists;

class Outcome : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    // Repeats a report that has not been answered.
    void update();

    void send_playerResult();
    void trigger_playerResult();
    void receive_playerResult(Packet& packet);
    void receive_playerWeaponGet(Packet& packet);
    // Counts every enemy and chest as taken.
    void debug_perfectResult();

    // Who pays keeps what the party has collected.
    void send_playerQuit(bool pay, bool fromDeath);
    void receive_playerQuit();

    void gotoNextTower();
    // Whether the next tower floor was asked for and not yet granted: any other battle's start is not for this one.
    bool awaitsNextBattle() const { return m_bNextAsked; }
    // Fades the screen out and leaves the battle.
    void gameend();
    bool isGameEnding() const { return m_bGameEnding; }

    // Once the win is reported or the failure panel is up, every touch is for the closing panels.
    bool takesTouches() const;
    void touch(Point point, TouchPhase phase);

private:
    enum class Reply { Awaited, AwaitingWeapons, Shown };

    TakenLists takenLists() const;
    void showResult();
    void callback_gameEnd();

    Reply m_reply = Reply::Awaited;
    ResendCounter m_resend;
    bool m_bQuitSent = false;  // from the death panel
    bool m_bQuitAsked = false;
    bool m_bNextAsked = false;
    bool m_bGameEnding = false;
};

}  // namespace kavo
