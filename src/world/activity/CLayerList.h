// The pop-up that shows on which day each activity dungeon is open. The schedule itself is a picture.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CLayerList : public LayerDlg {
public:
    static Ref<CLayerList> create() { return makeInitialized<CLayerList>(); }
    bool init();
};

}  // namespace kavo
