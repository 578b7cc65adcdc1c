// Fills the table views of layouts with rows.
#pragma once

#include <concepts>
#include <string_view>

#include "render/Sprite.h"
#include "ui/layout/FindWidget.h"
#include "ui/widgets/CTableViewDelegate.h"

namespace kavo {

enum class ListScroll { ToTop, Keep };

// An empty vertical, top-down list over `view`, which is in the parent's space. Its data source becomes a child of
// `owner`, or of the parent.
TableView* addList(Node* parent, const Rect& view, Size rowSize, int z = 0, Node* owner = nullptr);

// The rows behind a list, with its row size and callbacks. Never null.
CTableViewDelegate* rowsOf(TableView* list);

// The background of a row, placed by its bottom-left corner; without a picture it only holds the row's widgets.
Ref<Sprite> makeRow(std::string_view picture = {}, Point at = {});

// Replaces all rows; null ones are left out.
void setRows(TableView* list, const std::vector<Ref<Node>>& rows, ListScroll scroll = ListScroll::ToTop);

// One row for each item, from `rowFor(item)` or `rowFor(item, index)`.
template <class Items, class RowMaker>
void fillList(TableView* list, const Items& items, RowMaker rowFor, ListScroll scroll = ListScroll::ToTop) {
    std::vector<Ref<Node>> rows;
    for (const auto& item : items) {
        if constexpr (std::invocable<RowMaker&, decltype(item), int>) {
            rows.push_back(rowFor(item, static_cast<int>(rows.size())));
        } else {
            rows.push_back(rowFor(item));
        }
    }
    setRows(list, rows, scroll);
}

}  // namespace kavo
