// Making, growing and placing war souls.
#pragma once

#include <cstdint>
#include <vector>

#include "roster/ObjectUnitInfo.h"

namespace kavo {
struct GameTables;
struct UnitInfo;
}  // namespace kavo

namespace kavo::server {

struct Account;

// A war soul of that kind with its default skills and no `uid`, as a made-up player may own it too.
ObjectUnitInfo makeUnit(const UnitInfo& kind, std::uint32_t level = 1);

// Adds a new war soul to the roster. Null when the table lacks the kind; valid until the roster next changes.
ObjectUnitInfo* grantUnit(Account& account, const GameTables& tables, std::uint32_t unitId, std::uint32_t level = 1);

std::uint32_t unitLevel(const ObjectUnitInfo& unit);

// Adds experience up to the unit's level cap. Each level gained adds its growth to every attribute.
void addUnitExp(ObjectUnitInfo& unit, std::uint64_t exp);

// Also takes it out of the teams and the partners, and frees what it wore.
void removeUnit(Account& account, std::uint32_t uid);

// Puts a war soul into slot 1 to 4 of the current team, in place of the one there, or takes it out with slot 0.
void placeInTeam(Account& account, std::uint32_t uid, std::uint32_t slot);

// The war soul's attributes with its equipment and the talents.
Attributes fightingValues(const Account& account, const ObjectUnitInfo& unit);
// The sum of those, for one war soul and for the battle team.
std::uint32_t combatPower(const Attributes& values);
std::uint32_t combatPower(const Account& account);

// The team's power as its screen adds it up, where a lineup whose war souls all stand in the team or among the
// partners raises the base values of its members in the team. `members` are the team, by their `teamSlot`.
std::uint32_t teamPower(const Account& account, const GameTables& tables, const std::vector<ObjectUnitInfo>& members);
// The members of the battle team.
std::vector<ObjectUnitInfo> teamMembers(const Account& account);

}  // namespace kavo::server
