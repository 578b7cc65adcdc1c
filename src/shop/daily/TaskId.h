// The ids of the daily-task table, each of which stands for something that the player does.
#pragma once

#include <cstdint>

namespace kavo {

enum class TaskId : std::uint32_t {
    StoryBattle = 1,
    ActivityDungeon,
    Tower,
    Cooperation,
    WorldBoss,
    Sweep,
    Elite,
    Bathe,
    Divine,
    Alchemy,
    Mine,
    LearnSkill,
    EvolveUnit,
    GiveStamina,
    LevelUpUnit,
    SellUnit,
    DecomposeUnit,
    StrengthenWeapon,
    EvolveWeapon,
    DragonFight,
    Summon,
};

}  // namespace kavo
