// A scroll view over a row or column of equal cells. Only the cells in view exist; a data source makes them.
#pragma once

#include <map>

#include "widgets/ScrollView.h"

namespace kavo {

class TableView;

class TableViewCell : public Node {
public:
    static Ref<TableViewCell> create() { return makeRef<TableViewCell>(); }

    unsigned getIdx() const { return m_index; }

private:
    friend class TableView;
    unsigned m_index = 0;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual unsigned numberOfCellsInTableView(TableView& table) = 0;
    virtual Size cellSizeForTable(TableView& table) = 0;
    virtual Ref<TableViewCell> tableCellAtIndex(TableView& table, unsigned index) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView& table, TableViewCell* cell) = 0;
};

enum class FillOrder { TopDown, BottomUp };

class TableView : public ScrollView {
public:
    // The data source is not owned; one that is an `Object` is forgotten when it dies. The table starts vertical
    // and top-down, and empty until `reloadData`.
    static Ref<TableView> create(TableViewDataSource* source, Size viewSize);
    TableView(TableViewDataSource* source, Size viewSize);

    TableViewDataSource* getDataSource() const;
    void setDirection(ScrollDirection direction) override;
    void setVerticalFillOrder(FillOrder order);

    // Makes the cells in view anew. The list stays scrolled as far from its first cell as it was, if it can.
    void reloadData();
    // Null unless the cell is in view.
    TableViewCell* cellAtIndex(unsigned index) const;

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

protected:
    void didScroll() override;
    Point restingOffset(Point offset) const override;

private:
    bool isVertical() const { return getDirection() != ScrollDirection::Horizontal; }
    bool fillsFromTop() const { return isVertical() && m_fillOrder == FillOrder::TopDown; }
    float cellLength() const { return isVertical() ? m_cellSize.height : m_cellSize.width; }
    Point cellOrigin(unsigned index) const;
    // The number of cell lengths between the first cell's outer edge and a point of the container.
    float cellsBefore(Point inContainer) const;
    TableViewCell* cellAt(Point location) const;
    void removeCellsOutside(unsigned first, unsigned end);
    void showCellsInView();

    TableViewDataSource* m_source;
    std::optional<LifeWatch> m_sourceLife;
    FillOrder m_fillOrder = FillOrder::TopDown;
    unsigned m_cellCount = 0;
    Size m_cellSize;
    std::map<unsigned, Ref<TableViewCell>> m_cells;
    std::optional<unsigned> m_touchedIndex;
};

}  // namespace kavo
