/*
 * Keeps the prepared rows in one list and wraps each in a fresh cell when the table asks for it,
 * so a row keeps its state while cells come and go. Scrolling moves the bar first and then tells
 * the screen.
 */
#include "ui/widgets/CTableViewDelegate.h"

namespace kavo {

void CTableViewDelegate::AddItem(Ref<Node> row) {
    if (row) m_rows.push_back(std::move(row));
}

void CTableViewDelegate::DeleteItem(unsigned index) {
    if (index < GetCounts()) m_rows.erase(m_rows.begin() + index);
}

bool CTableViewDelegate::ShowScroll(const ScrollView& view) const {
    return m_thumb && listHeight() > view.getViewSize().height;
}

Ref<TableViewCell> CTableViewDelegate::tableCellAtIndex(TableView&, unsigned index) {
    Ref<TableViewCell> cell = TableViewCell::create();
    if (const Ref<Node> row = GetItem(index)) {
        // The row may still hang in the cell that showed it last, and a node has only one parent.
        row->removeFromParent(false);
        cell->addChild(row);
        if (m_onNewCell) m_onNewCell(index);
    }
    return cell;
}

void CTableViewDelegate::tableCellTouched(TableView&, TableViewCell* cell) {
    // A copy, because the callback may replace itself.
    if (const auto onTouched = m_onTouched; onTouched && cell && isVisible()) onTouched(*cell);
}

void CTableViewDelegate::scrollViewDidScroll(ScrollView& view) {
    if (m_thumb) placeScrollBar(view);
    if (m_onScroll) m_onScroll();
}

// Both pieces live in the container, so they must undo its movement to stay in the view.
void CTableViewDelegate::placeScrollBar(const ScrollView& view) {
    const bool shown = ShowScroll(view);
    m_thumb->setVisible(shown);
    if (m_track) m_track->setVisible(shown);
    if (!shown) return;

    const float offset = view.getContentOffset().y;
    const float thumbHeight = m_thumb->getScaleY() * m_thumb->getContentSize().height;
    // The divisor is above zero because the rows do not fit. With a list of 1000, a view of 400
    // and a thumb of 100, offset -600 gives 900 and offset 0 gives 0.
    m_thumb->setPositionY(offset / (listHeight() - view.getViewSize().height) * (thumbHeight - listHeight()));
    if (m_track) m_track->setPositionY(-offset);
}

}  // namespace kavo
