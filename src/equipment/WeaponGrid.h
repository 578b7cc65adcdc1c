// A layout's list used as a grid of icons, five to a row. Its rows are copies of the layout's sample row.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "equipment/LayoutTemplates.h"
#include "ui/layout/Lists.h"

namespace kavo {

class WeaponGrid {
public:
    static constexpr std::size_t kColumns = 5;

    // Gets the entry under a tap on a row, or nothing for a tap between the icons.
    using TapCallback = std::function<void(std::optional<std::size_t> index)>;

    // The list must last as long as the grid.
    void attach(TableView* list, TapCallback onTap);
    // The list tells only which row was tapped, so the screen reports where each touch begins.
    void setTouchPoint(Point location) { m_touchPoint = location; }

    // Makes room for that many entries and hides the slots behind the last.
    void resettableviewui(std::size_t entries, ListScroll scroll = ListScroll::ToTop);
    // The sprite to draw an entry on; null for one that there is no room for.
    Node* slot(std::size_t index) const;

    void setView(const Rect& view);
    // Has the first rows fly in from the right.
    void slideIn();

private:
    struct viewpoint {
        SpriteParam row;
        std::array<SpriteParam, kColumns> slots;
    };

    Ref<Sprite> newRow() const;
    std::optional<std::size_t> entryTouched(unsigned row) const;

    TableView* m_list = nullptr;
    viewpoint m_templates;
    std::size_t m_entries = 0;
    Point m_touchPoint;
};

}  // namespace kavo
