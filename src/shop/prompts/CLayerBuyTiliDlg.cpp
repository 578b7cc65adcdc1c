/*
 * Builds a prompt with two choices: one sends a request for a full load of stamina, the other only
 * closes it.
 */
#include "shop/prompts/CLayerBuyTiliDlg.h"

#include "core/data/CMyInfo.h"
#include "core/net/CNetMsgHandler.h"
#include "shop/store/ShopMessages.h"

namespace kavo {

bool CLayerBuyTiliDlg::init() {
    buildPrompt("LayerBuyTili", "etc/tilibuzu.png", {66, 257, 349, 165});
    addHeading("etc/addmoney_tili.png", {180, 270, 112, 31});
    addMessage("stringnotili", {179, 346, 26, 12});
    addChoice("etc/knight_talent_confirm.png", {130, 375}, [this] { BuyTili(); });
    addChoice(kCancelPicture, {269, 375}, [this] { removeFromParent(); });
    return true;
}

void CLayerBuyTiliDlg::BuyTili() {
    g_pNetMsgHandler->SendMsg(buyStaminaRequest(kFullStamina));
    // Closes at once without waiting for the reply, so a second tap cannot send another request.
    removeFromParent();
}

}  // namespace kavo
