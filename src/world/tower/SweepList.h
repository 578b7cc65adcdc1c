// The stages that an automatic sweep of the tower has passed, each with its reward, and what its log says of them.
#pragma once

#include <string>

#include "world/tower/TowerMessages.h"

namespace kavo::Activity_Tower {

struct rewardunit {
    cengguan position;
    tower_reward reward;
};

// The stages after `from`, up to `to`.
std::vector<rewardunit> calcSweepList(cengguan from, cengguan to, const std::vector<tower_reward>& rewards);

// Values of 0 and ids that the tables lack get no line.
std::vector<std::string> sweepLogLines(const rewardunit& swept);

std::string positionText(cengguan position);

}  // namespace kavo::Activity_Tower
