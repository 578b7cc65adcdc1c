// The scrolling grid of hero cards, and which of them are picked. A row is built when it comes into view, so a large
// roster costs no more than a small one.
#pragma once

#include <functional>
#include <vector>

#include "roster/ObjectUnitInfo.h"

namespace kavo {

class Node;
class TableView;

class SoulGrid {
public:
    struct Look {
        bool greysInUse = false;
        bool coversInUse = false;
        bool numbersPicks = false;
    };

    using TapListener = std::function<void(const ObjectUnitInfo&)>;

    // The tag of a card's invisible button.
    static constexpr int cellTag(std::uint32_t uid) { return static_cast<int>(1'000'000 + uid); }

    SoulGrid(TableView* list, TapListener onTap);

    // Each scrolls to the top.
    void show(std::vector<ObjectUnitInfo> units, Look look);
    void leaveRoomForTabs(bool tabs);

    void setVisible(bool visible);
    std::size_t size() const { return m_units.size(); }

    // In pick order.
    const std::vector<std::uint32_t>& picks() const { return m_picks; }
    void setPicks(std::vector<std::uint32_t> picks);
    void pick(std::uint32_t uid);
    // False when it was not picked.
    bool unpick(std::uint32_t uid);

private:
    void fillRow(unsigned index);
    void addCell(Node& row, const ObjectUnitInfo& unit, float x);

    TableView* m_list;
    TapListener m_onTap;
    std::vector<ObjectUnitInfo> m_units;
    std::vector<std::uint32_t> m_picks;
    Look m_look;
};

}  // namespace kavo
