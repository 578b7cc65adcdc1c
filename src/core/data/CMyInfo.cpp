/*
 * Answers questions about the player's state by searching the lists that server replies fill, and
 * works out what follows from them, such as level progress, worn equipment and stars. Most lookups
 * are linear searches that give null, 0 or a blank value when nothing matches. Map results are
 * split by id into story results, with one row per map, and activity results, which are appended
 * in the order they come. Two private flags keep an account's first profile and first results from
 * being announced as news.
 */
#include "core/data/CMyInfo.h"

#include <algorithm>

#include "core/data/AttributeSources.h"
#include "core/data/KeyFinder.h"
#include "core/data/MostOwned.h"
#include "core/data/tables/EquipmentTables.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/Levels.h"
#include "core/data/tables/MapTables.h"
#include "core/data/tables/UnitTables.h"
#include "roster/LineupBonus.h"

namespace kavo {
namespace {

// Rows follow `Talent` and columns the level, with 0 for an unlearned talent. Critical strikes at
// level 3, for example, give 8.
constexpr int g_Talent[kTalentCount][kMaxTalentLevel + 1] = {
    {0, 120, 240, 360, 480, 600, 720, 840, 960, 1080, 1200},  // hit points
    {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300},       // recovery
    {0, 70, 140, 210, 280, 350, 420, 490, 560, 630, 700},     // normal attack
    {0, 70, 140, 210, 280, 350, 420, 490, 560, 630, 700},     // magic attack
    {0, 50, 107, 162, 217, 275, 325, 377, 432, 487, 540},     // normal defence
    {0, 50, 107, 162, 217, 275, 325, 377, 432, 487, 540},     // magic defence
    {0, 2, 4, 8, 12, 14, 16, 18, 20, 22, 25},                 // critical strikes
};

struct TutorialHero {
    std::uint32_t unitId;
    std::uint32_t activeSkill;
    std::uint32_t passiveSkill;
};

constexpr TutorialHero kTutorialTeam[kTeamSize] = {
    {10009, 90030, 90046},
    {20014, 90032, 90048},
    {30017, 90155, 90052},
    {40013, 90155, 90052},
};
// The slot is added to this, so the four heroes get the uids 90000001 to 90000004.
constexpr std::uint32_t kTutorialUidBase = 90'000'000;
constexpr std::uint32_t kTutorialExp = 100;

// The ids below belong to the world bosses, which earn no stars.
constexpr std::uint32_t kFirstStoryResultId = 10;

template <class Predicate>
std::uint32_t sumStars(const std::vector<CMyInfo::mapres>& results, Predicate counts) {
    std::uint32_t stars = 0;
    for (const auto& result : results) {
        if (counts(result)) stars += result.stars;
    }
    return stars;
}

// Matches on the map id without its last four digits. Type 3 at difficulty 2 gives 302, which
// covers the ids 3020000 to 3029999.
auto ofActivity(std::uint32_t type, std::uint32_t difficulty) {
    return [=](const CMyInfo::mapres& result) { return result.mapId / 10000 == type * 100 + difficulty; };
}

}  // namespace

std::unique_ptr<CMyInfo> g_pMyInfo;

void CMyInfo::ExpToLevel() {
    const std::uint8_t before = level;
    level = static_cast<std::uint8_t>(getUserLvByExp(exp));
    // The first call only learns the level, so logging in is not reported as a level-up. Reaching
    // the highest level does not set the flag either.
    levelUp = m_levelKnown && level != before && level < kMaxPlayerLevel;
    m_levelKnown = true;
    // The highest level has no next threshold to measure against. `levelExp` and `levelSpan` keep
    // their old values, and `GetNextLevelUpPercent` returns 1 without reading them.
    if (level == kMaxPlayerLevel) return;

    // `g_LevelExp[level - 1]` is where the level starts. If a level ran from 100 to 250, 160
    // experience would give a `levelExp` of 60 and a `levelSpan` of 150, which is 40 percent.
    levelExp = exp - g_LevelExp[level - 1];
    levelSpan = g_LevelExp[level] - g_LevelExp[level - 1];
}

float CMyInfo::GetNextLevelUpPercent() const {
    if (level >= kMaxPlayerLevel) return 1;
    // The span is 0 until `ExpToLevel` has run, and must not be divided by.
    return levelSpan == 0 ? 0 : static_cast<float>(levelExp) / static_cast<float>(levelSpan);
}

int CMyInfo::TalentLevelToValue(int talent, int level) {
    const bool exists = talent >= 0 && talent < kTalentCount && level >= 0 && level <= kMaxTalentLevel;
    return exists ? g_Talent[talent][level] : 0;
}

ObjectUnitInfo* CMyInfo::GetObjectUnitInfoByid(std::uint32_t uid) {
    return findRow(units, &ObjectUnitInfo::uid, uid);
}

const ObjectUnitInfo* CMyInfo::unitInSlot(std::uint32_t slot) const {
    return findRow(units, [slot](const ObjectUnitInfo& unit) { return unit.inTeam() && unit.teamSlot == slot; });
}

void CMyInfo::ChangeObjectUnitInfo(const ObjectUnitInfo& unit) {
    // A known uid is updated even when the roster is full; the room check applies to new records
    // only, and uid 0 is not added.
    if (ObjectUnitInfo* held = GetObjectUnitInfoByid(unit.uid)) {
        *held = unit;
    } else if (unit.uid != 0 && hasRoom(units.size())) {
        units.push_back(unit);
    }
}

void CMyInfo::DeleteObjectUnitInfoByid(std::uint32_t uid) {
    const auto held = std::ranges::find(units, uid, &ObjectUnitInfo::uid);
    if (held != units.end()) units.erase(held);
}

void CMyInfo::doTutorialUnit() {
    units.clear();
    for (std::uint32_t slot = 1; slot <= kTeamSize; ++slot) {
        const TutorialHero& hero = kTutorialTeam[slot - 1];
        // A unit that the table lacks still fills its slot, with a blank base, so the team has
        // four members in any case.
        const UnitInfo* row = GetUnitInfoByid(hero.unitId);
        units.push_back({.uid = kTutorialUidBase + slot,
                         .base = row ? row->base : UnitInfoBase{},
                         .exp = kTutorialExp,
                         .teamSlot = slot,
                         .skillId = hero.activeSkill,
                         .skillId2 = hero.passiveSkill});
    }
}

void CMyInfo::CalLineup() {
    // Nothing else in this class refreshes the bonuses, so this has to be called again after
    // `units` changes.
    lineupBonus = lineupPercentages(units);
}

serverWeaponInfo* CMyInfo::weaponById(std::uint32_t itemId) {
    return findRow(weapons, &serverWeaponInfo::itemId, itemId);
}

std::uint32_t CMyInfo::GetWeaponOnlyidByUnitPos(std::uint32_t unitUid, std::uint8_t pos) const {
    const serverWeaponInfo* worn = findRow(weapons, [=](const serverWeaponInfo& weapon) {
        return weapon.ownerUnitId == unitUid && weapon.equipPos == pos;
    });
    return worn ? worn->itemId : 0;
}

std::vector<std::uint32_t> CMyInfo::GetWeaponListByUnitId(std::uint32_t unitUid) const {
    std::vector<std::uint32_t> cellIds;
    for (const serverWeaponInfo& weapon : weapons) {
        if (weapon.wornBy(unitUid)) cellIds.push_back(weapon.cellId);
    }
    return cellIds;
}

serverWeaponInfo CMyInfo::GetWeaponInfoByUnitId(std::uint32_t unitUid) const {
    serverWeaponInfo sum;
    for (const serverWeaponInfo& weapon : weapons) {
        if (weapon.wornBy(unitUid)) addTo(sum.attr, weapon.attr);
    }
    return sum;
}

SetBonus CMyInfo::getTierBySlot(std::uint32_t slot) const {
    const ObjectUnitInfo* unit = unitInSlot(slot);
    if (!unit) return {};

    // Collects up to four table ids from the end of the list, so the items added last count first.
    // Places left over stay 0: a hero with two items gives two ids and two zeros.
    std::array<std::uint32_t, 4> lastFirst{};
    std::size_t found = 0;
    for (auto weapon = weapons.rbegin(); weapon != weapons.rend() && found < lastFirst.size(); ++weapon) {
        if (weapon->ownerUnitId == unit->uid) lastFirst[found++] = weapon->cellId;
    }
    return getTierPropertyByTierList(getWeaponTierByWeaponList(lastFirst[0], lastFirst[1], lastFirst[2], lastFirst[3]));
}

Summmon* CMyInfo::GetSummonById(std::uint32_t id) {
    return findRow(beasts.list, &Summmon::id, id);
}

Summmon* CMyInfo::GetSummonByPos(int index) {
    // The index is checked before it is used on `placed`. The result is also null when no beast in
    // the list has the placed id.
    return index == 0 || index == 1 ? GetSummonById(beasts.placed[index]) : nullptr;
}

const achievementInfo* CMyInfo::GetAchieveMentInfoByid(std::uint32_t id) const {
    return findRow(achievements, [id](const achievementInfo& achievement) { return achievement.id == id; });
}

void CMyInfo::storeMapResults(const std::vector<mapres>& results) {
    activityResults.clear();
    // With no story results yet, the whole list is the account's past, and `insertMapRes` must not
    // announce its stages as newly cleared.
    m_firstResults = storyResults.empty();
    KeyFinder known(storyResults, &mapres::mapId, results.size());
    for (const mapres& result : results) {
        if (result.mapId >= kFirstActivityResultId) {
            insertActMapRes(result.mapId, result.stars);
        } else if (mapres* held = known.find(result.mapId)) {
            // Updating a known map leaves `newestMapId` and the two news flags alone.
            held->stars = result.stars;
        } else if (hasRoom(storyResults.size())) {
            insertMapRes(result.mapId, result.stars);
            // The finder has to learn of the row just added, so that a repeat of the same map
            // later in the list updates it.
            known.indexNewRows();
        }
    }
    // From here on, a new story result that arrives by itself can raise the news flags.
    m_firstResults = false;
}

void CMyInfo::insertMapRes(std::uint32_t mapId, std::uint8_t stars) {
    if (mapId < kFirstStoryResultId) return;
    if (mapres* known = findRow(storyResults, &mapres::mapId, mapId)) {
        known->stars = stars;
        return;
    }
    if (!hasRoom(storyResults.size())) return;

    storyResults.push_back({mapId, stars});
    newestMapId = mapId;
    // A new map without stars is stored and becomes `newestMapId`, but counts as no achievement.
    if (m_firstResults || stars == 0) return;
    // A boss stage is tested first, so one that is also the last of its group sets only
    // `newStageGate`.
    if (GetIsGuandiByMapid(mapId)) {
        newStageGate = true;
    } else if (GetMaxMapidbyMapid(mapId) == mapId) {
        groupCompleted = true;
    }
}

// Each list of results starts the activity results afresh, so they hold no more than one message brings.
void CMyInfo::insertActMapRes(std::uint32_t mapId, std::uint8_t stars) {
    activityResults.push_back({mapId, stars});
}

std::uint8_t CMyInfo::GetStarByMapid(std::uint32_t mapId) const {
    const auto& results = mapId < kFirstActivityResultId ? storyResults : activityResults;
    const mapres* result = findRow(results, &mapres::mapId, mapId);
    return result ? result->stars : 0;
}

std::uint8_t CMyInfo::GetMaxGetid(std::uint32_t groupId) const {
    // The sum is narrowed to one byte, so it is exact up to 255. Maps without a row in the stage
    // table belong to no group and are left out.
    return static_cast<std::uint8_t>(sumStars(storyResults, [groupId](const mapres& result) {
        const Mapdiaoluounit* stage = GetDituName(result.mapId);
        return stage && stage->groupId == groupId;
    }));
}

bool CMyInfo::isQuestCompelete(std::uint32_t mapId) const {
    const mapres* result = findRow(storyResults, &mapres::mapId, mapId);
    // A map that has no result yet counts as having no stars.
    return !result || result->stars == 0;
}

std::uint32_t CMyInfo::GetStarByGift(std::uint32_t low, std::uint32_t high) const {
    return sumStars(storyResults, [=](const mapres& result) { return result.mapId >= low && result.mapId <= high; });
}

std::uint32_t CMyInfo::GetMaxActivityidByType(std::uint32_t type, std::uint32_t difficulty) const {
    // Rows are in order of arrival, so the last match is the latest one.
    const mapres* result = findLastRow(activityResults, ofActivity(type, difficulty));
    return result ? result->mapId : 0;
}

std::uint32_t CMyInfo::GetTotalActivityStar(std::uint32_t type, std::uint32_t difficulty) const {
    return sumStars(activityResults, ofActivity(type, difficulty));
}

std::uint8_t CMyInfo::GetActivityStarbyId(std::uint32_t mapId) const {
    // `insertActMapRes` appends without looking for an earlier row of the same map, so the newest
    // row is the one to read.
    const mapres* result = findLastRow(activityResults, &mapres::mapId, mapId);
    return result ? result->stars : 0;
}

void CMyInfo::forgetProgress() {
    units.clear();    // The opening appends to the roster.
    weapons.clear();  // They point into a table that the login loads anew.
    storyResults.clear();
    newestMapId = 0;
    newStageGate = false;
    groupCompleted = false;
    // The next account's stored results and first level are then taken in silently, as at a first
    // login. The activity results need no clearing here because `storeMapResults` does it.
    m_firstResults = true;
    m_levelKnown = false;
}

}  // namespace kavo
