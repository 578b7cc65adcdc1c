// The social hub ("shejiao"), one of the main screens: a list whose entries open their features on top of it.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class LayerSheJiao : public LayerDlg {
public:
    // The rows of the list.
    enum Entry : unsigned { kSpa, kMining, kFriends, kAlchemy, kMail, kAchievements };
    enum Tag { kEntryList = 37, kTitle = 1001 };

    static Ref<LayerSheJiao> create() { return makeInitialized<LayerSheJiao>(); }
    bool init();

    // These also serve the shortcuts of the daily tasks.
    void goSwimming();
    void GoFriendList();
    void goMining();
    void goGetGold();

    // For a screen that closes on top of the hub.
    void Refresh() { refreshAnimLayer(); }

private:
    void markNews();
    void showGuideSteps();
    void tableCellTouched(unsigned entry);
};

}  // namespace kavo
