/*
 * Offers a button for each timed activity and marks the closed ones. RefreshActivityMain() and the
 * tap handler both ask isTimeActivityOpen() with the current player data, and an open activity is
 * shown through the lobby.
 */
#include "shop/timed/CLayerTimeActivityMain.h"

#include "core/data/CMyInfo.h"
#include "main/CStateMain.h"
#include "main/lobby/CLayerLobby2.h"
#include "shop/timed/TimedStages.h"
#include "ui/circlescene.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {

bool CLayerTimeActivityMain::init() {
    LayerDlg::init();
    buildScreen(
        {.file = "starreward/TimeActivity/activity_timemain.xml", .animLayer = "LayerActivityMain", .menuZ = 2});
    bindCloseButton(this, kBackButton);
    for (int index = 0; index < kTimeActivityCount; ++index) {
        bindButton(
            this, kFirstActivityButton + index, [this, index] { onActivityClick(index); }, sound::kCancel);
    }
    return true;
}

void CLayerTimeActivityMain::RefreshActivityMain() {
    for (int index = 1; index < kTimeActivityCount; ++index) {
        // Activity 0 has no lock mark, so the tags are shifted by one: activity 1 uses tag 10 and
        // activity 2 uses 11.
        showWidget(this, kFirstLockMark + index - 1, !isTimeActivityOpen(*g_pMyInfo, index));
    }
}

void CLayerTimeActivityMain::onActivityClick(int index) {
    // The lock is only a picture and its button still reacts, so the tap is checked here too.
    if (!isTimeActivityOpen(*g_pMyInfo, index)) {
        showTip("msg_timeactivity_error1");
        return;
    }
    if (auto* lobby = mainScreen<CLayerLobby2>()) lobby->showTimeActivity(index);
}

}  // namespace kavo
