/*
 * Looks up units and fragments by id; a missing row comes back as null, an empty record or 0, so
 * callers have to allow for that.
 */
#include "core/data/tables/UnitTables.h"

#include <optional>

#include "core/data/tables/FindRow.h"
#include "core/data/tables/GameTables.h"

namespace kavo {

const UnitInfo* GetUnitInfoByid(std::uint32_t id) {
    return g_tables.unit(id);
}

unitfragment getFragByid(std::uint32_t id) {
    const unitfragment* row = findLastRow(g_vunitfragment, &unitfragment::id, id);
    return row ? *row : unitfragment{};
}

std::uint32_t getFragDistanceByid(std::uint32_t id, std::uint32_t have) {
    const unitfragment* row = findRow(g_vunitfragment, &unitfragment::id, id);
    // The comparison keeps the unsigned subtraction from wrapping: with 30 needed and 50 held the
    // result is 0.
    return row && row->needed > have ? row->needed - have : 0;
}

std::uint32_t getMinFragByType(std::uint8_t quality) {
    // An optional keeps a real soul value of 0 apart from "none found yet".
    std::optional<std::uint32_t> smallest;
    for (const unitfragment& fragment : g_vunitfragment) {
        const UnitInfo* unit = GetUnitInfoByid(fragment.unitId);
        if (!unit || unit->base.quality != quality) continue;
        if (!smallest || fragment.soulValue < *smallest) smallest = fragment.soulValue;
    }
    return smallest.value_or(0);
}

}  // namespace kavo
