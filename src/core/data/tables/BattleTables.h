// The tables of what a party meets on the road: monsters and their shields, chests and buffs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/tables/Attributes.h"
#include "core/data/tables/Loot.h"

namespace kavo {

struct MonsterInfo {
    std::uint32_t id = 0;
    std::string name;
    std::uint32_t baseRound = 0;  // the card lines that the player draws between two of its attacks
    std::uint32_t resourceId = 0;
    std::uint32_t skillId = 0;
    Attributes attr{};
    std::uint32_t gold = 0;
    std::uint32_t level = 0;
    std::uint32_t mirrored = 0;
    std::uint32_t type = 0;  // 0 to 4; selects the hint on how to fight it
    std::string title;
    std::vector<itemlootinfo> drops;
};

// An entry of the monster handbook (guaiwu tujian); its id is a monster resource id.
struct Guaiwutujian {
    std::uint32_t id = 0;
    std::string name;
    std::string description;
};

struct conditioninfo {
    std::uint32_t subject = 0;  // a job or a unit id
    std::uint32_t level = 0;    // the skill level asked of a job, 0 for any
};
static_assert(sizeof(conditioninfo) == 8);

struct ShieldLayerInfo {
    std::uint32_t count = 0;  // the attacks that break it
    std::string name;
    std::string text;
    std::vector<conditioninfo> conditions;
};

// A boss's divine shield (jingshen lichang: force field of the mind).
struct newjingshenlichang {
    std::uint32_t id = 0;
    std::array<ShieldLayerInfo, 7> layers;
};

// A chest (baoxiang).
struct baoxianginfo {
    std::uint32_t kind = 0;  // 1 is opened in the fight view, 0 is taken on the spot
    std::uint32_t id = 0;
    std::uint32_t visualKind = 0;  // 0 to 2; selects the effect of its opening
    std::vector<itemlootinfo> contents;
};

enum class BuffType : std::uint32_t { ActionPoints, Life, Attack, Defence };

struct buffinfo {
    std::uint32_t id = 0;
    std::string name;
    BuffType type{};
    std::int32_t value = 0;
};

extern const std::vector<MonsterInfo>& g_vMonsterInfo;
extern const std::vector<Guaiwutujian>& g_vGuaiwutujian;
extern const std::vector<newjingshenlichang>& g_vjingshen;
extern const std::vector<baoxianginfo>& g_vbaoxianginfo;
extern const std::vector<buffinfo>& g_vbuffinfo;

const MonsterInfo* GetMonsterInfoByid(std::uint32_t id);
const newjingshenlichang* getJingshenlichangByid(std::uint32_t id);
const baoxianginfo* GetChestByid(std::uint32_t id);
const buffinfo* GetBuffByid(std::uint32_t id);

}  // namespace kavo
