// The requests and replies of the training rooms. Fields after a result are set only for 0.
#pragma once

#include <cstdint>
#include <vector>

#include "equipment/training/serverScarecrowInfo.h"

namespace kavo {

class Packet;

// No server sends this result: the reply ended before its last field.
inline constexpr std::uint8_t kTrainingReplyCutShort = 0xFF;

struct TrainingStarted {
    std::uint8_t result = 0;
    std::uint8_t room = 0;
    std::uint32_t hero = 0;
    std::uint32_t seconds = 0;
    std::uint32_t gained = 0;
};

struct RoomUpgraded {
    std::uint8_t result = 0;
    std::uint8_t room = 0;
    std::uint8_t course = 0;
    std::uint32_t crystals = 0;
};

// The reply to `msg::FinishTraining`, or to `msg::AccelerateTraining`, which alone has the crystals.
struct TrainingEnded {
    std::uint8_t result = 0;
    std::uint8_t room = 0;
    std::uint32_t crystals = 0;
    std::uint32_t exp = 0;  // the hero's, in all
    std::uint32_t gained = 0;
    std::uint32_t hero = 0;
};

Packet startTrainingRequest(std::uint8_t room, std::uint32_t hero);
// Opens a closed room, or raises the course of an open one.
Packet upgradeRoomRequest(std::uint8_t room);
Packet accelerateTrainingRequest(std::uint8_t room);
Packet finishTrainingRequest(std::uint8_t room);

std::vector<serverScarecrowInfo> readTrainingRooms(Packet& packet, std::int64_t now);
TrainingStarted readTrainingStarted(Packet& packet);
RoomUpgraded readRoomUpgraded(Packet& packet);
TrainingEnded readTrainingEnded(Packet& packet);

}  // namespace kavo
