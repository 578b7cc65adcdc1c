// The screen of a cooperation run in progress: the player buys buffs and goes on to the next stage.
#pragma once

#include "ui/DlgBase.h"
#include "world/dispatch/BuffBoard.h"
#include "world/dispatch/PagedScreen.h"

namespace kavo {

class CLayerContinue : public PagedScreen, public DlgBase {
public:
    enum Tag {
        kBackButton = 60012,
        kStartButton = 60013,
        kStageName = 60040,
        kStage = 60100,
        kFirstBuffLine = 60200,
        kLeftArrow = 62006,
        kStarCounter = 62010,
    };

    static Ref<CLayerContinue> create() { return makeInitialized<CLayerContinue>(); }
    bool init();

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void RefreshUI();

    BuffBoard m_buffs{*this, kStarCounter};
};

}  // namespace kavo
