/*
 * Builds the summon and recharge pages at once and asks the server for the catalogue; the item and
 * gift pack pages are made when the first list arrives. Until then a selection moves the check
 * marks but not the page. Taps, jumps from other screens and the arrival of a list select a tab
 * through `OnCheck`, which leads to `showPage`. Replies enter through `PaserMsg`, which passes
 * them to their handlers. A successful summon hides the tab bar, and `refreshlayer` brings it
 * back.
 */
#include "shop/CLayerShop.h"

#include <utility>

#include "actions/Actions.h"
#include "armature/CEffect.h"
#include "core/net/Requests.h"
#include "roster/RosterMessages.h"
#include "roster/summon/CLayerSummon.h"
#include "roster/summon/SummonMessages.h"
#include "shop/store/ChargeTab.h"
#include "shop/store/ItemTab.h"
#include "shop/store/PackDetailDlg.h"
#include "shop/store/PacketTab.h"
#include "shop/store/Purchases.h"
#include "shop/store/ShopMessages.h"
#include "ui/Modal.h"
#include "ui/circlescene.h"
#include "ui/layout/SetWidgets.h"
#include "ui/widgets/CCheckBox.h"

namespace kavo {
namespace {

// One place for each tab, in the order of `Tab`.
constexpr std::array<Point, CLayerShop::kTabCount> kSparklePlaces{{{70, 662}, {177, 662}, {285, 662}, {392, 662}}};
constexpr Rect kSummonShield{0, 100, 480, 400};

}  // namespace

bool CLayerShop::init() {
    buildScreen({.file = "shop/shop.xml", .animLayer = "LayerShop", .tagBase = 81000, .menuZ = 7});
    buildTabBar();
    InitSummon();
    InitCharge();
    // `showPage` uses the summon and recharge pages without a null check, so both must exist by
    // now. Calling it directly, not through `OnCheck`, leaves `m_firstSelection` set for the
    // selection that follows the list.
    showPage(kSummonTab);
    sendWithCircle(Packet(msg::ShopList));
    return true;
}

void CLayerShop::buildTabBar() {
    // The tab's number picks its widgets and its sparkle: `kPacketTab` is 2, so its box is 81202,
    // its marker 81102 and its sparkle stands at x 285. The order of `Tab`, the tags in the layout
    // and `kSparklePlaces` have to agree.
    for (const Tab tab : {kSummonTab, kItemTab, kPacketTab, kChargeTab}) {
        const auto select = [this, tab] { OnCheck(tab); };
        bindCheckBox(this, kFirstTabBox + int{tab}, select, sound::kNone)->setHideNormal(tab != kChargeTab);
        m_sparkles[tab] = loopEffect("libaoxingxing_eft", {.at = kSparklePlaces[tab], .z = 50, .additive = true});
    }
    widget(this, kFirstMarker)->setZOrder(8);
    hideWidget(this, kFirstMarker);
    // The recharge box keeps swelling to 1.1 times its size and shrinking back.
    widget(this, kFirstTabBox + int{kChargeTab})
        ->runAction(act::repeatForever(act::sequence({act::scaleTo(0.5f, 1.1f), act::scaleTo(0.5f, 1)})));
}

void CLayerShop::InitSummon() {
    m_summonBackground = addSprite(this, "summon/summon_bg.png", {.at = {240, 393}});
    m_summonBackground->setTextureRect({0, 0, 480, 988});
    m_summon = addChild(CLayerSummon::create(0), 4);
    m_summon->setShieldRect(kSummonShield);
}

void CLayerShop::InitCharge() {
    m_chargeTab = addChild(ChargeTab::create(menu()), 4);
}

// The callback holds a plain pointer to the shop, so the page must not outlive it. The same goes
// for the item page.
void CLayerShop::InitPacket() {
    m_packetTab = addChild(PacketTab::create([this](const Item& pack) { OnBtnPacketClick(pack); }), 10);
}

void CLayerShop::InitItem() {
    m_itemTab = addChild(ItemTab::create(menu(), [this](const Item& pack) { OnBtnPacketClick(pack); }), 10);
}

void CLayerShop::OnCheck(Tab tab) {
    if (!std::exchange(m_firstSelection, false)) playSound(sound::kConfirm);
    for (int other = 0; other < kTabCount; ++other) {
        widget<CCheckBox>(this, kFirstTabBox + other)->SetCheck(other == tab);
        // The summon tab never shows a marker; with `kItemTab` selected only 81101 is visible.
        showWidget(this, kFirstMarker + other, other == tab && tab != kSummonTab);
    }
    if (hasList()) showPage(tab);
}

void CLayerShop::showPage(Tab tab) {
    m_summon->setVisible(tab == kSummonTab);
    m_summonBackground->setVisible(tab == kSummonTab);
    showWidget(this, kBanner, tab != kSummonTab);
    m_chargeTab->setVisible(tab == kChargeTab);
    // The two list pages are still null before the first list; the summon and recharge pages exist
    // from `init` on.
    if (!hasList()) return;
    m_itemTab->setVisible(tab == kItemTab);
    m_packetTab->setVisible(tab == kPacketTab);
}

// The code is stored first in either case, so that `onShopList` can serve it later. A newer code
// replaces one that is still waiting.
void CLayerShop::onQuickSwitch(ShopSwitch code) {
    m_pendingSwitch = code;
    if (!hasList()) return;
    menu()->setVisible(true);
    doQuickSwitch();
}

void CLayerShop::doQuickSwitch() {
    switch (m_pendingSwitch) {
        case ShopSwitch::Summon:
        case ShopSwitch::SummonHigh:
            OnCheck(kSummonTab);
            // The pane gets the bare number, 1 or 5, and tells the two summon codes apart itself.
            m_summon->onQuickSwitch(static_cast<int>(m_pendingSwitch));
            break;
        case ShopSwitch::Recharge: OnCheck(kChargeTab); break;
        case ShopSwitch::Items: OnCheck(kItemTab); break;
        case ShopSwitch::GiftPacks: OnCheck(kPacketTab); break;
        // With nothing pending, the tab selected before stays as it is.
        default: return;
    }
    m_pendingSwitch = ShopSwitch::None;
}

void CLayerShop::GotoChongzhi() {
    menu()->setVisible(true);
    OnCheck(kChargeTab);
}

void CLayerShop::showTabBar(bool visible) {
    menu()->setVisible(visible);
    // The sparkles are effects outside the menu, so hiding the menu alone would leave them on the
    // screen.
    for (CEffect* sparkle : m_sparkles) sparkle->setVisible(visible);
}

void CLayerShop::refreshlayer() {
    showTabBar(true);
    m_summon->setShieldRect(kSummonShield);
}

void CLayerShop::OnBtnPacketClick(const Item& pack) {
    openModal(this, PackDetailDlg::create(pack), {.z = 200});
}

void CLayerShop::PaserMsg(Packet& packet, std::uint8_t, std::uint8_t) {
    switch (packet.id()) {
        case msg::ShopList: onShopList(packet); break;
        case msg::ShopBuy: onBought(packet); break;
        case msg::BuyStamina: onStaminaBought(packet); break;
        case msg::SummonAltars: onAltars(packet); break;
        case msg::Summon: onSummoned(packet); break;
        case msg::WeaponList: circlescene::hidecircle(); break;
        // The main state has stored the confirmed payment by now.
        case msg::ConfirmRecharge: m_chargeTab->refreshVip(); break;
        default: break;
    }
}

void CLayerShop::onShopList(Packet& packet) {
    m_catalogue = readShopList(packet);
    // The pages are made once, and a later list only refills them. `hasList` looks at the item
    // page alone, so both have to be made together here: code that finds it true also uses
    // `m_packetTab`.
    if (!hasList()) {
        InitPacket();
        InitItem();
    }
    m_packetTab->RefreshPacket(m_catalogue);
    m_itemTab->show(m_catalogue);
    // Every list leads back to the summon tab, and a waiting switch then moves on from there. The
    // other order would undo the switch.
    OnCheck(kSummonTab);
    doQuickSwitch();
    circlescene::hidecircle();
}

void CLayerShop::onBought(Packet& packet) {
    // Comes before the check for a short packet, so that a truncated reply ends the waiting too.
    circlescene::hidecircle();
    const BuyReply reply = readBuyReply(packet);
    if (packet.wasShort()) return;  // Its missing result would read as a success.

    switch (reply.result) {
        case BuyResult::Bought:
            showTip("shop_buysuc");
            receiveItem(reply.id);
            break;
        case BuyResult::NoSuchItem: showTip("shop_buynoitem"); break;
        case BuyResult::NoCrystals:
            showTip("shop_buynomoney");
            circlescene::ShowGotoChongzhi("shuijin");
            break;
        case BuyResult::AlreadyBought: showTip("shop_buyalready"); break;
        case BuyResult::VipTooLow: showTip("shop_buyvip"); break;
    }
}

void CLayerShop::receiveItem(std::uint32_t id) {
    const Item* item = m_catalogue.find(id);
    if (!item) return;
    // The purchase is settled while the catalogue still holds the item; `item` must not be used
    // after the removal below.
    settlePurchase(*item);
    // Other items stay on sale, but a VIP pack leaves the catalogue, and its page is filled again
    // without it.
    if (!isVipPack(id)) return;
    m_catalogue.remove(id);
    m_packetTab->RefreshPacket(m_catalogue);
}

// The main state has seen the reply first: it has counted a purchase, or opened the recharge prompt.
void CLayerShop::onStaminaBought(Packet& packet) {
    switch (packet.read<BuyStaminaResult>()) {
        case BuyStaminaResult::Bought:
            showTip("shop_buytilisuc");
            sendRequest(msg::Stamina);
            // The reply can arrive before the first list, when there is no item page to refill.
            if (hasList()) m_itemTab->show(m_catalogue, ListScroll::Keep);
            break;
        case BuyStaminaResult::NoCrystals: showTip("shop_buynomoney"); break;
        case BuyStaminaResult::StaminaFull: showTip("shop_buytilifull"); break;
        case BuyStaminaResult::NoneLeftToday: showTip("shop_buytililimit"); break;
        default: return;
    }
    circlescene::hidecircle();
}

void CLayerShop::onAltars(Packet& packet) {
    // When no counts can be read, the pane keeps those it has.
    if (const auto draws = readFreeDraws(packet)) m_summon->setFreeDraws(*draws);
}

void CLayerShop::onSummoned(Packet& packet) {
    circlescene::hidecircle();
    const SummonReply reply = readSummonReply(packet);
    const auto bringBackAltars = [this] {
        m_summon->resetbtn();
        m_summon->showSummon();
    };
    // No hero to reveal, so the altars come back as after a refusal.
    if (reply.cutShort) return bringBackAltars();
    switch (reply.result) {
        case SummonReply::kSummoned:
            // A repeated result, or one after its draw is shown, changes nothing and asks for nothing.
            if (!m_summon->takesResult(reply.unit)) break;
            m_summon->noteDraw(Altar{reply.altar}, reply.paid);
            m_summon->SetUnitInfo(reply.unit);
            showTabBar(false);
            hideWidget(this, kBanner);
            g_pNetMsgHandler->SendMsg(unitUpdateRequest(reply.unit.uid));
            break;
        // Only this refusal shows a tip here; all three bring the altars back.
        case SummonReply::kAltarClosed: showTip("shop_noopen"); [[fallthrough]];
        case SummonReply::kNoCrystals:
        case SummonReply::kNoTickets: bringBackAltars(); break;
        default: break;
    }
}

}  // namespace kavo
