// One of the four boxes at the foot of the training screen, which shows a room with its course, hero and time left.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/layout/NodePtr.h"

namespace kavo {

class Node;
struct ObjectUnitInfo;
struct serverScarecrowInfo;

// Counts the room's time down once a second from its first second, so that 100 seconds left read 00:01:39 at once.
// `onReceivable` runs a second after the label has come to 00:00:00, when the hero can be received.
void startTrainingCountdown(NodePtr label, const serverScarecrowInfo& room, std::function<void()> onReceivable = {});

class RoomSlot {
public:
    RoomSlot(Node& screen, int index) : m_screen(screen), m_boxTag(100 * (index + 1)) {}

    int boxTag() const { return m_boxTag; }
    void setChecked(bool checked) const;
    void show(std::uint8_t room) const;
    void zeroCountdown() const;

private:
    // Their tags follow the box's.
    enum Widget { kRoomPicture = 2, kHeroIcon, kCoursePicture, kCountdown };

    Node* part(Widget which) const;
    void setRoomHero(const ObjectUnitInfo& hero) const;

    Node& m_screen;
    int m_boxTag;
};

}  // namespace kavo
