// What the stages of a cooperation run are worth.
#pragma once

#include "world/dispatch/DispatchState.h"

namespace kavo {

inline constexpr std::uint32_t kDispatchBonusSteps = 20;

// The three figures of each step, by tier, line and step.
inline constexpr auto g_dispatchBonus = [] {
    using Figures = std::array<std::uint32_t, 3>;
    std::array<std::array<std::array<Figures, kDispatchBonusSteps>, kDispatchLines>, kDispatchTiers> table{};
    for (std::uint32_t tier = 0; tier < kDispatchTiers; ++tier) {
        for (std::uint32_t line = 0; line < kDispatchLines; ++line) {
            for (std::uint32_t step = 0; step < kDispatchBonusSteps; ++step) {
                const std::uint32_t weight = (step + 1) * (tier + 1);
                const std::uint32_t value = weight * (10 + 2 * line) * 10'000;
                table[tier][line][step] = {value / 10, value / 10'000, weight};
            }
        }
    }
    return table;
}();

}  // namespace kavo
