// The system menu: settings, the help page with its guides, the announcement and a store channel's account services.
#pragma once

#include "ui/LayerDlg.h"
#include "ui/guide/GuideId.h"

namespace kavo {

class CLayerSystem : public LayerDlg {
public:
    static Ref<CLayerSystem> create() { return makeInitialized<CLayerSystem>(); }
    bool init();

    void onEnter() override;
    void update(float dt) override;

private:
    // The entry then ignores taps, silently, while a slide runs.
    void bindEntry(int tag, std::function<void()> action);
    void OnBtnClick(int entry);
    void OnYindaoClick(TUTORIAL_LEAD_ID review, std::uint32_t gateMap);
    void showHelp(bool shown);
    void slideIn(int firstTag);
    void slideOut(int firstTag, float distance);
    void slide(int firstTag, float startX, const std::function<Ref<Action>()>& motion);

    float m_slideLock = 0;
};

}  // namespace kavo
