/*
 * Draws stones in two ways, as new widgets in a scrolling grid and as contents of a dialog's
 * tagged widgets. Both take their pictures and level texts from the same small helpers, so a stone
 * looks alike in each.
 */
#include "equipment/stones/StoneWidgets.h"

#include "core/data/tables/EquipmentTables.h"
#include "equipment/stones/StoneRules.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/Format.h"
#include "widgets/Menu.h"

namespace kavo {
namespace {

constexpr std::size_t kStonesPerRow = 5;

void drawInGrid(Node* place, const StoneInfo& stone, const Rect& touchRect, TapHandler onTap) {
    // A stone without a table row goes without an icon but still gets its quality picture, level
    // and touch area.
    if (const fuwenshiinfo* row = GetStone(stone)) addSprite(place, stoneIconPicture(*row), corner(0, 3));
    if (isWorn(stone)) addSprite(place, "zhuangbei/knight_equipment_icon_equip.png", corner(1, 0));
    // The touch limit belongs to the menu around the touch area, not to the area itself, hence the
    // step to the parent.
    static_cast<Menu*>(addTouchArea(place, {80, 90}, corner(0, 3), std::move(onTap))->getParent())
        ->SetTouchRect(touchRect);
    addSprite(place, stoneQualityPicture(stone.quality), corner(6, 70));
    addLabel(place, stoneLevelText(stoneLevel(stone)), {.size = 20, .font = kSystemFont}, {.at = {40, 20}});
}

}  // namespace

std::string stoneIconPicture(const fuwenshiinfo& row) {
    return formatText("stoneicon/%s.png", row.icon);
}

std::string_view stoneQualityPicture(std::uint32_t quality) {
    constexpr std::string_view kPictures[]{"etc/knight_stone_c.png", "etc/knight_stone_b.png", "etc/knight_stone_a.png",
                                           "etc/knight_stone_s.png"};
    // A quality beyond the four pictures gives the empty picture instead of reading past the
    // array.
    return quality < std::size(kPictures) ? kPictures[quality] : "empty.png";
}

std::string stoneLevelText(int level) {
    return formatText("Lv.%d", level);
}

void styleStoneName(Node& dialog, int tag) {
    auto* name = widget<Label>(dialog, tag);
    name->setDimensions(kStoneNameBox);
    name->setHorizontalAlignment(TextAlignment::Left);
    name->setColor(kGold);
}

void showStoneDetails(Node& dialog, const StoneDetailTags& tags, const StoneInfo& stone) {
    const fuwenshiinfo* row = GetStone(stone);
    // The dialog then keeps what it showed before.
    if (!row) return;
    setPicture(dialog, tags.icon, stoneIconPicture(*row));
    setPicture(dialog, tags.qualityFrame, stoneQualityPicture(stone.quality));
    setText(dialog, tags.name, row->name);
    setText(dialog, tags.level, stoneLevelText(stoneLevel(stone)));
    // The table's description is itself the format, and the bonus is its one argument.
    setText(dialog, tags.description, formatText(row->description, stoneBonus(stone)));
}

std::vector<Node*> fillStoneGrid(TableView* grid, const std::vector<StoneInfo>& stones, const Rect& touchRect,
                                 const std::function<void(std::size_t index)>& onTap) {
    std::vector<Ref<Node>> rows;
    std::vector<Node*> places;
    for (std::size_t i = 0; i < stones.size(); ++i) {
        // Stone 7 falls into column 2 of the second row, at x 180. The column is a small whole
        // number, so comparing the float with 0 is exact.
        const auto column = static_cast<float>(i % kStonesPerRow);
        if (column == 0) rows.push_back(makeRow());
        places.push_back(addAt(rows.back(), Node::create(), corner(4 + 88 * column, 0)));
        // onTap is copied into the closure because taps come after this function has returned,
        // when the reference may no longer hold.
        drawInGrid(places.back(), stones[i], touchRect, [onTap, i] { onTap(i); });
    }
    rowsOf(grid)->SetSize(440, 96);
    setRows(grid, rows);
    // Index for index in step with the stones, so a caller can find the place of a given one.
    return places;
}

}  // namespace kavo
