// Fights one player's team against another's, and writes the fight for the client to replay.
#pragma once

#include <array>
#include <vector>

#include "roster/ObjectUnitInfo.h"
#include "social/pvp/ArenaData.h"

namespace kavo {
class Packet;
struct GameTables;
}  // namespace kavo

namespace kavo::server {

class Dice;
struct Account;

struct Duel {
    // All zeros for an empty slot.
    struct Start {
        std::uint32_t hp = 0;
        std::uint32_t power = 0;
    };

    std::array<std::array<Start, kTeamSize>, 2> teams{};  // by ArenaSide and slot
    std::vector<ArenaData> steps;
    bool won = false;
};

// Up to three rounds; if both teams still stand then, the one with more of its life left wins.
Duel fightDuel(const Account& challenger, const Account& rival, const GameTables& tables, Dice& dice);

// For the dragon city's challenge, and for the stronghold duel.
void writeCountedFight(Packet& packet, const Duel& duel);
void writeOpenFight(Packet& packet, const Duel& duel);

}  // namespace kavo::server
