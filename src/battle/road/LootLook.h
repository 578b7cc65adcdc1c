// Which pictures stand for a piece of loot, and where it is counted. Free of the engine.
#pragma once

#include <optional>
#include <string>

#include "battle/BattleStart.h"

namespace kavo {

// The entries of the view-item panel.
enum class LootGroup { Units, Mushrooms, Equipment, SkillStones };
inline constexpr std::size_t kLootGroups = 4;

struct LootLook {
    std::string picture;  // the one that flies to the top bar
    std::string icon;     // the one that stays there
    LootGroup group{};
};

LootLook generalLook(LootGroup group);
// Nothing for gold, action points and kinds that do not exist.
std::optional<LootLook> lookOf(lootinfo loot);

}  // namespace kavo
