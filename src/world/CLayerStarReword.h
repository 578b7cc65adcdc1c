// Shows what one star gift of the world map holds and claims it. The map closes it once the claim has succeeded.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CLayerStarReword : public LayerDlg {
public:
    enum Tag { kStarCount = 2, kCloseButton = 3, kClaimButton = 4 };

    static Ref<CLayerStarReword> create() { return makeInitialized<CLayerStarReword>(); }
    bool init();

    void SetRewordByGiftId(std::uint32_t giftId);

private:
    void OnGetGiftClick() const;

    std::uint32_t m_giftId = 0;
};

}  // namespace kavo
