// Shows the grade and the gold of an alchemy. Closing it brings the alchemy screen's tiers back.
#pragma once

#include "shop/alchemy/Alchemy.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CLayerLianjinDlg : public LayerDlg {
public:
    enum Tag { kGreatTitle = 1, kPerfectTitle, kPlainTitle, kGreatBonus, kPerfectBonus, kGoldLabel, kOkButton };

    static Ref<CLayerLianjinDlg> create(AlchemyGrade grade, std::uint32_t gold) {
        return makeInitialized<CLayerLianjinDlg>(grade, gold);
    }
    bool init(AlchemyGrade grade, std::uint32_t gold);

private:
    void showGrade(AlchemyGrade grade);
};

}  // namespace kavo
