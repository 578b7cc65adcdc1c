// Explains the monthly sign-in, or asks a player below the day's VIP level whether to sign anyway or to recharge first.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CLayerSigninExplainDlg : public LayerDlg {
public:
    enum class Mode { Help, VipQuestion };
    enum Button { kBackButton = 4, kGetOneButton = 6, kRechargeButton = 7 };
    using Listener = std::function<void()>;

    static Ref<CLayerSigninExplainDlg> create(Mode mode) { return makeInitialized<CLayerSigninExplainDlg>(mode); }
    bool init(Mode mode);

    void setLabelContent(std::string_view text);
    // For signing anyway, which gives a single reward.
    void setGetLoneClickListener(Listener listener) { m_onGetOne = std::move(listener); }
    // Called once the shop has opened.
    void setRechargeClickListener(Listener listener) { m_onRecharge = std::move(listener); }

private:
    void onBack() { removeFromParent(); }
    void onGetLone();
    void onRecharge();

    Listener m_onGetOne;
    Listener m_onRecharge;
};

}  // namespace kavo
