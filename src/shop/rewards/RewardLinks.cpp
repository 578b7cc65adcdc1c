/*
 * Switches the main state to the shop layer, then to its recharge tab.
 */
#include "shop/rewards/RewardLinks.h"

#include "main/CStateMain.h"

namespace kavo {

bool openRechargeTab() {
    CStateMain* state = mainState();
    if (!state) return false;
    state->ChangeLayer(LAYER_SHOP);
    state->gotoChongzhi();
    return true;
}

}  // namespace kavo
