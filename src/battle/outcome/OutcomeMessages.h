// The messages that end a battle.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "roster/ObjectUnitInfo.h"

namespace kavo {

class Packet;

inline constexpr int kMostStars = 3;

// For each object of the road, in the map's order, whether the party has beaten, opened or triggered it.
struct TakenLists {
    std::vector<std::uint8_t> enemies;
    std::vector<std::uint8_t> chests;
    std::vector<std::uint8_t> tiles;
};

struct GainedUnit {
    std::uint32_t unitId = 0;
    std::uint32_t exp = 0;
};

// No amount is negative.
struct BattleRewards {
    int stars = 0;
    int exp = 0;
    std::array<int, kTeamSize> heroExp{};
    int gold = 0;
    std::vector<GainedUnit> units;
    int blankCells = 0;
    std::vector<std::uint32_t> weapons;
    int skillStones = 0;
    int threeStarReward = 0;
    int tokens = 0;
    std::vector<std::uint32_t> fragments;
    std::string towerText;
    std::vector<std::uint32_t> stones;
    int souls = 0;
    std::vector<std::uint32_t> items;
};

// The fewer attacks the boss has made, the more stars.
int starsFor(int bossAttacks);

Packet battleReport(int partyLife, int actionPoints, int stars, const TakenLists& taken);
Packet paidQuitRequest(const TakenLists& taken);
// Reads what follows the status byte.
BattleRewards readBattleRewards(Packet& packet);

}  // namespace kavo
