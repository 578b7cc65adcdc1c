// The screen of the version check. It shows what the updater is doing, then leads to the login or restarts the app.
#pragma once

#include "core/login/update/Updater.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CCStrokeLabel;

class LayerUpdateDlg : public LayerDlg, private Updater::View {
public:
    static Ref<LayerUpdateDlg> create() { return makeInitialized<LayerUpdateDlg>(); }
    bool init();

    void update(float dt) override;

private:
    void showStatus(std::string_view textKey) override;
    void showProgress(float percent, std::optional<float> megabytesLeft) override;
    void onUpdated(bool needsRestart) override;
    void LabelCallBackFun(bool needsRestart);

    CCStrokeLabel* m_statusLabel = nullptr;
    CCStrokeLabel* m_percentLabel = nullptr;
    Node* m_bar = nullptr;
    Ref<Updater> m_updater;
};

}  // namespace kavo
