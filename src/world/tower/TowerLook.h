// How the tower's screens draw a floor, a position and what is left for the day.
#pragma once

#include "world/tower/TowerMessages.h"

namespace kavo {

class CCNodePastry;
class Label;
class Node;

// The bar, the reward box and the state of one floor, for a player who has cleared `current`.
void showTowerFloor(Node& floorNode, int floor, Activity_Tower::cengguan current);

void showFreeSweeps(CCNodePastry& text, unsigned freeSweeps);
void showResetsLeft(CCNodePastry& text, const Activity_Tower::Resets& resets);

// Gives a position label its box, and a text to show until the position is known.
void preparePositionLabel(Label& label, std::string_view placeholderKey);

}  // namespace kavo
