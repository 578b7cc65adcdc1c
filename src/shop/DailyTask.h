// What the player has done of today's tasks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kavo {

// The progress on one row of the daily-task table.
struct DailyTask {
    std::uint32_t id = 0;
    std::uint32_t progress = 0;
};

// A task that the server describes whole, in `msg::DailyTaskList`.
struct DailyStruct {
    std::uint32_t id = 0;
    std::uint32_t kind = 0;
    std::string text;
    std::uint32_t target = 0;
    std::uint32_t progress = 0;
    std::uint32_t points = 0;
};

struct DailyReward {
    std::uint32_t threshold = 0;  // the points it needs, which also name it
    std::uint32_t claimed = 0;
};

struct DailyTasks {
    std::vector<DailyTask> progress;
    std::uint32_t claimedBoxes = 0;  // bits 0 to 2: the boxes for 30, 60 and 100 points
    std::vector<DailyStruct> tasks;
    std::vector<DailyReward> rewards;
};

}  // namespace kavo
