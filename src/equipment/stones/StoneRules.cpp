/*
 * Answers questions about a single stone from its fields, g_ExpStone and the table, and sorts the
 * worn ones for display. Nothing is stored, so results follow the stone passed in.
 */
#include "equipment/stones/StoneRules.h"

#include "core/data/tables/EquipmentTables.h"

namespace kavo {

bool isValidStone(const StoneInfo& stone) {
    return stone.kind != kStoneNone && stone.kind < kStoneChip && stone.quality < g_ExpStone.size();
}

bool isKnownStone(const StoneInfo& stone) {
    return isValidStone(stone) && GetStone(stone);
}

bool isWorn(const StoneInfo& stone) {
    return stone.slot >= 1 && stone.slot <= kStoneSlots;
}

std::uint32_t stoneBonus(const StoneInfo& stone) {
    const fuwenshiinfo* row = GetStone(stone);
    return row ? stoneLevel(stone) * row->valuePerLevel : 0;
}

// At quality 0, an experience of 360 is level 3, which runs from 240 to 480, and gives 0.5. Level
// 0 and the last level leave early, since neither has both a start and a next threshold to index.
float stoneLevelFraction(const StoneInfo& stone) {
    const auto level = static_cast<std::size_t>(stoneLevel(stone));
    if (level == 0) return 0;
    const auto& thresholds = g_ExpStone[stone.quality];
    if (level == thresholds.size()) return 1;
    const std::uint32_t start = thresholds[level - 1];
    return static_cast<float>(stone.exp - start) / static_cast<float>(thresholds[level] - start);
}

std::vector<StoneInfo> bonusOrder(const std::vector<StoneInfo>& stones) {
    std::vector<StoneInfo> order;
    for (const StoneInfo& stone : stones) {
        if (isWorn(stone) && isKnownStone(stone))
            order.insert(stone.kind < kStoneHp ? order.begin() : order.end(), stone);
    }
    if (order.size() > kStoneSlots) order.resize(kStoneSlots);
    return order;
}

}  // namespace kavo
