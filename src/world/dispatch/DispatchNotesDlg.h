// The list of the notes that report cooperation results.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class DispatchNotesDlg : public LayerDlg {
public:
    enum Tag { kBackButton = 2530, kList = 2537, kTitle = 126154 };

    static Ref<DispatchNotesDlg> create() { return makeInitialized<DispatchNotesDlg>(); }
    bool init();
};

}  // namespace kavo
