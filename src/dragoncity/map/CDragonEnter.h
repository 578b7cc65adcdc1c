// Asks a player who has no city yet which direction to enter from. The choice only scrolls the map there.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CDragonEnter : public LayerDlg {
public:
    static Ref<CDragonEnter> create() { return makeInitialized<CDragonEnter>(); }
    bool init();

    // That direction can no longer be chosen.
    void setBurnFace(std::uint32_t face);

private:
    static void OnBtnClick(const Node& sender);
};

}  // namespace kavo
