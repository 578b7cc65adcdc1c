/*
 * Offers one more point of capacity or all that are left up to 12, and sends the choice. init
 * shows both prices and starts with the single point; the boxes set m_fillUp, which onOkClick
 * reads before it closes the dialog. The player's own capacity is not changed here.
 */
#include "equipment/beasts/CLayerZhsDlg.h"

#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "core/net/CNetMsgHandler.h"
#include "equipment/beasts/BeastMessages.h"
#include "equipment/beasts/BeastRules.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/SetWidgets.h"
#include "ui/widgets/CCheckBox.h"

namespace kavo {
namespace {

enum Tag { kTagBase = 130000, kUnitPrice, kFillUpPrice, kBuyOneBox, kFillUpBox, kOkButton, kCancelButton };

}  // namespace

bool CLayerZhsDlg::init() {
    buildScreen({.file = "knight/zhs/zhsdlg.xml", .tagBase = kTagBase, .menuZ = 1});
    const std::int64_t price = g_pGameInfo->priceOf(PriceType::BeastCapacity);
    setNumberText(this, kUnitPrice, price);
    // With a capacity of 9 and a price of 50 this is (12 - 9) * 50 = 150.
    setNumberText(this, kFillUpPrice, (kMaxBeastEnergy - g_pMyInfo->beasts.capacity) * price);

    bindCheckBox(
        this, kBuyOneBox, [this] { choose(false); }, sound::kConfirm);
    bindCheckBox(
        this, kFillUpBox, [this] { choose(true); }, sound::kConfirm);
    bindButton(
        this, kOkButton, [this] { onOkClick(); }, sound::kCancel);
    bindCloseButton(this, kCancelButton);
    choose(false);
    return true;
}

// Sets both boxes outright, so that exactly one is ticked whichever was tapped.
void CLayerZhsDlg::choose(bool fillUp) {
    m_fillUp = fillUp;
    widget<CCheckBox>(this, kBuyOneBox)->SetCheck(!fillUp);
    widget<CCheckBox>(this, kFillUpBox)->SetCheck(fillUp);
}

void CLayerZhsDlg::onOkClick() {
    // The request names the capacity wanted, not the points bought: from 9 it is 10 or 12.
    const auto oneMore = static_cast<std::uint8_t>(g_pMyInfo->beasts.capacity + 1);
    g_pNetMsgHandler->SendMsg(beastCapacityRequest(m_fillUp ? kMaxBeastEnergy : oneMore));
    removeFromParent();
}

}  // namespace kavo
