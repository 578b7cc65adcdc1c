// What an equipment list shows in place of its rows when it has none.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

struct EmptyListLook {
    float height = 0;
    float shieldHeight = 0;  // touches below this are swallowed
    Point noticeAt;
    Rgba color{};
};

// The cover belongs to the dialog and is asked about a touch before it.
LayerDlg* addEmptyListCover(LayerDlg& dialog, const EmptyListLook& look);

}  // namespace kavo
