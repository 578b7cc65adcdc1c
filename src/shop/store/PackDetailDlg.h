// Shows what a pack of the shop holds, in a grid.
#pragma once

#include "shop/store/ShopCatalogue.h"
#include "ui/LayerDlg.h"

namespace kavo {

class PackDetailDlg : public LayerDlg {
public:
    enum Tag { kBackButton = 86020, kGrid = 86030, kTitle = 209654 };

    static Ref<PackDetailDlg> create(const Item& pack) { return makeInitialized<PackDetailDlg>(pack); }
    bool init(const Item& pack);
};

}  // namespace kavo
