// The six entries at the foot of the main frame: how they look, which is selected, and the pause between two taps.
#pragma once

#include <functional>

#include "main/LayerTag.h"
#include "widgets/MenuItem.h"

namespace kavo {

class MainBar {
public:
    explicit MainBar(Node& frame) : m_frame(frame) {}
    // After the frame's layout has been loaded.
    void build(const std::function<void(LayerTag)>& onEntryTapped);
    void update(float dt);

    MenuItem* button(LayerTag entry) const;
    LayerTag selected() const { return m_selected; }
    void select(LayerTag entry);
    // Selects an entry and leaves the highlight where it is.
    void setSelected(LayerTag entry) { m_selected = entry; }
    // Highlights `entry`; `alsoLit` shows both of its pictures.
    void ShowCover(LayerTag entry, LayerTag alsoLit = LAYER_NONE);

    bool takesTaps() const { return m_pauseLeft <= 0; }
    void pauseTaps();

private:
    void OnMainBtnHover(LayerTag entry);
    void OnMainBtnUnselected();

    Node& m_frame;
    LayerTag m_selected = LAYER_LOBBY;
    float m_pauseLeft = 0;
};

}  // namespace kavo
