// Offers one draw or ten at a crystal altar. The summon pane binds its buttons.
#pragma once

#include "roster/summon/Altars.h"
#include "ui/LayerDlg.h"

namespace kavo {

class AltarDlg : public LayerDlg {
public:
    enum Button { kSingleButton = 200040, kTenButton = 200041, kCloseButton = 200060 };

    static Ref<AltarDlg> create(Altar altar, bool free) { return makeInitialized<AltarDlg>(altar, free); }
    bool init(Altar altar, bool free);
};

}  // namespace kavo
