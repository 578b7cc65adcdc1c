/*
 * Puts together a modal pop-up from fixed pictures, a title and a back button that removes it.
 */
#include "world/activity/CLayerList.h"

#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/text/TextTable.h"

namespace kavo {

bool CLayerList::init() {
    // A failed base init ends here, before the pop-up is made modal or gets a widget.
    if (!LayerDlg::init()) return false;
    setModal(kTopmostPriority, {0, 90, 480, 800});
    addSprite(this, "etc/main_label.png", {.at = GetScreenPos(105, 93, 270, 36)});
    addLabel(this, getStringByName("activitylist"), {.size = 25}, {.at = GetScreenPos(199, 101, 82, 21)});
    addSprite(this, "activity/map_activity_huodongliebiao.png", {.at = GetScreenPos(18, 196, 442, 415)});
    const auto close = [this] { removeFromParent(); };
    addButton(this, "etc/main_back.png", {.at = GetScreenPos(1, 93, 104, 36), .z = 100}, close, sound::kCancel);
    return true;
}

}  // namespace kavo
