// What the pages of a quest say. An id without a quest definition is taken as a map id.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kavo {

struct Mapdiaoluounit;

inline constexpr int kQuestRewardSlots = 8;

struct QuestRewardLine {
    std::string_view icon;
    std::string name;
    std::string value;
};

std::uint32_t questMapId(std::uint32_t questId);

// Each is empty when the tables lack what it needs.
std::string questTitle(std::uint32_t questId);
std::string questOutline(std::uint32_t questId);
std::string questDetail(std::uint32_t questId);

// The map's amounts, then as many of its drops as there are slots for.
std::vector<QuestRewardLine> questRewards(const Mapdiaoluounit& map);

}  // namespace kavo
