#include "shop/prompts/CLayerBuyBagDlg.h"

#include "core/net/Requests.h"

namespace kavo {

bool CLayerBuyBagDlg::init() {
    buildPrompt("LayerBuyTili", kPlainPanel, kPlainPanelBox);
    addHeading("etc/addmoney_shuliangchaochu.png", {185, 308, 112, 31});
    addMessage("zhanhunshangxian", {185, 358, 112, 31});
    addChoice("etc/main_zhanhunlevelup.png", {79, 414}, [this] { updatelevel(); });
    addChoice("etc/main_kuochong.png", {192, 414}, [this] { BuyBag(); });
    addChoice("knight/team/system_library_sellsoul2.png", {305, 414}, [this] { CloseDlg(); });
    return true;
}

void CLayerBuyBagDlg::updatelevel() {
    removeFromParent();
}

void CLayerBuyBagDlg::BuyBag() {
    sendRequest(msg::BuySoulSlots);
    removeFromParent();
}

void CLayerBuyBagDlg::CloseDlg() {
    removeFromParent();
}

}  // namespace kavo
