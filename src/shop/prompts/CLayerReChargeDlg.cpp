/*
 * Builds a prompt that leads to the recharge tab. The heading is not part of init(): the caller
 * adds it with setString().
 */
#include "shop/prompts/CLayerReChargeDlg.h"

#include "shop/rewards/RewardLinks.h"

namespace kavo {
namespace {

std::string_view headingFor(std::string_view kind) {
    if (kind == "jinbi") return "etc/addmoney_jinbi.png";
    if (kind == "jinengshi") return "etc/addmoney_jinengshi.png";
    if (kind == "hunluoquan") return "etc/addmoney_hunluoquan.png";
    // Any other kind gets this picture.
    return "etc/addmoney_shuijing.png";
}

}  // namespace

bool CLayerReChargeDlg::init() {
    buildPrompt("LayerChongzhi", kPlainPanel, kPlainPanelBox);
    addMessage("stringchongzhi2", {185, 358, 112, 31});
    addChoice("etc/main_addmoney.png", {119, 414}, [this] { GotoShop(); });
    addChoice(kCancelPicture, {265, 414}, [this] { removeFromParent(); });
    return true;
}

void CLayerReChargeDlg::setString(std::string_view kind) {
    // Each call with a kind adds a heading, so call it once; an empty kind adds none.
    if (!kind.empty()) addHeading(headingFor(kind), {186, 308, 111, 31});
}

void CLayerReChargeDlg::GotoShop() {
    // The callback is optional and runs only if the tab did open, but the prompt closes either
    // way.
    if (openRechargeTab() && m_onShopOpened) m_onShopOpened();
    removeFromParent();
}

}  // namespace kavo
