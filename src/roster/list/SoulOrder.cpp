#include "roster/list/SoulOrder.h"

#include <algorithm>

#include "core/data/tables/Levels.h"
#include "core/data/tables/UnitTables.h"

namespace kavo {
namespace {

using Comparator = bool (*)(const ObjectUnitInfo&, const ObjectUnitInfo&);

// By SortMode.
constexpr std::array<Comparator, 4> sortorder[kSortModes]{
    {objcomparebyquality, objcomparebyjob, objcomparebyid, objcomparebylv},
    {objcomparebylv, objcomparebyquality, objcomparebyjob, objcomparebyid},
    {objcomparebyjob, objcomparebyquality, objcomparebyid, objcomparebylv},
};

unsigned tableQualityOf(const ObjectUnitInfo& unit) {
    const UnitInfo* row = GetUnitInfoByid(unit.base.unitId);
    return row ? row->base.quality : unit.base.quality;
}

}  // namespace

std::uint32_t levelOf(const ObjectUnitInfo& unit) {
    return UnitTransformExp(unit.exp, unit.base.quality).level;
}

bool objcomparebyquality(const ObjectUnitInfo& a, const ObjectUnitInfo& b) {
    return tableQualityOf(a) > tableQualityOf(b);
}

bool objcomparebylv(const ObjectUnitInfo& a, const ObjectUnitInfo& b) {
    return levelOf(a) > levelOf(b);
}

bool objcomparebyexp(const ObjectUnitInfo& a, const ObjectUnitInfo& b) {
    return a.exp > b.exp;
}

bool objcomparebyjob(const ObjectUnitInfo& a, const ObjectUnitInfo& b) {
    return a.base.job < b.base.job;
}

bool objcomparebyid(const ObjectUnitInfo& a, const ObjectUnitInfo& b) {
    return a.base.unitId < b.base.unitId;
}

void Sort(std::vector<ObjectUnitInfo>& units, SortMode mode) {
    const auto& keys = sortorder[static_cast<int>(mode)];
    std::ranges::stable_sort(units, [&keys](const ObjectUnitInfo& a, const ObjectUnitInfo& b) {
        for (const Comparator goesBefore : keys) {
            if (goesBefore(a, b)) return true;
            if (goesBefore(b, a)) return false;
        }
        return false;
    });
}

}  // namespace kavo
