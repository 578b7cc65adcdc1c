/*
 * Finds a beast's row and level, runs the energy countdown, and keeps the two records of placing
 * in step: the position in each beast and the ids in placed.
 */
#include "equipment/beasts/Summmon.h"

#include <algorithm>

#include "core/data/tables/SkillTables.h"

namespace kavo {

const SummonInfo* GetSummon(const Summmon& beast) {
    const SummonInfo* row = GetSummon(static_cast<int>(beast.templateId));
    // A row of a type that has no levels is as good as none.
    return row && row->type < g_ExpSummon.size() ? row : nullptr;
}

std::uint8_t beastLevel(const Summmon& beast) {
    const SummonInfo* row = GetSummon(beast);
    if (!row) return static_cast<std::uint8_t>(g_ExpSummon.front().size());
    const auto& levels = g_ExpSummon[row->type];
    // Counts the levels already begun: 1920 at type 0 has reached 0, 960 and 1920, which is level
    // 3. As each type starts at 0, the result is at least 1.
    return static_cast<std::uint8_t>(std::ranges::upper_bound(levels, beast.exp) - levels.begin());
}

void SummonBeasts::place(std::uint32_t id, std::uint8_t position) {
    if (!isBeastPosition(position)) return;
    for (Summmon& beast : list) {
        if (beast.id == id) {
            beast.position = position;
            // The beast's old slot is emptied first: with {7, 9}, moving 7 to position 2 gives {0,
            // 9} and then {0, 7}.
            std::ranges::replace(placed, id, 0U);
            placed[position - 1] = id;
        } else if (beast.position == position) {
            beast.position = 0;
        }
    }
}

void SummonBeasts::growEnergy(std::int64_t now) {
    constexpr std::uint32_t kSecondsPerPoint = 3600;
    // The first test keeps a countdown at rest from earning a point; a call adds one point at
    // most.
    if (nextEnergy.secondsLeft != 0 && nextEnergy.advanceTo(now) && nextEnergy.secondsLeft == 0) ++energy;
    // At full capacity the countdown rests at 0 and starts again once there is room.
    if (nextEnergy.secondsLeft == 0 && energy < capacity) nextEnergy = {kSecondsPerPoint, now};
}

}  // namespace kavo
