// What the server tells about the world boss. None of the requests has a payload.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/rules/DamageValue.h"

namespace kavo {

class Packet;

inline constexpr std::size_t kWorldBossRanks = 10;
inline constexpr int kHighestInspireLevel = 5;

struct DamageRank {
    std::string name;
    std::uint32_t damage = 0;
};

// How the fight stands.
struct WorldBossStatus {
    // Both are 0 while the maximum is unknown.
    double lifeFraction() const { return maxLife == 0 ? 0 : static_cast<double>(life) / maxLife; }
    double percentOfLife(std::uint32_t damage) const { return maxLife == 0 ? 0 : damage * 100.0 / maxLife; }

    std::uint32_t life = 0;
    std::uint32_t maxLife = 0;
    std::uint32_t myDamage = 0;
    int inspireLevel = 0;
    std::vector<DamageRank> ranking;  // best first, at most kWorldBossRanks
};

struct WorldBossInfo {
    enum class State : std::uint8_t { Closed = 0, Open = 1 };

    State state{};
    std::uint32_t cooldownSeconds = 0;
    std::uint32_t mapId = 0;
    WorldBossStatus status;
};

struct WorldBossAttack {
    enum class Result : std::uint8_t { Hit = 0, BossGone = 1 };

    Result result{};
    std::array<DamageValue, kTeamSize> heroDamage;
    std::uint32_t myDamage = 0;
    DamageValue counterAttack;
};

enum class WorldBossPurchase : std::uint8_t { Done = 0, NoMoney = 1, HighestLevel = 2 };

// One player's line of the final result.
struct WorldBossRow {
    struct Values {
        std::uint32_t damage = 0;
        std::uint32_t gold = 0;
        std::array<std::uint32_t, 2> prizes{};
    };

    std::string name;
    Values values;
};
static_assert(sizeof(WorldBossRow::Values) == 16);

struct WorldBossResult {
    // Empty when the boss has survived.
    std::string killer() const { return survived ? std::string() : honours[1].name; }

    bool survived = false;
    std::vector<WorldBossRow> ranking;
    std::array<WorldBossRow, 3> honours;
};

WorldBossInfo readWorldBossInfo(Packet& packet);
WorldBossAttack readWorldBossAttack(Packet& packet);
// Updates the life and the ranking.
void readWorldBossDamage(Packet& packet, WorldBossStatus& status);
WorldBossResult readWorldBossResult(Packet& packet);

}  // namespace kavo
