// The alchemy ("lianjin") screen. The player picks one of six tiers and then stops a sliding pointer; the better the
// timing, the more gold the crystals give.
#pragma once

#include "shop/alchemy/Alchemy.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CLayerLianjin : public LayerDlg, public DlgBase {
public:
    enum Tag { kTitle = 2, kBackButton, kBar, kPointer, kStopButton, kStatusLine };
    // The widgets of a tier.
    enum TierPart { kTierPanel, kTierButton, kTierCurrencies, kTierCost, kTierGold, kTierPartCount };
    static constexpr int tierTag(int tier, int part) { return 10 * tier + part; }

    static Ref<CLayerLianjin> create() { return makeInitialized<CLayerLianjin>(); }
    bool init();

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void buildTier(int tier);
    void showTiers(bool visible);
    void showTimingGame(bool visible);
    void guideTo(int step, int buttonTag, std::string_view textKey);

    void onState(const AlchemyState& state);
    // A tier is chosen.
    void OnBtnLianjinClick(int tier);
    // The pointer is stopped.
    void OnBtnLianjin();
    void onResult(const std::optional<AlchemyYield>& yield);

    AlchemyState m_state;
    int m_curTier = 1;
    CEffect* m_idleEffect = nullptr;
    CEffect* m_circleEffect = nullptr;
    CEffect* m_resultEffect = nullptr;
    // One yield is shown at a time: a later result takes the place of the one shown.
    WeakRef<LayerDlg> m_yieldDialog;
};

}  // namespace kavo
