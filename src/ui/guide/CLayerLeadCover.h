// The full-screen catcher of the guide steps that the player ends by tapping anywhere. It is visible while armed.
#pragma once

#include "ui/LayerDlg.h"
#include "ui/guide/GuideStep.h"

namespace kavo {

class CLayerLeadCover : public LayerDlg {
public:
    static Ref<CLayerLeadCover> create() { return makeInitialized<CLayerLeadCover>(); }
    bool init();

    void arm(CoverTiming timing, std::function<void()> onFinish);
    void disarm();

    void update(float dt) override;

private:
    void onCoverClick();
    void finish();

    CoverTiming m_timing;
    std::function<void()> m_onFinish;
};

}  // namespace kavo
