// The rules and messages of alchemy, which turns crystals into gold.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/net/Packet.h"

namespace kavo {

// Tiers count from 1.
inline constexpr int kAlchemyTiers = 6;
// Amounts of gold are shown as multiples of this.
inline constexpr std::uint32_t kAlchemyGoldUnit = 10000;

enum class AlchemyGrade : std::uint8_t { Plain = 0, Great = 1, Perfect = 2 };

struct AlchemyTier {
    std::uint32_t gold = 0;
    std::uint32_t cost = 0;  // in crystals
};

struct AlchemyState {
    std::uint32_t lianjinLeft = 0;  // today
    std::array<AlchemyTier, kAlchemyTiers> tiers{};

    const AlchemyTier& tier(int number) const { return tiers[number - 1]; }
};

struct AlchemyYield {
    std::uint32_t goldGained = 0;
    AlchemyGrade grade{};  // as granted, which need not be the one asked for
};

// The key of the text that says why the player cannot use the tier; empty when nothing stands in the way.
std::string_view alchemyObstacle(const AlchemyState& state, int tier, unsigned vipLevel, std::uint32_t crystals);
// What the timing game's pointer earns by stopping at that x of the screen.
AlchemyGrade gradeAtPointer(float x);

Packet alchemyRequest(int tier, AlchemyGrade grade);
AlchemyState readAlchemyState(Packet& packet);
// Nothing when the server has refused.
std::optional<AlchemyYield> readAlchemyReply(Packet& packet);

}  // namespace kavo
