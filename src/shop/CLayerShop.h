// The shop, one of the main screens. Its four tabs are the summon pane, items ("daoju"), VIP gift packs ("libao") and
// recharge ("chongzhi").
#pragma once

#include <array>
#include <vector>

#include "shop/store/ShopCatalogue.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class ChargeTab;
class CLayerSummon;
class ItemTab;
class PacketTab;
class Sprite;

// The tab that another screen wants the shop to show. The two summon codes also mean something to the pane.
enum class ShopSwitch { None = 0, Summon = 1, Recharge = 2, Items = 3, SummonHigh = 5, GiftPacks = 6 };

class CLayerShop : public LayerDlg, public DlgBase {
public:
    enum Tab { kSummonTab, kItemTab, kPacketTab, kChargeTab, kTabCount };
    enum Tag { kBanner = 81011, kFirstMarker = 81100, kFirstTabBox = 81200 };

    static Ref<CLayerShop> create() { return makeInitialized<CLayerShop>(); }
    bool init();

    // Served as soon as the shop has its list.
    void onQuickSwitch(ShopSwitch code);
    void GotoChongzhi();
    void GotoDaoju() {
        if (hasList()) OnCheck(kItemTab);
    }

    CLayerSummon& summonPane() const { return *m_summon; }

    // Brings the tabs back after a summon.
    void refreshlayer() override;
    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void buildTabBar();
    void InitSummon();
    void InitCharge();
    void InitPacket();
    void InitItem();

    bool hasList() const { return m_itemTab != nullptr; }
    void OnCheck(Tab tab);
    void showPage(Tab tab);
    void doQuickSwitch();
    void showTabBar(bool visible);
    void OnBtnPacketClick(const Item& pack);

    void onShopList(Packet& packet);
    void onBought(Packet& packet);
    void receiveItem(std::uint32_t id);
    void onStaminaBought(Packet& packet);
    void onAltars(Packet& packet);
    void onSummoned(Packet& packet);

    ShopCatalogue m_catalogue;
    ShopSwitch m_pendingSwitch = ShopSwitch::None;
    // The first selection is the shop's own, and makes no sound.
    bool m_firstSelection = true;

    CLayerSummon* m_summon = nullptr;
    Sprite* m_summonBackground = nullptr;
    ItemTab* m_itemTab = nullptr;
    PacketTab* m_packetTab = nullptr;
    ChargeTab* m_chargeTab = nullptr;
    std::array<CEffect*, kTabCount> m_sparkles{};
};

}  // namespace kavo
