// Uses one medicine on the mushroom field, with a choice of two payments.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CLayerMushroomTips : public LayerDlg {
public:
    enum Tag { kFirstCheckButton = 4506, kOkButton = 4510, kReturnButton = 4511 };

    static Ref<CLayerMushroomTips> create() { return makeInitialized<CLayerMushroomTips>(); }
    bool init();

    void setItemCode(std::uint32_t medicineId);

private:
    // Gou: the tick of the chosen payment.
    void onGouClick(int payment);
    void onOkClick();

    std::uint32_t m_medicineId = 0;
    int m_payment = 0;
};

}  // namespace kavo
