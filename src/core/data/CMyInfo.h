// The client's copy of the player's own state. The server is the authority: its replies write the fields and the
// screens read them. A pointer into one of the lists is valid until that list next changes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/data/tables/Attributes.h"
#include "equipment/beasts/Summmon.h"
#include "equipment/serverWeaponInfo.h"
#include "equipment/stones/StoneInfo.h"
#include "equipment/training/serverScarecrowInfo.h"
#include "roster/FragInfo.h"
#include "roster/ObjectUnitInfo.h"
#include "social/achievementInfo.h"
#include "social/friendcell.h"

namespace kavo {

// Stamina comes back by itself only below this.
inline constexpr std::uint32_t kFullStamina = 150;
inline constexpr std::size_t kSavedTeams = 5;
// Map ids below this are story maps; the results of all others count as activity results.
inline constexpr std::uint32_t kFirstActivityResultId = 1'000'000;

enum Talent : int {
    kTalentHp,
    kTalentHpRecover,
    kTalentNormalAttack,
    kTalentMagicAttack,
    kTalentNormalDefence,
    kTalentMagicDefence,
    kTalentCritical,
    kTalentCount,
};
inline constexpr int kMaxTalentLevel = 10;

struct WorldBossState {
    std::uint32_t mapId = 0;
    bool open = false;
    std::array<std::uint32_t, 3> details{};  // sent while the fight is open; no screen shows them
};

class CMyInfo {
public:
    struct mapres {
        std::uint32_t mapId = 0;
        std::uint8_t stars = 0;
    };

    // Works out `level`, `levelUp`, `levelExp` and `levelSpan` from `exp`.
    void ExpToLevel();
    // How much of the current level is done, from 0 to 1.
    float GetNextLevelUpPercent() const;

    // 0 for a talent or level that does not exist.
    static int TalentLevelToValue(int talent, int level);
    int GetTalentHp() const { return talentValue(kTalentHp); }
    int GetTalentHPRecover() const { return talentValue(kTalentHpRecover); }
    int GetTalentNormalAttack() const { return talentValue(kTalentNormalAttack); }
    int GetTalentMagicAttack() const { return talentValue(kTalentMagicAttack); }
    int GetTalentNormalDefence() const { return talentValue(kTalentNormalDefence); }
    int GetTalentMagicDefense() const { return talentValue(kTalentMagicDefence); }
    int GetTalentCriticalStrikes() const { return talentValue(kTalentCritical); }

    ObjectUnitInfo* GetObjectUnitInfoByid(std::uint32_t uid);
    // The war soul in team slot 1 to 4, or null.
    const ObjectUnitInfo* unitInSlot(std::uint32_t slot) const;
    // Replaces the record with the same `uid`, or appends a new one while the roster has room.
    void ChangeObjectUnitInfo(const ObjectUnitInfo& unit);
    void DeleteObjectUnitInfoByid(std::uint32_t uid);
    // Replaces the roster with the four heroes of the scripted first battles.
    void doTutorialUnit();
    // Works out `lineupBonus` from the combinations that the battle team completes.
    void CalLineup();

    serverWeaponInfo* weaponById(std::uint32_t itemId);
    // The item id of what the unit wears at an `EquipPos`, or 0.
    std::uint32_t GetWeaponOnlyidByUnitPos(std::uint32_t unitUid, std::uint8_t pos) const;
    // The equipment-table ids of what the unit wears.
    std::vector<std::uint32_t> GetWeaponListByUnitId(std::uint32_t unitUid) const;
    // A blank item whose attributes are the sums over what the unit wears.
    serverWeaponInfo GetWeaponInfoByUnitId(std::uint32_t unitUid) const;
    // The equipment-set bonuses of the hero in team slot 1 to 4.
    SetBonus getTierBySlot(std::uint32_t slot) const;

    Summmon* GetSummonById(std::uint32_t id);
    // The beast at battle position `index` + 1.
    Summmon* GetSummonByPos(int index);
    const achievementInfo* GetAchieveMentInfoByid(std::uint32_t id) const;

