// What the server deals at the start of a battle: the cards, and what the road's enemies, chests and tiles hold.
#pragma once

#include <vector>

#include "server/battle/BattleRules.h"

namespace kavo {
struct Mapdiaoluounit;
}

namespace kavo::server {

class Archive;

// What the party gets for one enemy, chest or trigger tile.
struct Prize {
    lootinfo loot;
    std::uint32_t gold = 0;  // an enemy's purse
};

struct RoadPrizes {
    std::vector<Prize> enemies;
    std::vector<Prize> chests;
    std::vector<Prize> tiles;
    std::uint32_t bossGold = 0;
};

void describe(Archive& archive, Prize& prize);
void describe(Archive& archive, RoadPrizes& prizes);

// Writes the start data, and returns what the road holds.
RoadPrizes dealBattle(Context& context, const Mapdiaoluounit& stage, const BattleTerms& terms, Packet& reply);

}  // namespace kavo::server
