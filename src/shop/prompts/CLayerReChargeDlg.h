// Tells the player that crystals, skill stones or summon tickets are short, and leads to the shop's recharge
// ("chongzhi") tab.
#pragma once

#include <functional>

#include "shop/prompts/PurchasePrompt.h"

namespace kavo {

class CLayerReChargeDlg : public PurchasePrompt {
public:
    static Ref<CLayerReChargeDlg> create() { return makeInitialized<CLayerReChargeDlg>(); }
    bool init();

    // Runs once the shop has been opened.
    void setChongzhiCallback(std::function<void()> callback) { m_onShopOpened = std::move(callback); }
    // Heads the prompt with what is missing. An unknown word stands for crystals, an empty one for no heading.
    void setString(std::string_view kind);

private:
    void GotoShop();

    std::function<void()> m_onShopOpened;
};

}  // namespace kavo
