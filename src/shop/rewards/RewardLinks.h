// The ways that lead from the reward screens to other screens.
#pragma once

namespace kavo {

// Changes the main screen to the shop's recharge tab. False outside the main state.
bool openRechargeTab();

}  // namespace kavo
