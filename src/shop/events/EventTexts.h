// The wording of the limited events' dates, countdowns and rewards.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kavo {

struct NewSoulRewardInfo;
struct timelimit_Activity;

// A date of the server's, without its seconds.
std::string_view shortDate(std::string_view date);

// The ranks of a band of the time-soul event, and what they earn. The first band follows rank 0.
std::string bandText(const NewSoulRewardInfo& band, std::uint32_t previousLowestRank);

// What each step of the recharge event gives, in the pieces that make up its rich text.
std::vector<std::string> rechargeGiftText(const std::vector<timelimit_Activity>& steps);

}  // namespace kavo
