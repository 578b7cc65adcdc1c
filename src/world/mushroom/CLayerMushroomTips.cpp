/*
 * Lets the player choose one of two payments for a medicine and sends the choice with the
 * medicine's id. The opener must call `setItemCode` after creation, because `init` knows only the
 * parts that are the same for every medicine. Closing the dialog by the return button sends
 * nothing.
 */
#include "world/mushroom/CLayerMushroomTips.h"

#include "core/net/CNetMsgHandler.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"
#include "world/mushroom/MushroomLabels.h"
#include "world/mushroom/MushroomMessages.h"

namespace kavo {
namespace {

enum Look { kTagBase = 4500, kFirstText = 4502, kFirstTick = 4504, kFirstPrice = 4508 };

constexpr int kPayments = 2;
constexpr std::string_view kPrices[kPayments] = {"2000", "400"};
constexpr Color kPriceColor{247, 202, 18};
// Rows follow the order of `kMedicineIds`, columns the payments.
constexpr std::string_view kTextKeys[kMedicineIds.size()][kPayments] = {
    {"mushroom_use_junior", "mushroom_use_junior2"},
    {"mushroom_use_normal", "mushroom_use_normal2"},
    {"mushroom_use_senior", "mushroom_use_senior2"},
    {"mushroom_use_super", "mushroom_use_super2"},
};

}  // namespace

bool CLayerMushroomTips::init() {
    buildScreen({.file = "mushroom/mushroom_tips.xml", .tagBase = kTagBase, .menuZ = 50});
    bindButton(this, kOkButton, [this] { onOkClick(); });
    bindButton(this, kReturnButton, [this] { removeFromParent(); });
    // The widgets of a payment are found by adding its index to each first tag: payment 1 has text
    // 4503, tick 4505, button 4507 and price 4509.
    for (int payment = 0; payment < kPayments; ++payment) {
        bindButton(
            this, kFirstCheckButton + payment, [this, payment] { onGouClick(payment); }, sound::kNone)
            ->setContentSize({31, 24});
        styleMushroomLabel(this, kFirstText + payment, kWhite);
        styleMushroomLabel(this, kFirstPrice + payment, kPriceColor)->setString(kPrices[payment]);
    }
    // Starts with the first payment, so that the ticks agree with `m_payment` before any click.
    onGouClick(0);
    return true;
}

// An id that is not in the table leaves the texts as they are, but is still kept for the request.
void CLayerMushroomTips::setItemCode(std::uint32_t medicineId) {
    m_medicineId = medicineId;
    for (std::size_t medicine = 0; medicine < kMedicineIds.size(); ++medicine) {
        if (kMedicineIds[medicine] != medicineId) continue;
        for (int i = 0; i < kPayments; ++i) setTextKey(this, kFirstText + i, kTextKeys[medicine][i]);
    }
}

void CLayerMushroomTips::onGouClick(int payment) {
    m_payment = payment;
    for (int i = 0; i < kPayments; ++i) showWidget(this, kFirstTick + i, i == payment);
}

void CLayerMushroomTips::onOkClick() {
    g_pNetMsgHandler->SendMsg(useMedicineRequest(m_medicineId, m_payment));
    removeFromParent();
}

}  // namespace kavo
