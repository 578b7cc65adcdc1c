/*
 * Works out the state of rooms from the player's records and the wall clock, and prices from the
 * game's price list. No time left is stored: it is computed on each call from a record's seconds
 * and timeStamp.
 */
#include "equipment/training/TrainingRules.h"

#include <algorithm>

#include "base/Clock.h"
#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/FindRow.h"

namespace kavo {

const Course* findCourse(int level) {
    return findRow(kCourses, [level](const Course& course) { return course.level == level; });
}

serverScarecrowInfo* findTrainingRoom(std::uint8_t room) {
    return findRow(g_pMyInfo->trainingRooms, &serverScarecrowInfo::room, room);
}

const ObjectUnitInfo* traineeOf(const serverScarecrowInfo* room) {
    return room && room->hero != 0 ? g_pMyInfo->GetObjectUnitInfoByid(room->hero) : nullptr;
}

bool isRoomReachable(std::uint8_t room) {
    // With rooms 0 and 1 open, room 2 can be reached and room 3 cannot. Testing for 0 first keeps
    // `room - 1` from wrapping to 255.
    return room == 0 || findTrainingRoom(room) || findTrainingRoom(room - 1);
}

std::int64_t MyGetDelay(std::int64_t timeStamp) {
    // A clock set back counts as no time passed.
    return std::max<std::int64_t>(wallclock::seconds() - timeStamp, 0);
}

bool isTrainingRunning(const serverScarecrowInfo& room) {
    return MyGetDelay(room.timeStamp) < room.seconds;
}

bool hasTrainingEnded(const serverScarecrowInfo& room) {
    // A training of 60 seconds runs up to a delay of 59 and has ended from 61. A timeStamp of 0
    // also counts as ended, so this alone does not tell that a hero is waiting.
    return room.seconds < MyGetDelay(room.timeStamp);
}

std::int64_t trainingSecondsLeft(const serverScarecrowInfo& room) {
    return std::max<std::int64_t>(room.seconds - MyGetDelay(room.timeStamp), 0);
}

std::uint32_t roomPrice(std::uint8_t room) {
    // Prices repeat on each page: room 5 costs as much as room 1.
    switch (room % kRoomsPerPage) {
        case 1: return g_pGameInfo->priceOf(PriceType::OpenSecondRoom);
        case 2: return g_pGameInfo->priceOf(PriceType::OpenThirdRoom);
        case 3: return g_pGameInfo->priceOf(PriceType::OpenFourthRoom);
        default: return 0;
    }
}

std::uint32_t upgradePrice(const Course& from) {
    // Relies on the upgrade prices following one another: course 1 takes CourseMiddle itself,
    // course 3 the second after it.
    return g_pGameInfo->priceOf(PriceType::CourseMiddle + (from.level - 1));
}

}  // namespace kavo