    // Takes the server's full list. Story results are updated in place, activity results replaced.
    void storeMapResults(const std::vector<mapres>& results);
    void insertMapRes(std::uint32_t mapId, std::uint8_t stars);
    void insertActMapRes(std::uint32_t mapId, std::uint8_t stars);
    std::uint8_t GetStarByMapid(std::uint32_t mapId) const;
    // The stars earned in one stage group.
    std::uint8_t GetMaxGetid(std::uint32_t groupId) const;
    // Despite its name, true while the story map has *no* stars.
    bool isQuestCompelete(std::uint32_t mapId) const;
    // The stars earned on the story maps from `low` to `high`.
    std::uint32_t GetStarByGift(std::uint32_t low, std::uint32_t high) const;
    // The map played last in an activity (1 to 7) at a difficulty (1 to 3), or 0.
    std::uint32_t GetMaxActivityidByType(std::uint32_t type, std::uint32_t difficulty) const;
    std::uint32_t GetTotalActivityStar(std::uint32_t type, std::uint32_t difficulty) const;
    std::uint8_t GetActivityStarbyId(std::uint32_t mapId) const;

    // Before another account logs in: drops the progress that its replies would build on instead of replacing.
    void forgetProgress();

    std::string name;
    std::uint8_t headIcon = 0;
    std::uint8_t extraHeadIcons = 0;
    std::uint8_t vipLevel = 0;
    std::uint32_t rechargeTotal = 0;
    std::uint32_t combatPower = 0;

    std::uint32_t exp = 0;
    std::uint8_t level = 1;
    bool levelUp = false;         // the latest profile changed the level
    std::uint32_t levelExp = 0;   // gained within the level
    std::uint32_t levelSpan = 0;  // from the level's start to the next one's

    std::uint32_t gold = 0;
    std::uint32_t crystals = 0;
    std::uint32_t skillStones = 0;  // the third figure of the money reply
    std::uint32_t summonTickets = 0;
    std::uint32_t stamina = 0;
    std::uint32_t secondsToNextStamina = 0;
    std::int32_t staminaPurchases = 0;  // today

    std::vector<ObjectUnitInfo> units;
    std::uint32_t soulCapacity = 0;
    std::vector<FragInfo> fragments;

    std::array<std::array<std::uint32_t, kTeamSize>, kSavedTeams> teams{};  // `uid`s by team and slot - 1
    std::uint8_t currentTeam = 0;
    std::vector<std::uint32_t> teamUnitKinds;         // the unit-table ids of the battle team
    std::array<Attributes, kTeamSize> lineupBonus{};  // percentages, by slot - 1
    Attributes partnerBonus{};                        // for the party as a whole

    std::vector<serverWeaponInfo> weapons;
    std::uint32_t weaponCapacity = 0;
    RuneStones stones;  // `stones.bonus` from kStoneHp on is what the battle adds to every hero
    SummonBeasts beasts;
    std::vector<serverScarecrowInfo> trainingRooms;  // a room without a record is closed
    std::array<std::int32_t, kTalentCount> talentLevels{};
    std::uint32_t talentResetFactor = 0;

    std::vector<mapres> storyResults;
    std::vector<mapres> activityResults;
    std::uint32_t newestMapId = 0;  // the story result added last
    bool newStageGate = false;      // a boss stage has just been cleared for the first time
    bool groupCompleted = false;    // likewise the last stage of a group
    std::string battleResultText;
    WorldBossState worldBoss;

    std::vector<friendcell> friends;
    std::vector<friendcell> friendRequests;
    std::uint32_t pendingStaminaGifts = 0;
    std::uint8_t staminaTakesLeft = 0;  // today
    std::uint8_t chatChannel = 0;       // the chat's filter; 0 shows every line
    std::string whisperName;            // the last private partner

    std::vector<achievementInfo> achievements;
    std::uint32_t achievementPoints = 0;
    bool achievementReady = false;  // a reward waits to be collected
    bool mysteryShopRotated = false;

private:
    int talentValue(Talent talent) const { return TalentLevelToValue(talent, talentLevels[talent]); }

    bool m_levelKnown = false;
    bool m_firstResults = true;  // the results that an account arrives with are no news
};

extern std::unique_ptr<CMyInfo> g_pMyInfo;

}  // namespace kavo
