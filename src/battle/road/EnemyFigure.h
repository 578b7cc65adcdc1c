// Makes a monster for the battle screen, with everything that belongs to it.
#pragma once

#include <cstdint>

namespace kavo {

class CAvtEnemy;
class CLayerCombat;

// Never null. The screen owns it; it waits, hidden, beyond the right edge.
CAvtEnemy* addEnemyFigure(CLayerCombat& screen, std::uint32_t monsterId, bool isBoss);

}  // namespace kavo
