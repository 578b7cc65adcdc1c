// What the party gains or suffers in passing, without leaving the road view.
#pragma once

#include "battle/rules/Amount.h"

namespace kavo {

class CAvtAction;
class CAvtBuff;
class CLayerCombat;

void callback_playerCatchBuff(CLayerCombat& screen, CAvtBuff& buff);
// By a percentage of the life that the party started with.
void healParty(CLayerCombat& screen, Amount percent);
// The tile is a trap or a magic trap.
void springTrap(CLayerCombat& screen, CAvtAction& tile);

}  // namespace kavo
