// Decides which of the battle's components a touch belongs to.
#pragma once

#include "battle/CLayerCombat.h"

namespace kavo {

void routeTouch(CLayerCombat& screen, Point point, TouchPhase phase);

}  // namespace kavo
