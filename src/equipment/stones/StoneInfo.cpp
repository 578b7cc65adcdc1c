/*
 * Derives levels and bonuses from a stone's kind, quality and experience, and updates the player's
 * stones after a divination. The thresholds come from g_ExpStone, the worth of a level from the
 * table row.
 */
#include "equipment/stones/StoneInfo.h"

#include <algorithm>

#include "core/data/MostOwned.h"
#include "core/data/tables/EquipmentTables.h"
#include "equipment/stones/StoneMessages.h"
#include "equipment/stones/StoneRules.h"

namespace kavo {

const fuwenshiinfo* GetStone(const StoneInfo& stone) {
    return GetStone(stone.kind, stone.quality);
}

int stoneLevel(const StoneInfo& stone) {
    if (stone.quality >= g_ExpStone.size()) return 0;
    const auto& thresholds = g_ExpStone[stone.quality];
    // Counts the thresholds that are not above the experience: at quality 0, 239 gives level 2 and
    // 240 gives level 3. The first threshold is 0, so the result is at least 1.
    return static_cast<int>(std::ranges::upper_bound(thresholds, stone.exp) - thresholds.begin());
}

StoneBonuses wornStoneBonuses(const std::vector<StoneInfo>& stones) {
    StoneBonuses bonuses{};
    for (const StoneInfo& stone : stones) {
        const int level = stoneLevel(stone);
        if (stone.slot == 0 || level == 0 || stone.kind >= bonuses.size()) continue;
        if (const fuwenshiinfo* row = GetStone(stone)) {
            bonuses[stone.kind] = static_cast<std::int32_t>(level * row->valuePerLevel);
        }
    }
    return bonuses;
}

void RuneStones::moveTo(std::uint8_t newPosition) {
    // Recorded even if the new position is refused; both positions are then equal.
    previousPosition = position;
    if (newPosition < kDivinationCards) position = newPosition;
}

void RuneStones::addDivined(const StoneInfo& stone) {
    if (stone.kind == kStoneChip) {
        ++chips;
    } else if (isValidStone(stone) && hasRoom(list.size())) {
        list.push_back(stone);
    }
    // An empty yield uses up a free divination too. The test keeps the unsigned count from
    // wrapping to 255.
    if (freeDivinations > 0) --freeDivinations;
}

}  // namespace kavo
