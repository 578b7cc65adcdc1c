#include "main/hub/Hub.h"

#include "core/data/CMyInfo.h"
#include "core/data/tables/FindRow.h"
#include "main/CStateMain.h"

namespace kavo::hub {

void dispatch(CStateMain& state, Packet& packet) {
    for (const Routes topic : {playerRoutes(), rosterRoutes(), equipmentRoutes(), trainingRoutes(), worldRoutes(),
                               socialRoutes(), rewardRoutes()}) {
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
