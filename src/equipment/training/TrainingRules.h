// The state of a training room, its courses and its prices.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "equipment/training/serverScarecrowInfo.h"

namespace kavo {

struct ObjectUnitInfo;

inline constexpr std::uint8_t kRoomsPerPage = 4;

struct Course {
    std::uint8_t level;
    std::string_view pictureStem;
    std::string_view nameKey;
    std::uint32_t dummyId;  // a monster
};

inline constexpr std::array<Course, 4> kCourses{{
    {1, "herotrain/knight_school_junior", "tutorial_train5", 59997},
    {2, "herotrain/knight_school_middle", "tutorial_train4", 59999},
    {3, "herotrain/knight_school_high", "tutorial_train3", 59998},
    {4, "herotrain/knight_school_super", "tutorial_train2", 59996},
}};

// Null for a level that does not exist.
const Course* findCourse(int level);

// Null while the room is closed.
serverScarecrowInfo* findTrainingRoom(std::uint8_t room);
// Null when the room is closed or empty, or the player no longer owns its hero.
const ObjectUnitInfo* traineeOf(const serverScarecrowInfo* room);
// Rooms are opened in order.
bool isRoomReachable(std::uint8_t room);

// The whole seconds since a time of the wall clock.
std::int64_t MyGetDelay(std::int64_t timeStamp);
// In its very last second a training is neither running nor over.
bool isTrainingRunning(const serverScarecrowInfo& room);
bool hasTrainingEnded(const serverScarecrowInfo& room);
std::int64_t trainingSecondsLeft(const serverScarecrowInfo& room);

// In crystals. The first room of a page is free.
std::uint32_t roomPrice(std::uint8_t room);
std::uint32_t upgradePrice(const Course& from);

}  // namespace kavo
