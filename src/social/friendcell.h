// Another player as the friend list, the requests and the search show them.
#pragma once

#include <cstdint>
#include <string>

namespace kavo {

struct friendsearchcell {
    std::string name;
    std::uint8_t headIcon = 0;
    std::uint8_t vipLevel = 0;
    std::uint32_t exp = 0;
    std::uint8_t level = 0;       // worked out from `exp`
    std::uint32_t keptValue = 0;  // sent by the server and never shown
    std::string familyName;
};

struct friendcell : friendsearchcell {
    bool staminaGiven = false;      // the player has given this friend stamina today
    std::uint32_t giftSeconds = 0;  // how long this friend's stamina gift can still be taken; 0 without a gift
    std::int64_t receivedAt = 0;    // the wall clock from which `giftSeconds` count
};

}  // namespace kavo
