/*
 * Finds the handler of a message by searching the topic tables in order, and gives the handlers
 * setters that store a balance and refresh its display in one go.
 */
#include "main/hub/Hub.h"

#include "core/data/CMyInfo.h"
#include "core/data/tables/FindRow.h"
#include "main/CStateMain.h"

namespace kavo::hub {

std::span<const Routes> topics() {
    // Static, because the returned span refers to it after the call.
    static const Routes all[] = {playerRoutes(), rosterRoutes(), equipmentRoutes(), trainingRoutes(),
                                 worldRoutes(),  socialRoutes(), rewardRoutes()};
    return all;
}

void dispatch(CStateMain& state, Packet& packet) {
    for (const Routes topic : topics()) {
        // The first match ends the search: an id listed in two tables reaches only the earlier
        // one, and an id in none is ignored.
        if (const Route* route = findRow(topic, &Route::id, packet.id())) return route->handle(state, packet);
    }
}

void setGold(std::uint32_t gold) {
    g_pMyInfo->gold = gold;
    refreshMoney();
}

void setCrystals(std::uint32_t crystals) {
    g_pMyInfo->crystals = crystals;
    refreshMoney();
}

}  // namespace kavo::hub
