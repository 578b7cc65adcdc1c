// The tables of war souls: their kinds, the lineups they form and the fragments they are composed from.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/tables/UnitInfoBase.h"

namespace kavo {

struct Skill_Random {
    std::uint32_t skillId = 0;
    std::uint32_t chance = 0;
};
static_assert(sizeof(Skill_Random) == 8);

// A skill that a unit can learn (lingwu: to grasp).
struct lingwucell {
    std::uint32_t skillId = 0;
    std::uint32_t chance = 0;
    std::uint32_t reserved = 0;
};
static_assert(sizeof(lingwucell) == 12);

struct UnitInfo {
    std::string name;
    UnitInfoBase base;
    std::uint32_t evolvesInto = 0;      // a unit id, 0 for none
    std::uint32_t materialExp = 0;      // the evolution experience it gives as material
    std::uint32_t evolveExpNeeded = 0;  // and what it needs to evolve
    std::uint32_t pictureId = 0;        // names its icon and keys its resource record
    // The first of each list is the unit's default skill.
    std::vector<Skill_Random> activeSkills;
    std::vector<Skill_Random> passiveSkills;
    std::array<std::vector<lingwucell>, 6> learnableSkills;
    std::string description;
};

// Heroes who strengthen each other when all of them are in the team.
struct LineUp {
    std::vector<std::uint32_t> members;
    Attributes bonusPercent{};
    std::string name;
    std::string description;
};

struct unitfragment {
    std::uint32_t id = 0;
    std::string name;
    std::uint32_t needed = 0;  // to compose the unit
    std::uint32_t unitId = 0;
    std::uint32_t soulValue = 0;  // what decomposing yields
};

extern const std::vector<UnitInfo>& g_vUnitInfo;
extern const std::vector<LineUp>& g_vlineup;
extern const std::vector<LineUp>& g_vluckylineup;
// The lineups that head the handbook's S and A pages, as unchecked indexes into g_vlineup.
extern const std::vector<std::uint32_t>& g_vpiclineups;
extern const std::vector<std::uint32_t>& g_vpiclineupa;
extern const std::vector<unitfragment>& g_vunitfragment;

const UnitInfo* GetUnitInfoByid(std::uint32_t id);

// The last row with that id; a zero record when there is none.
unitfragment getFragByid(std::uint32_t id);
// How many fragments are still missing.
std::uint32_t getFragDistanceByid(std::uint32_t id, std::uint32_t have);
// The smallest soul value among the fragments of units of that quality.
std::uint32_t getMinFragByType(std::uint8_t quality);

}  // namespace kavo
