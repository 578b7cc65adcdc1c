/*
 * Keeps the activity rows that the screens share and adds to them the bonus that stars earn.
 */
#include "world/activity/ActivityState.h"

#include "core/data/CMyInfo.h"

namespace kavo {

// Expects rows as received, because rows that were stored before would gain the star bonus twice.
// Seven stars in the treasure raid add 7 / 3 * 2 = 4 to both buffs. The caps are not applied here.
void storeActivityList(std::vector<ActivityDetail> rows) {
    m_vecActivity = std::move(rows);
    for (ActivityDetail& row : m_vecActivity) {
        if (row.progressMapId == 0) continue;
        const ActivityBuffs earned = starBonus(row.type, totalStars(row));
        row.bonus.attack += earned.attack;
        row.bonus.defence += earned.defence;
    }
}

// The pointer holds only until storeActivityList() replaces the rows, so look the row up again for
// each use.
ActivityDetail* activityRow(std::size_t index) {
    return index < m_vecActivity.size() ? &m_vecActivity[index] : nullptr;
}

std::uint32_t totalStars(const ActivityDetail& row) {
    return g_pMyInfo->GetTotalActivityStar(row.type + 1, row.difficultyIndex + 1);
}

}  // namespace kavo
