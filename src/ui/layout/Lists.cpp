/*
 * Connects table views with the CTableViewDelegate that holds their rows and serves as both data
 * source and delegate. After a change to the rows the view is reloaded, and only then scrolled.
 */
#include "ui/layout/Lists.h"

namespace kavo {

TableView* addList(Node* parent, const Rect& view, Size rowSize, int z, Node* owner) {
    CTableViewDelegate* rows = (owner ? owner : parent)->addChild(CTableViewDelegate::create());
    rows->SetSize(rowSize.width, rowSize.height);
    TableView* list = parent->addChild(TableView::create(rows, view.size()), z);
    list->setPosition(view.origin());
    list->setDelegate(rows);
    list->reloadData();
    return list;
}

CTableViewDelegate* rowsOf(TableView* list) {
    auto* rows = list ? dynamic_cast<CTableViewDelegate*>(list->getDataSource()) : nullptr;
    return rows ? rows : standInFor<CTableViewDelegate>(list);
}

Ref<Sprite> makeRow(std::string_view picture, Point at) {
    Ref<Sprite> row = picture.empty() ? Sprite::create() : Sprite::createOrBlank(picture);
    row->setAnchorPoint(Node::kAnchorCorner);
    row->setPosition(at);
    return row;
}

void setRows(TableView* list, const std::vector<Ref<Node>>& rows, ListScroll scroll) {
    if (!list) return;
    CTableViewDelegate* source = rowsOf(list);
    source->DeleteAllItems();
    for (const Ref<Node>& row : rows) source->AddItem(row);
    list->reloadData();
    if (scroll == ListScroll::ToTop) list->scrollToTop();
}

}  // namespace kavo
