/*
 * Turns a table list into a grid by spreading the entries over rows of five tagged sprites.
 * `attach` comes first: it copies the sample row's look, empties the list and hooks up the taps.
 * `resettableviewui` then fits the number of rows to the entries, and callers draw on the sprites
 * that `slot` returns. A tap is resolved from the row that the list reports and the touch point
 * stored beforehand.
 */
#include "equipment/WeaponGrid.h"

#include "actions/Actions.h"

namespace kavo {
namespace {

constexpr std::array<int, WeaponGrid::kColumns> kSlotTags{3, 13, 23, 33, 43};
constexpr Rect kSlotArea{0, 0, 74, 74};
constexpr unsigned kSlidingRows = 6;

}  // namespace

void WeaponGrid::attach(TableView* list, TapCallback onTap) {
    m_list = list;
    CTableViewDelegate* rows = rowsOf(list);
    Node* sample = rows->GetItem(0);
    m_templates.row.GetParam(sample);
    for (std::size_t column = 0; column < kColumns; ++column) {
        m_templates.slots[column].GetParam(widget(sample, kSlotTags[column]));
    }
    // The sample goes too, so its look must have been copied by now.
    rows->DeleteAllItems();

    // The callback keeps `this`, so the grid must stay at the same address for as long as the list
    // can report taps.
    rows->SetTableSelector(
        [this, onTap = std::move(onTap)](TableViewCell& cell) { onTap(entryTouched(cell.getIdx())); });
    // A row that left the view in the middle of its entrance would come back off its place.
    rows->SetTableNewSelector([rows](unsigned index) {
        rows->GetItem(index)->stopAllActions();
        rows->GetItem(index)->setPositionX(0);
    });
}

Ref<Sprite> WeaponGrid::newRow() const {
    Ref<Sprite> row = Sprite::create();
    m_templates.row.SetParam(row);
    // Overrides the sample's anchor, which `SetParam` has just applied. The slots get their tags
    // from the templates, and `slot` finds them by those.
    row->setAnchorPoint(Node::kAnchorCorner);
    for (const SpriteParam& look : m_templates.slots) look.SetParam(row->addChild(Sprite::create()));
    return row;
}

void WeaponGrid::resettableviewui(std::size_t entries, ListScroll scroll) {
    m_entries = entries;
    // Rounds up: 12 entries need (12 + 4) / 5 = 3 rows, and slots 12 to 14 are then hidden. No
    // entries leave no rows.
    const std::size_t needed = (entries + kColumns - 1) / kColumns;
    CTableViewDelegate* rows = rowsOf(m_list);
    while (rows->GetCounts() < needed) rows->AddItem(newRow());
    while (rows->GetCounts() > needed) rows->DeleteItem(0);

    for (std::size_t index = 0; index < needed * kColumns; ++index) {
        // Rows are reused, so visibility is set both ways. The icon is null when the sample row
        // had no sprite with that column's tag.
        if (Node* icon = slot(index)) icon->setVisible(index < entries);
    }
    m_list->reloadData();
    if (scroll == ListScroll::ToTop) m_list->scrollToTop();
}

Node* WeaponGrid::slot(std::size_t index) const {
    return findWidget(rowsOf(m_list)->GetItem(static_cast<unsigned>(index / kColumns)), kSlotTags[index % kColumns]);
}

std::optional<std::size_t> WeaponGrid::entryTouched(unsigned row) const {
    // Stops at the last entry, so hidden slots cannot be hit: with 12 entries, row 2 tests 10 and
    // 11 only.
    for (std::size_t index = row * kColumns; index < std::min((row + 1) * kColumns, m_entries); ++index) {
        const Node* icon = slot(index);
        if (icon && kSlotArea.contains(icon->convertToNodeSpace(m_touchPoint))) return index;
    }
    return std::nullopt;
}

void WeaponGrid::setView(const Rect& view) {
    m_list->setPosition(view.origin());
    m_list->setViewSize(view.size());
}

void WeaponGrid::slideIn() {
    const CTableViewDelegate* rows = rowsOf(m_list);
    for (unsigned index = 0; index < std::min(kSlidingRows, rows->GetCounts()); ++index) {
        Node* row = rows->GetItem(index);
        row->stopAllActions();
        row->setPositionX(kDesignSize.width);
        // Each row starts 0.05 s after the one above. The moves add up to -480 from the start at
        // the design width.
        row->runAction(act::sequence({act::delay(static_cast<float>(index) * 0.05f), act::moveBy(0.1f, {-500, 0}),
                                      act::moveBy(0.15f, {20, 0})}));
    }
}

}  // namespace kavo
