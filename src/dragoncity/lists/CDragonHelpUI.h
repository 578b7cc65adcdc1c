// The rules of the dragon city, as one scrolling text.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CDragonHelpUI : public LayerDlg {
public:
    enum Tag { kCloseButton = 2, kList = 30 };

    static Ref<CDragonHelpUI> create() { return makeInitialized<CDragonHelpUI>(); }
    bool init();

private:
    void RefreshHelp();
};

}  // namespace kavo
