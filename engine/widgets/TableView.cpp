/*
 * Fills a scroll view with just the cells its window needs. `reloadData` asks the source for count
 * and size, sizes the container and sets the offset; that reaches `didScroll`, which drops cells
 * out of view and requests the missing ones, as later scrolling does. Positions are turned into
 * cell numbers by `cellsBefore` and back by `cellOrigin`, which must agree on the fill order. Taps
 * are matched by index between touch began and touch ended.
 */
#include "widgets/TableView.h"

#include <algorithm>
#include <cmath>

namespace kavo {

Ref<TableView> TableView::create(TableViewDataSource* source, Size viewSize) {
    return makeRef<TableView>(source, viewSize);
}

TableView::TableView(TableViewDataSource* source, Size viewSize) : ScrollView(viewSize), m_source(source) {
    if (const auto* object = dynamic_cast<const Object*>(source)) m_sourceLife.emplace(object);
    ScrollView::setDirection(ScrollDirection::Vertical);
}

TableViewDataSource* TableView::getDataSource() const {
    return !m_sourceLife || m_sourceLife->alive() ? m_source : nullptr;
}

void TableView::setDirection(ScrollDirection direction) {
    if (direction == getDirection()) return;
    ScrollView::setDirection(direction);
    // Back to the starting state, so that `reloadData` works out its offset from a container as
    // large as the view and not from the other direction's length.
    setContainerSize(getViewSize());
    getContainer()->setPosition({});
    if (m_cellCount > 0) reloadData();
}

void TableView::setVerticalFillOrder(FillOrder order) {
    if (std::exchange(m_fillOrder, order) != order && m_cellCount > 0) reloadData();
}

void TableView::reloadData() {
    // An empty range, so every cell goes.
    removeCellsOutside(0, 0);
    TableViewDataSource* source = getDataSource();
    m_cellCount = source ? source->numberOfCellsInTableView(*this) : 0;
    m_cellSize = source ? source->cellSizeForTable(*this) : Size();

    const float oldHeight = getContainerSize().height;
    const float length = cellLength() * static_cast<float>(m_cellCount);
    setContainerSize(isVertical() ? Size(getViewSize().width, length) : Size(length, getViewSize().height));

    Point offset = getContentOffset();
    // The offset counts from the bottom, so growth has to be subtracted to keep the distance from
    // the top. In a view 300 high, going from 10 to 20 rows of 50 turns -200 into -700, and both
    // show the first row.
    if (fillsFromTop()) offset.y += oldHeight - length;
    setContentOffset(restingOffset(offset));
}

Point TableView::restingOffset(Point offset) const {
    offset = ScrollView::restingOffset(offset);
    // The base class rests a short container at the top of the view. Filled from the bottom, it
    // belongs at 0 instead.
    if (isVertical() && !fillsFromTop()) offset.y = std::min(offset.y, 0.0f);
    return offset;
}

TableViewCell* TableView::cellAtIndex(unsigned index) const {
    const auto found = m_cells.find(index);
    return found == m_cells.end() ? nullptr : found->second.get();
}

Point TableView::cellOrigin(unsigned index) const {
    // Since y grows upwards, the first row of a top-down table has the highest origin: of 10 rows
    // of 50, index 0 lies at 450 and index 9 at 0. `index` must be below the count, or the
    // unsigned subtraction wraps.
    const float along = cellLength() * static_cast<float>(fillsFromTop() ? m_cellCount - 1 - index : index);
    return isVertical() ? Point(0, along) : Point(along, 0);
}

float TableView::cellsBefore(Point inContainer) const {
    const float cells = (isVertical() ? inContainer.y : inContainer.x) / cellLength();
    return fillsFromTop() ? static_cast<float>(m_cellCount) - cells : cells;
}

void TableView::removeCellsOutside(unsigned first, unsigned end) {
    for (auto entry = m_cells.begin(); entry != m_cells.end();) {
        if (entry->first >= first && entry->first < end) {
            ++entry;
            continue;
        }
        // Without cleanup: a row that its data source keeps goes on with its actions when it comes back.
        entry->second->removeFromParent(false);
        entry = m_cells.erase(entry);
    }
}

void TableView::showCellsInView() {
    if (m_cellCount == 0 || !(cellLength() > 0)) return;
    // The view's corners in container coordinates. With 10 top-down rows of 50, a view 120 high
    // and the offset at -380, the edges lie 2.4 and 0 cells from the start, so rows 0 to 2 are
    // needed. Which edge is nearer the first cell depends on the fill order, hence the `min` and
    // `max`.
    const Point viewCorner = -getContentOffset();
    const float oneEdge = cellsBefore(viewCorner);
    const float otherEdge = cellsBefore(viewCorner + Point(getViewSize().width, getViewSize().height));
    const auto toIndex = [this](float cells) {
        // Limited before the cast, because a pull past the ends gives negative values, which do
        // not convert to unsigned.
        return static_cast<unsigned>(std::clamp(cells, 0.0f, static_cast<float>(m_cellCount)));
    };
    const unsigned first = toIndex(std::floor(std::min(oneEdge, otherEdge)));
    const unsigned end = toIndex(std::ceil(std::max(oneEdge, otherEdge)));

    removeCellsOutside(first, end);
    for (unsigned index = first; index < end && index < m_cellCount; ++index) {
        // The source, the count and the map are looked at again for each index, as
        // `tableCellAtIndex` is foreign code that may reload the table. A null cell leaves a gap
        // and is asked for again at the next scroll.
        TableViewDataSource* source = getDataSource();
        if (!source || m_cells.contains(index)) continue;
        const Ref<TableViewCell> cell = source->tableCellAtIndex(*this, index);
        if (!cell || !m_cells.emplace(index, cell).second) continue;
        cell->m_index = index;
        cell->setContentSize(m_cellSize);
        cell->setPosition(cellOrigin(index));
        // Under a scroll bar that was added to the container earlier.
        addChild(cell, -1);
    }
}

void TableView::didScroll() {
    // Cells come first, so a delegate told of the scroll can already find them with `cellAtIndex`.
    showCellsInView();
    ScrollView::didScroll();
}

TableViewCell* TableView::cellAt(Point location) const {
    if (!worldBox().contains(location) || !(cellLength() > 0)) return nullptr;
    const float cells = cellsBefore(getContainer()->convertToNodeSpace(location));
    return cells >= 0 && cells < static_cast<float>(m_cellCount) ? cellAtIndex(static_cast<unsigned>(cells)) : nullptr;
}

bool TableView::ccTouchBegan(const Touch& touch) {
    if (!ScrollView::ccTouchBegan(touch)) return false;
    const TableViewCell* cell = cellAt(touch.location);
    // An index, unlike a pointer, still matches if a reload replaces the cell during the touch.
    m_touchedIndex = cell ? std::optional(cell->getIdx()) : std::nullopt;
    return true;
}

void TableView::ccTouchEnded(const Touch& touch) {
    // Must come before the base call, which clears both flags. The strong reference keeps the cell
    // alive until the delegate has been told.
    const Ref<TableViewCell> cell = isDragging() && !isTouchMoved() ? cellAt(touch.location) : nullptr;
    ScrollView::ccTouchEnded(touch);
    auto* listener = dynamic_cast<TableViewDelegate*>(delegate());
    if (!cell || !listener || cell->getIdx() != m_touchedIndex) return;
    const NodeHold hold(this);
    listener->tableCellTouched(*this, cell.get());
}

}  // namespace kavo
