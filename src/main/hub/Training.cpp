// Summon beasts and the training rooms.
#include "base/Clock.h"
#include "core/data/CMyInfo.h"
#include "equipment/training/TrainingMessages.h"
#include "equipment/training/TrainingRules.h"
#include "main/hub/Hub.h"

namespace kavo::hub {
namespace {

// The level is not in the packet. It is worked out from the beast, so that step has to follow the
// reads.
Summmon readBeast(Packet& packet) {
    Summmon beast;
    packet >> beast.id >> beast.templateId >> beast.exp >> beast.position;
    beast.level = beastLevel(beast);
    // A position outside the valid range becomes 0, which means not placed. onBeasts relies on
    // this when it uses the position as an index.
    if (!isBeastPosition(beast.position)) beast.position = 0;
    return beast;
}

void onBeasts(CStateMain&, Packet& packet) {
    // The stored state is reset first and the reference then points at it, so no placement from an
    // earlier list survives.
    SummonBeasts& beasts = g_pMyInfo->beasts = {};
    packet >> beasts.energy >> beasts.capacity;
    // Pairs the server's number with the local time of its arrival.
    beasts.nextEnergy = {packet.readU32(), wallclock::seconds()};
    beasts.list = packet.readList(packet.readU8(), readBeast);
    for (const Summmon& beast : beasts.list) {
        // Positions count from 1 and the array from 0, so a beast at position 1 goes into
        // placed[0].
        if (beast.position != 0) beasts.placed[beast.position - 1] = beast.id;
    }
}

void onBeastPlaced(CStateMain&, Packet& packet) {
    if (!succeeded(packet)) return;
    // The id is read in its own statement because the order in which function arguments are
    // evaluated is not fixed, and the position must be read second.
    const std::uint32_t id = packet.readU32();
    g_pMyInfo->beasts.place(id, packet.readU8());
}

void onBeastCapacityBought(CStateMain&, Packet& packet) {
    if (!succeeded(packet)) return;
    const std::uint8_t capacity = packet.readU8();
    const std::uint32_t crystals = packet.readU32();
    // The capacity and the crystals change together or not at all.
    if (packet.wasShort()) return;
    g_pMyInfo->beasts.capacity = capacity;
    setCrystals(crystals);
}

// Keeps the room's number and course, takes the gain from the reply, and sets the hero and the
// times back to their defaults. The new value is built in full before it overwrites the room it
// reads from.
void emptyRoom(const TrainingEnded& reply) {
    if (serverScarecrowInfo* room = findTrainingRoom(reply.room)) {
        *room = {.room = room->room, .course = room->course, .gained = reply.gained};
    }
}

void onRooms(CStateMain&, Packet& packet) {
    g_pMyInfo->trainingRooms = readTrainingRooms(packet, wallclock::seconds());
}

void onTrainingStarted(CStateMain&, Packet& packet) {
    const TrainingStarted reply = readTrainingStarted(packet);
    // Zero means success in the training replies. The start time is the local clock, and the
    // number and course come from the room as held. A room not in the list is ignored.
    if (reply.result != 0) return;
    if (serverScarecrowInfo* room = findTrainingRoom(reply.room)) {
        *room = {reply.hero, room->room, room->course, reply.seconds, wallclock::seconds(), reply.gained};
    }
}

void onRoomUpgraded(CStateMain&, Packet& packet) {
    const RoomUpgraded reply = readRoomUpgraded(packet);
    if (reply.result != 0) return;
    setCrystals(reply.crystals);
    if (serverScarecrowInfo* room = findTrainingRoom(reply.room)) {
        room->course = reply.course;
    } else {
        // A room not held yet is added with no hero in it.
        g_pMyInfo->trainingRooms.push_back({.room = reply.room, .course = reply.course});
    }
}

// The reply brings the new crystal total, and the room is then emptied as after a normal finish.
void onTrainingAccelerated(CStateMain&, Packet& packet) {
    const TrainingEnded reply = readTrainingEnded(packet);
    if (reply.result != 0) return;
    setCrystals(reply.crystals);
    emptyRoom(reply);
}

void onTrainingFinished(CStateMain&, Packet& packet) {
    const TrainingEnded reply = readTrainingEnded(packet);
    const serverScarecrowInfo* room = findTrainingRoom(reply.room);
    if (reply.result != 0 || !room) return;
    // The room record is what names the hero, so the experience must be stored before emptyRoom
    // clears it. If the hero is no longer held, the room is still emptied.
    if (ObjectUnitInfo* hero = g_pMyInfo->GetObjectUnitInfoByid(room->hero)) hero->exp = reply.exp;
    emptyRoom(reply);
}

constexpr Route kRoutes[] = {
    {msg::Beasts, onBeasts},
    {msg::PlaceBeast, onBeastPlaced},
    {msg::BuyBeastCapacity, onBeastCapacityBought},
    {msg::TrainingRooms, onRooms},
    {msg::StartTraining, onTrainingStarted},
    {msg::UpgradeTrainingRoom, onRoomUpgraded},
    {msg::AccelerateTraining, onTrainingAccelerated},
    {msg::FinishTraining, onTrainingFinished},
};

}  // namespace

Routes trainingRoutes() {
    return kRoutes;
}

}  // namespace kavo::hub
