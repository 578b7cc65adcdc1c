#include "shop/rewards/RewardLinks.h"

#include "main/CStateMain.h"
#include "roster/team/CLayerSouls.h"
#include "ui/circlescene.h"

namespace kavo {

bool openRechargeTab() {
    CStateMain* state = mainState();
    if (!state) return false;
    state->ChangeLayer(LAYER_SHOP);
    state->gotoChongzhi();
    return true;
}

void openOtherLineup(Node& screen, Packet& reply) {
    circlescene::hidecircle();
    CLayerSouls::showOtherPlayer(screen, readOtherPlayer(reply), 600);
}

}  // namespace kavo
