// The levels of the player and of war souls, which follow from experience by tables built into the program.
#pragma once

#include <array>
#include <cstdint>

namespace kavo {

inline constexpr std::uint32_t kMaxPlayerLevel = 70;
inline constexpr std::uint32_t kMaxUnitLevel = 120;

// Entry i is the experience at which player level i + 1 begins; the last entry can never be reached.
extern const std::array<std::uint32_t, kMaxPlayerLevel + 1> g_LevelExp;

// The player's level, under two names.
std::uint32_t getUserLvByExp(std::uint32_t exp);
std::uint32_t ExpToLevel(std::uint32_t exp);

struct UnitLevel {
    std::uint32_t level = 0;
    std::uint32_t expInLevel = 0;
    std::uint32_t span = 0;  // the experience that the whole level takes
    std::uint32_t percent = 0;

    bool operator==(const UnitLevel&) const = default;
};

UnitLevel UnitTransformExp(std::uint32_t exp, std::uint8_t quality);
// The experience from that level to the next; 0 at the cap.
std::uint32_t UnitTransformLvl(std::uint32_t level, std::uint8_t quality);
// The total experience at which that level begins.
std::uint32_t unitExpAtLevel(std::uint32_t level, std::uint8_t quality);

}  // namespace kavo
