// The definition of a quest, and the file that holds them all.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kavo {

struct CQuestReward {
    std::array<std::uint32_t, 4> words{};
    std::vector<std::uint32_t> ids;
};

struct CQuestCondi {
    std::uint8_t kind = 0;
    std::uint32_t value = 0;
    std::uint8_t secondKind = 0;
    std::uint8_t thirdKind = 0;
    std::uint32_t secondValue = 0;
};

// The screens use the name, the map and the two texts; the rest is kept as the designers wrote it.
struct CQuest {
    std::uint32_t id = 0;
    std::string name;
    std::uint8_t kind = 0;
    std::array<std::uint32_t, 4> values{};
    std::uint32_t mapId = 0;
    std::string detail;  // its lines are separated by '#'
    std::string outline;
    CQuestReward reward;
    std::vector<CQuestCondi> conditions;
};

// The quests of a "quest.bin" by id, up to the first record that is not whole.
std::map<std::uint32_t, CQuest> readQuests(std::string_view file);

}  // namespace kavo
