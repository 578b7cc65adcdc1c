/*
 * Orders war souls by four keys, whose sequence depends on the sort mode. `Sort` picks the row of
 * keys, and `sortRuns` sorts by the first, then calls itself on each stretch of records with the
 * same value to sort it by the next. Records that are equal in all four keys keep the order in
 * which they came.
 */
#include "roster/list/SoulOrder.h"

#include <algorithm>

#include "core/data/tables/Levels.h"
#include "core/data/tables/UnitTables.h"

namespace kavo {
namespace {

using Comparator = bool (*)(const ObjectUnitInfo&, const ObjectUnitInfo&);
using RunValue = std::uint32_t (*)(const ObjectUnitInfo&);
using Units = std::vector<ObjectUnitInfo>::iterator;

// The order of one key, and the value by which the records that it left together are told apart for the next key.
struct SortKey {
    Comparator goesBefore;
    RunValue runValue;
};

// `runValue` has to be comparable with `==`, so each key reduces its property to a number.
constexpr SortKey kQuality{objcomparebyquality,
                           [](const ObjectUnitInfo& unit) -> std::uint32_t { return unit.base.quality; }};
constexpr SortKey kJob{objcomparebyjob,
                       [](const ObjectUnitInfo& unit) { return static_cast<std::uint32_t>(unit.base.job); }};
constexpr SortKey kKind{objcomparebyid, [](const ObjectUnitInfo& unit) -> std::uint32_t { return unit.base.unitId; }};
constexpr SortKey kLevel{objcomparebylv, levelOf};

// By SortMode.
constexpr std::array<SortKey, 4> sortorder[kSortModes]{
    {kQuality, kJob, kKind, kLevel},
    {kLevel, kQuality, kJob, kKind},
    {kJob, kQuality, kKind, kLevel},
};

// Sorts by the key at `depth`, then each run of records with one value of it by the next key.
void sortRuns(Units first, Units last, const std::array<SortKey, 4>& keys, std::size_t depth) {
    const SortKey& key = keys[depth];
    // The sort must be stable, or ties in the last key would lose their incoming order.
    std::stable_sort(first, last, key.goesBefore);
    // Ends the recursion after the fourth key, at depth 3.
    if (depth + 1 == keys.size()) return;

    constexpr std::uint32_t kBeforeFirst = 1'000'000;
    std::uint32_t previous = kBeforeFirst;
    // `run` is the start of the current stretch. At the first record it equals `unit`, so the
    // first call gets an empty range, which sorts nothing.
    Units run = first;
    for (Units unit = first; unit != last; ++unit) {
        const std::uint32_t value = key.runValue(*unit);
        if (value == previous) continue;
        sortRuns(run, unit, keys, depth + 1);
        run = unit;
        previous = value;
    }
    // No change of value follows the last run, so it is sorted after the loop. With values 5, 5, 4
    // the loop handles the two fives on reaching the 4, and this call handles the 4.
    sortRuns(run, last, keys, depth + 1);
}

}  // namespace

std::uint8_t tableQualityOf(const ObjectUnitInfo& unit) {
    const UnitInfo* row = GetUnitInfoByid(unit.base.unitId);
    // The record's own quality serves when the table has no row for the unit.
    return row ? row->base.quality : unit.base.quality;
}

std::uint32_t levelOf(const ObjectUnitInfo& unit) {
    // Worked out from the experience on every call, since the record is not asked for a level.
    return UnitTransformExp(unit.exp, unit.base.quality).level;
}

bool objcomparebyquality(const ObjectUnitInfo& a, const ObjectUnitInfo& b) {
    // Higher quality comes first. The comparison is strict, as `std::stable_sort` requires: equal
    // records must give false both ways.
    return tableQualityOf(a) > tableQualityOf(b);
}

bool objcomparebylv(const ObjectUnitInfo& a, const ObjectUnitInfo& b) {
    return levelOf(a) > levelOf(b);
}

bool objcomparebyexp(const ObjectUnitInfo& a, const ObjectUnitInfo& b) {
    return a.exp > b.exp;
}

bool objcomparebyjob(const ObjectUnitInfo& a, const ObjectUnitInfo& b) {
    // Unlike quality and level, jobs and kinds run upwards, from the lowest value.
    return a.base.job < b.base.job;
}

bool objcomparebyid(const ObjectUnitInfo& a, const ObjectUnitInfo& b) {
    return a.base.unitId < b.base.unitId;
}

void Sort(std::vector<ObjectUnitInfo>& units, SortMode mode) {
    // The mode is used directly as an index, so its values must match the order of the rows in
    // `sortorder`.
    sortRuns(units.begin(), units.end(), sortorder[static_cast<int>(mode)], 0);
}

}  // namespace kavo
