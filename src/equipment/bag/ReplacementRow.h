// Makes the rows of the replacement list after the layout's sample, and shows an item on one.
#pragma once

#include <functional>
#include <vector>

#include "equipment/LayoutTemplates.h"

namespace kavo {

struct serverWeaponInfo;

class ReplacementRow {
public:
    void copy(NodePtr sample);
    Ref<Node> make(std::function<void()> onShare) const;

    // The item must have its table row.
    static void fill(Node& row, const serverWeaponInfo& item, bool selected);

private:
    SpriteParam m_background;
    std::vector<SpriteParam> m_sprites;
    std::vector<LabelTTFParam> m_labels;
    ButtonParam m_shareButton;
};

}  // namespace kavo
