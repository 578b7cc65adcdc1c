// What the server has granted for the daily tasks' points, and the notice that lists it.
#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace kavo {

class CDlgReSureTip;

// As it follows the result in `msg::DailyTaskReward`.
struct TaskGrant {
    std::int32_t gold = 0;
    std::int32_t crystals = 0;
    std::uint32_t unitId = 0;
    std::int32_t unitCount = 0;
    std::uint32_t fragmentId = 0;
    std::int32_t fragmentCount = 0;
    std::int32_t stamina = 0;
};
static_assert(sizeof(TaskGrant) == 28);

Ref<CDlgReSureTip> makeTaskSummary(const TaskGrant& grant);

}  // namespace kavo
