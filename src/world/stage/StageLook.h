// What a stage's cell, its detail and its sweep result show in the same way.
#pragma once

#include <string_view>

#include "ui/text/TextStyle.h"

namespace kavo {

class Node;
struct Mapdiaoluounit;

void addStageName(Node& panel, const Mapdiaoluounit& stage, Point at, Size box,
                  TextAlignment align = TextAlignment::Right);
void addStaminaCost(Node& panel, const Mapdiaoluounit& stage, Point at);
// A small number at the right of its box.
void addFigure(Node& panel, std::uint32_t value, Point at, Size box);
// One picture for each star that the player has on the stage.
void addStars(Node& panel, const Mapdiaoluounit& stage, std::string_view picture, Point first, float pitch);
// Whether a boss without a row in the monster table still shows the picture of its resource.
enum class BossRow { Optional, Required };
// False when the stage has no boss that can be shown.
bool addBossIcon(Node& panel, const Mapdiaoluounit& stage, Point at, BossRow bossRow = BossRow::Optional);

}  // namespace kavo
