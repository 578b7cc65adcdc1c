/*
 * Keeps the records of one visit and works out what a win pays. The setters each replace one part
 * of the player's record and leave the rest, while enemies are appended one by one until the list
 * is cleared.
 */
#include "dragoncity/CDragonData.h"

#include <limits>

#include "core/data/tables/DragonTables.h"

namespace kavo {
namespace {

std::uint32_t withBonus(std::uint32_t amount, std::uint32_t percent) {
    constexpr std::uint32_t kLargest = std::numeric_limits<std::uint32_t>::max();
    const float total = static_cast<float>(amount) * (static_cast<float>(percent) / 100 + 1);
    // The limit is checked before the cast, since casting a float too large for the type is
    // undefined. 200 with 50 percent gives 300.
    return total < static_cast<float>(kLargest) ? static_cast<std::uint32_t>(total) : kLargest;
}

}  // namespace

WinGift winGiftOfRing(std::uint32_t ring) {
    const dragon::DragonData* row = getDgBonusInfobyLv(ring);
    if (!row) return {};
    return {withBonus(row->winGiftA, row->winBonusPercent), withBonus(row->winGiftB, row->winBonusPercent)};
}

void CDragonData::SetMyDragonInfo(const DragonStanding& standing) {
    // Assigns only the base part, so the summoners, the ranking and the bomb log stay.
    static_cast<DragonStanding&>(m_myDragonInfo) = standing;
}

void CDragonData::setCurDragonSummonInfo(std::string name, std::uint32_t face) {
    m_myDragonInfo.curSummonName = std::move(name);
    m_myDragonInfo.curSummonFace = face;
}

void CDragonData::setPrevDragonSummonInfo(std::string name, std::uint32_t bonus) {
    m_myDragonInfo.prevSummonName = std::move(name);
    m_myDragonInfo.prevSummonBonus = bonus;
}

const EnemyInfo* CDragonData::enemyAt(std::size_t index) const {
    return index < m_vecEnemy.size() ? &m_vecEnemy[index] : nullptr;
}

void CDragonData::InsertEnemyInfo(EnemyInfo enemy, std::uint32_t listKind) {
    if (listKind == 0) m_vecEnemy.push_back(std::move(enemy));
}

}  // namespace kavo
