// The part of the party screen that shows the four slots and the party's totals.
#pragma once

#include "world/dispatch/DispatchState.h"

namespace kavo {

class CAvatar;
class ILayer;

class PartyView {
public:
    enum Tag { kCombatPower = 40040, kFirstTotal = 40041, kFirstLock = 40261, kLineupLabel = 43031 };

    explicit PartyView(ILayer& screen) : m_screen(screen) {}

    void build();
    // Makes the figures anew, and redraws.
    void SetAvatar();
    // Also brings `g_lineupDispatch` up to date.
    void RefreshUI();

private:
    void CalLineUp();
    void showSlot(int index);
    void showBadges(int index, const ObjectUnitInfo& unit);
    void showTotals();

    ILayer& m_screen;
    std::array<CAvatar*, kTeamSize> m_figures{};
};

}  // namespace kavo
