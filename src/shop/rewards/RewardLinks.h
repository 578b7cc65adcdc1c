// The ways that lead from the reward screens to other screens.
#pragma once

namespace kavo {

class Node;
class Packet;

// Changes the main screen to the shop's recharge tab. False outside the main state.
bool openRechargeTab();

// Ends the wait for `msg::OtherPlayer` and shows the lineup of the player in that reply.
void openOtherLineup(Node& screen, Packet& reply);

}  // namespace kavo
