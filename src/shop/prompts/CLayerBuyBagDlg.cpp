#include "shop/prompts/CLayerBuyBagDlg.h"

#include "core/net/Requests.h"
#include "main/CStateMain.h"
#include "roster/growth/CLayerEvolve.h"
#include "roster/list/CLayerSoulList.h"

namespace kavo {
namespace {

constexpr int kHostedZ = 999;

// The main screen on which room is made, or null. These are the screens that battles start from.
ILayer* hostScreen() {
    if (!mainState()) return nullptr;
    for (const LayerTag tag : {LAYER_MAP, LAYER_DRAGON, LAYER_LOBBY}) {
        if (ILayer* screen = mainState()->screenAt(tag)) return screen;
    }
    return nullptr;
}

}  // namespace

bool CLayerBuyBagDlg::init() {
    buildPrompt("LayerBuyTili", kPlainPanel, kPlainPanelBox);
    addHeading("etc/addmoney_shuliangchaochu.png", {185, 308, 112, 31});
    addMessage("zhanhunshangxian", {185, 358, 112, 31});
    addChoice("etc/main_zhanhunlevelup.png", {79, 414}, [this] { updatelevel(); });
    addChoice("etc/main_kuochong.png", {192, 414}, [this] { BuyBag(); });
    addChoice("knight/team/system_library_sellsoul2.png", {305, 414}, [this] { CloseDlg(); });
    return true;
}

// The prompt stays when the growth screen cannot be built, so that the player can still choose another way.
void CLayerBuyBagDlg::updatelevel() {
    const Ref<CLayerEvolve> growth = CLayerEvolve::create();
    if (!growth) return;
    if (ILayer* host = hostScreen()) host->addChild(growth, kHostedZ);
    removeFromParent();
}

void CLayerBuyBagDlg::BuyBag() {
    sendRequest(msg::BuySoulSlots);
    removeFromParent();
}

void CLayerBuyBagDlg::CloseDlg() {
    ILayer* host = hostScreen();
    if (const Ref<CLayerSoulList> list = host ? CLayerSoulList::create() : nullptr) {
        host->addChild(list, kHostedZ);
        list->setParameter(kBrowseOnly, PickRules::Anyone);
        list->OnBtnSellStartClick();
    }
    removeFromParent();
}

}  // namespace kavo
