// The inventory: a grid of the player's item stacks.
#pragma once

#include "core/data/ccItemBags.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CLayerItemBag : public LayerDlg, public DlgBase {
public:
    enum Tag { kGrid = 10001, kBackButton = 10020, kRefreshButton = 10021, kCountdown = 10022, kHint = 15000 };

    static Ref<CLayerItemBag> create() { return makeInitialized<CLayerItemBag>(); }
    bool init();

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    // Rebuilds all rows from g_pItemBag instead of patching single cells, so it can be called
    // after any change to the bag.
    void SetItemsInfo();
    // `index` is the stack's place in the bag; its remainder by four gives the column.
    void addStack(Node& row, int index);
    void onItemClicked(const ccItemInstance& stack);
};

}  // namespace kavo
