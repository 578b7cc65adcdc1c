// What the dragon city's ranking window draws of a player and of a reward bracket.
#pragma once

#include "dragoncity/rank/DragonRanking.h"
#include "scene/Node.h"

namespace kavo {

// One icon for each reward that the bracket pays, from left to right. A null bracket pays none.
void addRankAwards(Node& parent, const RankBracket* bracket, Point first);

Ref<Node> makeRankRow(const RoleRankInfo& player, const RankBracket* bracket);

}  // namespace kavo
