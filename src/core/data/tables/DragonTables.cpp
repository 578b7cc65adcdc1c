/*
 * Scans the dragon city tables in row order: a ring yields its first row or null, and a box id
 * with no rows leaves the caller's vector empty.
 */
#include "core/data/tables/DragonTables.h"

#include "core/data/tables/FindRow.h"

namespace kavo {

const dragon::DragonData* getDgBonusInfobyLv(std::uint32_t ring) {
    return findRow(g_dragondatainfo, &dragon::DragonData::ring, ring);
}

void getDgbaoxiangByid(std::uint32_t boxId, std::vector<dragon::DgbaoxiangReward>& rewards) {
    rewards.clear();
    for (const dragon::DgbaoxiangReward& row : g_baoxiangrewardinfo) {
        if (row.boxId == boxId) rewards.push_back(row);
    }
}

}  // namespace kavo
