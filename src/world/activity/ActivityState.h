// What the three activity screens share, and what outlasts a battle.
#pragma once

#include "world/activity/ActivityMessages.h"
#include "world/activity/ChallengeCounts.h"

namespace kavo {

// The rows received last. Their bonuses include what the stars give.
inline std::vector<ActivityDetail> m_vecActivity;
// The stars that the player held on a map before its last battle.
inline std::uint8_t lastStar = 0;
// What the map choice open last has asked for, and the offer for the map chosen last on a stage entry.
inline ChallengeCounts g_challengeCounts;

void storeActivityList(std::vector<ActivityDetail> rows);
// Null when the list has no such row.
ActivityDetail* activityRow(std::size_t index);
// The stars won in the row's type and difficulty.
std::uint32_t totalStars(const ActivityDetail& row);

}  // namespace kavo
