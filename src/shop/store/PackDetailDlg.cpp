/*
 * Lays out a pack's contents as table rows of three cells. init() builds the screen, lets
 * packCells() sort and merge the contents, then hands the finished rows to the grid.
 */
#include "shop/store/PackDetailDlg.h"

#include "shop/store/ContentView.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {
namespace {

constexpr int kColumns = 3;
constexpr Size kCellSize{130, 150};

void addCell(Node& row, const PackCell& cell, int column) {
    const float left = kCellSize.width * static_cast<float>(column);
    const Point iconCorner(left + 10, 58);
    Node* icon = addContentIcon(row, cell.content, iconCorner);
    addInfoButton(row, cell.content, iconCorner);
    // A war soul's icon is placed by its centre, not by the corner used for the other kinds. The
    // icon may be null, but the caption is still added.
    if (icon && cell.content.kind == ContentKind::Unit) {
        icon->setAnchorPoint({0.5f, 0.5f});
        icon->setPosition({left + 40, 100});
    }
    addLabel(row, cellCaption(cell), {.size = 15, .box = {92, 0}}, {.at = {left + 46, 52}, .anchor = Point(0.5f, 1)});
}

}  // namespace

bool PackDetailDlg::init(const Item& pack) {
    buildScreen({.file = "shop/packetitem.xml", .tagBase = 86000, .menuZ = 2});
    setTextKey(this, kTitle, "teamlibaoxiangxi");
    hideWidget(this, kTitle);
    bindCloseButton(this, kBackButton);

    std::vector<Ref<Node>> rows;
    int column = 0;
    for (const PackCell& cell : packCells(pack.contents)) {
        // A row starts whenever the column wraps to 0, so seven cells give rows of 3, 3 and 1, and
        // no cells give no row.
        if (column == 0) rows.push_back(makeRow());
        addCell(*rows.back(), cell, column);
        column = (column + 1) % kColumns;
    }
    TableView* grid = widget<TableView>(this, kGrid);
    rowsOf(grid)->SetSize(kColumns * kCellSize.width, kCellSize.height);
    setRows(grid, rows);
    return true;
}

}  // namespace kavo
