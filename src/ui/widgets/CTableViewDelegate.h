// The data source and delegate of a table view. The screen prepares one node per row in advance and the table only
// shows them; after changing the rows the screen reloads the table. It also drives the optional scroll bar. It is a
// node so that its screen can own it, and while it is hidden it ignores taps on rows.
#pragma once

#include <functional>
#include <vector>

#include "widgets/TableView.h"

namespace kavo {

class CTableViewDelegate : public Node, public TableViewDataSource, public TableViewDelegate {
public:
    static Ref<CTableViewDelegate> create() { return makeRef<CTableViewDelegate>(); }

    // The size of every row.
    void SetSize(float width, float height) { m_cellSize = {width, height}; }
    Size GetSize() const { return m_cellSize; }

    void AddItem(Ref<Node> row);
    void DeleteItem(unsigned index);
    void DeleteAllItems() { m_rows.clear(); }
    // Null when out of range.
    Node* GetItem(unsigned index) const { return index < GetCounts() ? m_rows[index].get() : nullptr; }
    unsigned GetCounts() const { return static_cast<unsigned>(m_rows.size()); }

    // Called when a row is tapped, when one comes into view, and when the list scrolls.
    void SetTableSelector(std::function<void(TableViewCell&)> callback) { m_onTouched = std::move(callback); }
    void SetTableNewSelector(std::function<void(unsigned index)> callback) { m_onNewCell = std::move(callback); }
    void SetScrollSelector(std::function<void()> callback) { m_onScroll = std::move(callback); }

    // The scroll bar's thumb and track, both children of the table.
    void SetScroll(Node* thumb) { m_thumb = thumb; }
    void SetScrollSprite(Node* track) { m_track = track; }
    Node* scrollTrack() const { return m_track.get(); }
    // Whether there is a thumb and the rows do not fit.
    bool ShowScroll(const ScrollView& view) const;

    unsigned numberOfCellsInTableView(TableView&) override { return GetCounts(); }
    Size cellSizeForTable(TableView&) override { return m_cellSize; }
    Ref<TableViewCell> tableCellAtIndex(TableView& table, unsigned index) override;
    void tableCellTouched(TableView& table, TableViewCell* cell) override;
    void scrollViewDidScroll(ScrollView& view) override;

private:
    float listHeight() const { return static_cast<float>(m_rows.size()) * m_cellSize.height; }
    void placeScrollBar(const ScrollView& view);

    Size m_cellSize;
    std::vector<Ref<Node>> m_rows;
    std::function<void(TableViewCell&)> m_onTouched;
    std::function<void(unsigned)> m_onNewCell;
    std::function<void()> m_onScroll;
    WeakRef<Node> m_thumb;
    WeakRef<Node> m_track;
};

}  // namespace kavo
