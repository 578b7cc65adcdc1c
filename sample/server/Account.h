// What the practice server remembers of one player. State that only one feature uses goes into `features`, not here.
// The rules that change several fields together are in player/.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/data/CMyInfo.h"
#include "core/data/ccItemBags.h"
#include "core/data/ccMailContainer.h"
#include "server/DailyCount.h"
#include "server/FeatureStates.h"

namespace kavo {
struct GameTables;
}

namespace kavo::server {

struct Account {
    std::uint32_t level() const;
    // An id for a new war soul, item, stone or mail.
    std::uint32_t newId() { return ++lastId; }

    // Null when the player owns none with that id. Valid until the list next changes.
    ObjectUnitInfo* unit(std::uint32_t uid);
    serverWeaponInfo* weapon(std::uint32_t itemId);
    StoneInfo* stone(std::uint32_t id);

    std::string name;
    std::uint8_t headIcon = 0;
    std::uint32_t exp = 0;
    std::uint8_t openingStep = 0;
    std::uint32_t finishedGuides = 0;                // bit n is guide n
    std::map<std::uint32_t, std::uint8_t> mapStars;  // by map id, of every kind of map

    std::uint32_t gold = 0;
    std::uint32_t crystals = 0;
    std::uint32_t skillStones = 0;
    std::uint32_t summonTickets = 0;
    std::uint32_t souls = 0;  // the mystery shop's currency
    std::uint32_t crystalsSpent = 0;
    std::uint32_t rechargeTotal = 0;
    std::uint8_t vipLevel = 0;

    std::uint32_t stamina = 0;
    std::int64_t staminaCountedAt = 0;  // when the next point began to grow; 0 while none is growing
    DailyCount staminaPurchases;

    std::vector<ObjectUnitInfo> units;
    std::uint32_t soulCapacity = 0;
    std::array<std::array<std::uint32_t, kTeamSize>, kSavedTeams> teams{};  // uids by team and slot - 1
    std::uint8_t currentTeam = 0;
    std::map<std::uint8_t, std::uint32_t> partners;    // uids by slot
    std::map<std::uint32_t, std::uint32_t> fragments;  // counts by fragment id

    std::vector<serverWeaponInfo> weapons;  // their `cell` is not set
    std::array<std::int32_t, kTalentCount> talentLevels{};
    std::uint32_t talentResetFactor = 1;

    std::vector<StoneInfo> stones;
    std::uint32_t stoneChips = 0;
    std::uint8_t divinationPosition = 0;
    DailyCount freeDivinationsUsed;

    std::vector<ccItemInstance> items;
    std::map<std::uint32_t, std::uint32_t> itemCounts;  // the mushroom medicines, by id
    std::vector<ccMailInstance> mails;

    // The table ids of all that the player has ever owned, for the handbook.
    std::set<std::uint32_t> collectedUnits;
    std::set<std::uint32_t> collectedWeapons;

    std::uint32_t lastId = 0;
    FeatureStates features;
};

// A player who has not seen the opening yet.
Account newAccount(const GameTables& tables);

// Gives a new player what the guided first steps need: a team led by `firstHeroId` (the first units added, in slot
// order), spare heroes to level up and to use as material, and a weapon for the leader to put on.
void equipNewcomer(Account& account, const GameTables& tables, std::uint32_t firstHeroId);

// A player far into the game, with everything open and no guide left.
Account veteranAccount(const GameTables& tables);

}  // namespace kavo::server
