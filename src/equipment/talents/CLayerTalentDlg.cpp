/*
 * Shows what a talent reset costs and sends the request on consent; the reply is handled by
 * CLayerTalent, as this dialog is gone by then.
 */
#include "equipment/talents/CLayerTalentDlg.h"

#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "core/net/Requests.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextStyle.h"

namespace kavo {
namespace {

enum Tag { kTagBase = 90000, kPrice, kOkButton, kCancelButton, kTitle };

}  // namespace

bool CLayerTalentDlg::init() {
    buildScreen({.file = "knight/talent/talentdlg.xml", .tagBase = kTagBase, .menuZ = 1});
    setTextKey(this, kTitle, "talentdlgtag");
    // The factor arrives with the talents reply. A base price of 100 and a factor of 3 show 300.
    const std::uint32_t price = g_pGameInfo->priceOf(PriceType::TalentReset) * g_pMyInfo->talentResetFactor;
    setNumberText(this, kPrice, price);
    widget(this, kPrice)->setColor(kGold);
    bindButton(this, kOkButton, [this] {
        sendRequest(msg::ResetTalents);
        removeFromParent();
    });
    bindCloseButton(this, kCancelButton);
    return true;
}

}  // namespace kavo
