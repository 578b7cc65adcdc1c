// The training rooms. A trainee gains experience by the second, which is credited whenever the player looks.
#include <algorithm>

#include "server/Account.h"
#include "server/Handlers.h"
#include "server/player/Money.h"
#include "server/player/Roster.h"

namespace kavo::server {
namespace {

// Trains heroes in rooms that the player opens and improves with crystals. onStart stamps a room
// with its start and end, credit turns the time elapsed into experience, and onEnd pays out the
// rest and empties the room. Looking at the rooms credits too, so creditedUntil marks how far a
// room has been paid and keeps a second from counting twice. A hero of 0 marks an empty room, and
// the course outlives its trainees.
enum Result : std::uint8_t {
    kDone = 0,
    kStillTraining = 1,
    kNoSuchHero = 2,
    kNotAvailable = 3,
    kNoCrystals = 4,
    kNotReceived = 6,
    kAtLevelCap = 7,
};

constexpr std::size_t kRooms = 8;
constexpr std::uint8_t kBestCourse = 4;
// Each course lasts an hour longer than the one before, and yields a point a second more.
constexpr std::int64_t kSecondsPerCourse = 3600;
constexpr std::int64_t kSecondsPerCrystal = 300;

struct Room {
    std::uint8_t course = 1;
    std::uint32_t hero = 0;
    std::uint32_t gained = 0;
    std::int64_t creditedUntil = 0;
    std::int64_t endsAt = 0;
};

struct School {
    static constexpr const char* kName = "trainingRooms";
    std::vector<Room> rooms;  // the open ones
};

void describe(Archive& archive, Room& room) {
    archive("course", room.course)("hero", room.hero)("gained", room.gained);
    archive("creditedUntil", room.creditedUntil)("endsAt", room.endsAt);
}

void describe(Archive& archive, School& school) {
    archive("rooms", school.rooms);
}

// The rooms sit in a vector, so a pointer from openRoom may dangle once upgrade has added a room.
std::vector<Room>& roomsOf(Context& context) {
    return context.account.features.get<School>().rooms;
}

Room* openRoom(Context& context, std::uint8_t index) {
    return index < roomsOf(context).size() ? &roomsOf(context)[index] : nullptr;
}

std::uint32_t secondsLeft(const Room& room, std::int64_t now) {
    return static_cast<std::uint32_t>(std::max<std::int64_t>(room.endsAt - now, 0));
}

void credit(Room& room, ObjectUnitInfo& hero, std::int64_t time) {
    // Time past the end earns nothing, and the mark never moves back. With a mark of 1000, an end
    // of 4600 and a time of 5000, 3600 seconds are credited, which course 2 turns into 7200
    // points.
    const std::int64_t until = std::max(std::min(time, room.endsAt), room.creditedUntil);
    const std::uint32_t expBefore = hero.exp;
    addUnitExp(hero, (until - room.creditedUntil) * room.course);
    // Adds what the hero really gained, which may be less than was offered to addUnitExp.
    room.gained += hero.exp - expBefore;
    room.creditedUntil = until;
}

void onRooms(Context& context, Packet&) {
    for (Room& room : roomsOf(context)) {
        // A finished course is credited here but keeps its room until onEnd empties it.
        if (ObjectUnitInfo* hero = context.account.unit(room.hero)) {
            credit(room, *hero, context.now);
            context.push(msg::UnitUpdate) << kDone << *hero;
        } else {
            // The hero can't be found, so the room is emptied and keeps just its course.
            room = {room.course};
        }
    }
    std::uint8_t index = 0;
    context.reply().writeList<std::uint8_t>(roomsOf(context), [&](Packet& out, const Room& room) {
        out << room.hero << index++ << room.course << secondsLeft(room, context.now) << room.gained;
    });
}

Result admit(Context& context, const Room* room, const ObjectUnitInfo* hero) {
    if (!room) return kNotAvailable;
    // This holds after the time is up as well, until the training has been ended.
    if (room->hero != 0) return kStillTraining;
    if (!hero) return kNoSuchHero;
    // One hero can't train in two rooms at once.
    if (std::ranges::count(roomsOf(context), hero->uid, &Room::hero) != 0) return kNotReceived;
    // base.level serves as the hero's cap; a hero who has reached it is turned away.
    return unitLevel(*hero) >= hero->base.level ? kAtLevelCap : kDone;
}

void onStart(Context& context, Packet& request) {
    const std::uint8_t index = request.readU8();
    Room* room = openRoom(context, index);
    const ObjectUnitInfo* hero = context.account.unit(request.readU32());
    const Result result = admit(context, room, hero);
    Packet& reply = context.reply() << result;
    if (result != kDone) return;
    *room = {room->course, hero->uid, 0, context.now, context.now + room->course * kSecondsPerCourse};
    // For course 2 the time left starts at 7200 seconds.
    reply << index << room->hero << secondsLeft(*room, context.now) << room->gained;
}

std::uint32_t priceOfRoom(std::uint8_t index) {
    constexpr PriceType kPrices[]{PriceType::OpenSecondRoom, PriceType::OpenThirdRoom, PriceType::OpenFourthRoom};
    // Prices repeat after four rooms: rooms 0 and 4 cost nothing, and index 6 leaves 2, the price
    // of the third room.
    const int place = index % 4;
    return place == 0 ? 0 : priceOf(kPrices[place - 1]);
}

// One request does two jobs: for an open room it raises the course, and for the index just past
// the last open one it opens a new room.
Result upgrade(Context& context, std::uint8_t index) {
    if (Room* room = openRoom(context, index)) {
        if (room->course >= kBestCourse) return kNotAvailable;
        if (!payCrystals(context.account, priceOf(PriceType::CourseMiddle + (room->course - 1)))) return kNoCrystals;
        ++room->course;
        return kDone;
    }
    // Rooms open strictly in order, up to kRooms of them.
    if (index != roomsOf(context).size() || index >= kRooms) return kNotAvailable;
    if (!payCrystals(context.account, priceOfRoom(index))) return kNoCrystals;
    roomsOf(context).emplace_back();
    return kDone;
}

void onUpgrade(Context& context, Packet& request) {
    const std::uint8_t index = request.readU8();
    const Result result = upgrade(context, index);
    Packet& reply = context.reply() << result;
    // After kDone the index is valid in both cases, a newly opened room included.
    if (result == kDone) reply << index << roomsOf(context)[index].course << context.account.crystals;
}

Result settle(Context& context, const Room* room, bool accelerate) {
    if (!room || room->hero == 0) return kNotAvailable;
    // Tested before payment, so nobody pays to hurry a hero who is gone.
    if (!context.account.unit(room->hero)) return kNoSuchHero;
    const std::uint32_t left = secondsLeft(*room, context.now);
    if (!accelerate) return left == 0 ? kDone : kStillTraining;
    // Rounds up to whole crystals: 300 seconds cost 1, and 301 cost 2.
    return payCrystals(context.account, (left + kSecondsPerCrystal - 1) / kSecondsPerCrystal) ? kDone : kNoCrystals;
}

void onEnd(Context& context, Packet& request) {
    const bool accelerate = context.requestId == msg::AccelerateTraining;
    const std::uint8_t index = request.readU8();
    Room* room = openRoom(context, index);
    const Result result = settle(context, room, accelerate);
    Packet& reply = context.reply() << result;
    if (result != kDone) return;

    // settle has already found this hero, so the pointer isn't null.
    ObjectUnitInfo& hero = *context.account.unit(room->hero);
    // Credits up to the planned end rather than the present, so an accelerated training yields its
    // full experience. This must precede the reply, which reports the totals.
    credit(*room, hero, room->endsAt);
    reply << index;
    if (accelerate) reply << context.account.crystals;
    reply << hero.exp << room->gained << hero.uid;
    *room = {room->course};
}

const Handlers kHandlers{
    {msg::TrainingRooms, onRooms},    {msg::StartTraining, onStart}, {msg::UpgradeTrainingRoom, onUpgrade},
    {msg::AccelerateTraining, onEnd}, {msg::FinishTraining, onEnd},
};

}  // namespace
}  // namespace kavo::server
