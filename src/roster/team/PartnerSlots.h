// The twelve slots of the partner screen, which open one by one as the player's level rises.
#pragma once

#include <functional>

#include "roster/team/TeamFigures.h"

namespace kavo {

class Node;

// Binds the slots' buttons, and hides the slots until they are first shown.
void bindPartnerSlots(Node& screen, const std::function<void(unsigned slot)>& onTap);
void showPartnerSlots(Node& screen, const Partners& partners);
// Until the slots are shown again.
void hidePartnerIcons(Node& screen);

}  // namespace kavo
