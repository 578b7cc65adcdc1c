/*
 * Applies the reply to the player's units and sorts them again; a refused reply or a slot above
 * kTeamSize leaves them untouched.
 */
#include "roster/team/LineupChange.h"

#include <algorithm>

#include "roster/RosterMessages.h"
#include "ui/circlescene.h"

namespace kavo {

bool takeLineupChange(Packet& packet) {
    const LineupReply reply = readLineupReply(packet);
    if (reply.result != 0 || reply.slot > kTeamSize) {
        showTip("unit_change_fail");
        circlescene::hidecircle();
        return false;
    }
    for (ObjectUnitInfo& unit : g_pMyInfo->units) {
        // Clearing comes before placing, so a war soul that already holds the slot gets it back.
        // Slot 0 takes the war soul out of the team.
        if (unit.teamSlot == reply.slot) unit.teamSlot = 0;
        if (unit.uid == reply.uid) unit.teamSlot = reply.slot;
    }
    std::ranges::stable_sort(g_pMyInfo->units, objcompare);
    if (reply.slot != 0) circlescene::hidecircle();
    return true;
}

}  // namespace kavo
