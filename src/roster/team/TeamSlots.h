// The four slots of the lineup screen: each shows a member's figure with its job, quality and level, or invites one.
#pragma once

#include <functional>

#include "roster/team/TeamFigures.h"

namespace kavo {

class CAnim;
class ILayer;
class Node;

// Slots count from 1.
class TeamSlots {
public:
    explicit TeamSlots(ILayer& screen) : m_screen(screen) {}

    void build(const std::function<void(std::uint32_t slot)>& onTap);
    void show(const Members& members);
    void highlight(std::uint32_t slot);
    Node* button(std::uint32_t slot) const;

private:
    Node* part(int firstTag, std::uint32_t slot) const;
    void showFigure(std::uint32_t slot, const ObjectUnitInfo* member);
    void showBadges(std::uint32_t slot, const ObjectUnitInfo* member);

    ILayer& m_screen;
    std::array<CAnim*, kTeamSize> m_figures{};  // in the screen's animation list
};

// The turning mark of an empty team or partner slot.
void showChooseHint(Node& hint, bool visible);

}  // namespace kavo
