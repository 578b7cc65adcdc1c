// The seven activity dungeons: how their maps are numbered, and how far their two buffs can go.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace kavo {

enum ActivityType : int {
    kTreasureRaid,
    kSwordTemple,
    kAncientTomb,
    kRescue,
    kShieldTemple,
    kStaffTemple,
    kBowTemple,
    kActivityTypes,
};

inline constexpr std::uint32_t kActivityDifficulties = 3;
inline constexpr std::uint32_t kActivityStages = 7;
inline constexpr std::int32_t kMostChallengePurchases = 2;  // a day, for each map

constexpr bool isActivityType(int type) {
    return type >= 0 && type < kActivityTypes;
}

// Messages count types and difficulties from 0. Map codes and map ids count both from 1.
constexpr std::uint32_t activityMapCode(std::uint32_t typeNumber, std::uint32_t difficulty) {
    return typeNumber * 100 + difficulty;
}

constexpr std::uint32_t activityMapId(std::uint32_t mapCode, std::uint32_t stage) {
    return mapCode * 10'000 + stage;
}

constexpr int activityTypeOfMap(std::uint32_t mapId) {
    return static_cast<int>(mapId / 1'000'000) - 1;
}

constexpr std::uint32_t activityDifficultyOfMap(std::uint32_t mapId) {
    return mapId % 100'000 / 10'000;
}

constexpr std::uint32_t activityStageOfMap(std::uint32_t mapId) {
    return mapId % 10;
}

constexpr bool isTemple(int type) {
    return type == kSwordTemple || type == kShieldTemple || type == kStaffTemple || type == kBowTemple;
}

// Percentages, except in the rescue, where they are action points and seconds.
struct ActivityBuffs {
    std::uint32_t attack = 0;
    std::uint32_t defence = 0;
};

struct ActivityStarStep {
    ActivityBuffs gain;
    std::uint32_t stars = 1;
};

// By type: the caps, and what every so many stars of a difficulty add.
inline constexpr std::array<ActivityBuffs, kActivityTypes> levelmax{
    {{50, 50}, {25, 25}, {20, 20}, {7, 70}, {25, 25}, {25, 25}, {25, 25}}};
inline constexpr std::array<ActivityStarStep, kActivityTypes> buffpercent{
    {{{2, 2}, 3}, {{1, 1}, 3}, {{1, 1}, 6}, {{1, 10}, 6}, {{1, 1}, 3}, {{1, 1}, 3}, {{1, 1}, 3}}};

// An unknown type has no bonus and no cap.
constexpr ActivityBuffs starBonus(int type, std::uint32_t stars) {
    if (!isActivityType(type)) return {};
    const ActivityStarStep& step = buffpercent[type];
    return {stars / step.stars * step.gain.attack, stars / step.stars * step.gain.defence};
}

constexpr ActivityBuffs cappedBuffs(int type, ActivityBuffs buffs) {
    if (!isActivityType(type)) return buffs;
    return {std::min(buffs.attack, levelmax[type].attack), std::min(buffs.defence, levelmax[type].defence)};
}

}  // namespace kavo
