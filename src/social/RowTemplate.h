// The look of a list's sample row, from which all of its rows are then made.
#pragma once

#include <vector>

#include "equipment/LayoutTemplates.h"
#include "render/Sprite.h"

namespace kavo {

class TableView;

class RowTemplate {
public:
    // The tags of the sample's children, each kind in drawing order.
    struct Widgets {
        std::vector<int> sprites;
        std::vector<int> labels;
        std::vector<int> buttons;
    };

    // Copies the list's first row and leaves the list empty.
    void takeFrom(TableView* list, const Widgets& widgets);

    // Its labels are placed by their centres. Its buttons lie above whatever is added later, and have no handler yet.
    Ref<Sprite> makeRow() const;
    Ref<Sprite> makeBackground() const;

private:
    SpriteParam m_background;
    std::vector<SpriteParam> m_sprites;
    std::vector<LabelTTFParam> m_labels;
    std::vector<ButtonParam> m_buttons;
};

}  // namespace kavo
