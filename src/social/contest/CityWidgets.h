// How the contest's screens show a city and its figures.
#pragma once

#include <functional>

#include "social/contest/Contest.h"
#include "ui/layout/FindWidget.h"

namespace kavo {

struct noteinfo;

// A number in the contest's colour for figures.
void setFigure(NodePtr root, int tag, std::int64_t value);
void setHolderIcon(NodePtr root, int tag, const BattleDetail& city);
// In hours and minutes.
std::string heldTimeText(std::uint32_t seconds);

// The rows of the map's three lists. The main cities stand two to a row.
std::vector<Ref<Node>> makeMainCityRows(const Contest& contest, const std::function<void(std::uint32_t cityId)>& onTap);
Ref<Node> makeVassalRow(const BattleDetail& city);
Ref<Node> makeNoteRow(const noteinfo& note);

}  // namespace kavo
