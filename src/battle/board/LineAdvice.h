// The best line for the fight as it stands, which the hint and auto battle share.
#pragma once

#include <vector>

namespace kavo {

class CLayerCombat;

// With `heal`, the longest line of hearts if there is one; else the line that promises the most damage. Empty when
// none promises any.
std::vector<int> CalcMaxHurtbyAtk(CLayerCombat& screen, bool heal);

}  // namespace kavo
