/*
 * Reads a whole fight from a packet into the header's globals: start values of both teams, then
 * the steps, then who won. Both readers begin with `readTeams`, which drops the fight stored
 * before, and parse steps with the same two helpers. The counted reader relies on a leading count,
 * while the open one takes the fallen out of the standing slots after each step to learn whether
 * another step follows.
 */
#include "social/pvp/FightBlock.h"

#include "core/net/Packet.h"

namespace kavo {
namespace {

constexpr std::uint8_t kEndMarkerRound = 4;

void readTeams(Packet& packet) {
    g_ArenaData.clear();
    resetStandingSlots();
    for (std::size_t slot = 0; slot < kTeamSize; ++slot) {
        packet >> g_MyHp[slot] >> g_EnemyHp[slot] >> g_MyZdl[slot] >> g_EnemyZdl[slot];
    }
    packet >> g_Myxsz >> g_Enemyxsz;
}

ArenaData readStepHead(Packet& packet) {
    ArenaData step;
    packet >> step.critical >> step.kind >> step.round;
    return step;
}

void finishStep(Packet& packet, ArenaData& step) {
    packet >> step.actorIsMine >> step.actorSlot >> step.actorMaxHp >> step.actorHp;
    packet >> step.targetSlot >> step.targetMaxHp >> step.targetHp >> step.damage1 >> step.damage2;
    packet >> step.actorStates >> step.targetStates >> step.actorBuffs >> step.targetBuffs;
    // A step that names a slot outside the team is dropped only here, after all its fields are
    // read, so the next step still starts at the right position.
    if (step.actorSlot < kTeamSize && step.targetSlot < kTeamSize) g_ArenaData.push_back(step);
}

// True when the fight goes on after it.
bool readOpenStep(Packet& packet) {
    using enum ArenaData::Kind;
    ArenaData step = readStepHead(packet);
    // An ending step carries just the result after its head, so it must be recognised before
    // `finishStep` would read fields that are not there.
    if (step.kind == AllOut || step.round == kEndMarkerRound) {
        packet >> g_bWin;
        g_ArenaData.push_back(ArenaData::closing(step.round, step.kind == AllOut ? AllOut : None));
        return false;
    }
    finishStep(packet, step);
    trackDeaths(step);
    // If the last of both sides fall in one step, both lists are empty: the fight ends and counts
    // as not won.
    g_bWin = !g_ArenaIdx1.empty() && g_ArenaIdx2.empty();
    return !g_ArenaIdx1.empty() && !g_ArenaIdx2.empty();
}

}  // namespace

std::vector<int>& standingSlots(ArenaSide side) {
    return side == kMySide ? g_ArenaIdx1 : g_ArenaIdx2;
}

void resetStandingSlots() {
    g_ArenaIdx1 = g_ArenaIdx2 = {0, 1, 2, 3};
}

void trackDeaths(const ArenaData& step) {
    if (step.actorHp == 0) std::erase(standingSlots(step.actorSide()), step.actorSlot);
    if (step.targetHp == 0) std::erase(standingSlots(step.targetSide()), step.targetSlot);
}

void readCountedFight(Packet& packet) {
    readTeams(packet);
    // Stops at the count or at the end of the data, whichever comes first. Deaths are not tracked
    // here, so all four slots of each side remain standing afterwards.
    for (int left = packet.readU8(); left > 0 && !packet.atEnd(); --left) {
        ArenaData step = readStepHead(packet);
        finishStep(packet, step);
    }
    packet >> g_bWin;
}

bool readOpenFight(Packet& packet) {
    readTeams(packet);
    while (readOpenStep(packet) && !packet.wasShort()) {
    }
    if (packet.wasShort()) g_ArenaData.clear();
    return !packet.wasShort();
}

}  // namespace kavo
