// One of the four boxes at the foot of the training screen, which shows a room with its course, hero and time left.
#pragma once

#include <cstdint>

namespace kavo {

class Node;
struct ObjectUnitInfo;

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
