// The messages of the activity dungeons: the difficulties and the progress in each, entering one, and buying buffs.
#pragma once

#include <cstdint>
#include <vector>

#include "core/net/Packet.h"
#include "world/activity/ActivityRules.h"

namespace kavo {

// The player's standing in one difficulty of an activity.
struct ActivityDetail {
    std::uint8_t type = 0;
    std::uint8_t difficultyIndex = 0;
    std::uint32_t progressMapId = 0;  // 0 when no map has been reached
    bool underWay = false;            // selects the start button
    ActivityBuffs bonus;
};

struct ActivityLevel {
    std::uint8_t difficulty = 0;
    std::uint32_t requiredLevel = 0;
};

enum class EnterActivityResult : std::uint8_t { Entered = 0, LevelTooLow = 1, NoTickets = 2 };

struct EnterActivityReply {
    EnterActivityResult result{};
    std::uint8_t type = 0;
    std::uint8_t difficultyIndex = 0;
};

enum class BuyBuffResult : std::uint8_t { Bought = 0, AtCap = 1, CannotPay = 2, CannotPayEither = 3 };

struct BuyBuffReply {
    BuyBuffResult result{};
    std::uint8_t type = 0;
    std::uint8_t difficultyIndex = 0;
    std::uint32_t level = 0;  // what has been bought in all, without the star bonus
};

Packet activityProgressRequest(int type);
Packet enterActivityRequest(const ActivityDetail& row);
// `id` says which of the two buffs.
Packet buyBuffRequest(MessageId id, const ActivityDetail& row);

// The rows of the two lists belong together by their index. Neither has more than six.
std::vector<ActivityDetail> readActivityProgress(Packet& packet);
std::vector<ActivityLevel> readActivityDifficulties(Packet& packet);
EnterActivityReply readEnterActivityReply(Packet& packet);
BuyBuffReply readBuyBuffReply(Packet& packet);

}  // namespace kavo
