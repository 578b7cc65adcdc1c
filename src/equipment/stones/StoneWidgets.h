// How the rune-stone screens draw a stone: in a grid, or with its details.
#pragma once

#include <functional>
#include <string>

#include "base/Geometry.h"
#include "equipment/stones/StoneInfo.h"
#include "ui/layout/FindWidget.h"

namespace kavo {

class TableView;

std::string stoneIconPicture(const fuwenshiinfo& row);
std::string_view stoneQualityPicture(std::uint32_t quality);
std::string stoneLevelText(int level);

struct StoneDetailTags {
    int icon;
    int qualityFrame;
    int name;
    int level;
    int description;
};

// A stone's name is left-aligned in a box of this size, in the dialogs and on the exchange page.
inline constexpr Size kStoneNameBox{60, 20};

// Once, after the layout has been loaded.
void styleStoneName(Node& dialog, int tag);
void showStoneDetails(Node& dialog, const StoneDetailTags& tags, const StoneInfo& stone);

// Lays the stones out five to a row. Gives the node that holds each one's widgets, its origin at the place's corner.
// A stone takes touches only inside `touchRect`, on the screen.
std::vector<Node*> fillStoneGrid(TableView* grid, const std::vector<StoneInfo>& stones, const Rect& touchRect,
                                 const std::function<void(std::size_t index)>& onTap);

}  // namespace kavo
