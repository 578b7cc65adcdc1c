// How many battles a map with a daily limit has left, and buying one more. Both replies have the same form.
#pragma once

#include <cstdint>

#include "core/net/MessageIds.h"
#include "core/net/Packet.h"

namespace kavo {

struct LevelCount {
    std::int32_t left = 0;
    std::int32_t bought = 0;  // today
};

struct ChallengeReply {
    static constexpr std::uint8_t kDone = 0;

    std::uint8_t result = kDone;
    LevelCount count;
};

inline Packet challengeCountRequest(std::uint32_t mapId) {
    return Packet(msg::MapChallenges).writeU32(mapId);
}

inline Packet buyChallengeRequest(std::uint32_t mapId) {
    return Packet(msg::BuyMapChallenge).writeU32(mapId);
}

inline ChallengeReply readChallengeReply(Packet& packet) {
    ChallengeReply reply{.result = packet.readU8()};
    if (reply.result == ChallengeReply::kDone) packet >> reply.count.left >> reply.count.bought;
    return reply;
}

}  // namespace kavo
