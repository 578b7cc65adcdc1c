// Counts what the player does towards the daily tasks.
#pragma once

#include <cstdint>

namespace kavo::server {

struct Context;

// The ids of the daily-task table.
enum class Task : std::uint32_t {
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

void countTask(Context& context, Task task, std::uint32_t times = 1);
std::uint32_t taskProgress(Context& context, Task task);

}  // namespace kavo::server
