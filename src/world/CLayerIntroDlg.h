// The pop-up that explains the rules of an activity dungeon, the cooperation missions or the stronghold contest.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

// The values below these are the types of the activity dungeons.
enum class IntroType { Cooperation = 7, Contest = 8 };

class CLayerIntroDlg : public LayerDlg {
public:
    static Ref<CLayerIntroDlg> create() { return makeInitialized<CLayerIntroDlg>(); }
    bool init();

    // An unknown type leaves the panel empty.
    void SetType(IntroType type);
};

void openIntro(Node* parent, IntroType type);

}  // namespace kavo
