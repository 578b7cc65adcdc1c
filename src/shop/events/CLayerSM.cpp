/*
 * Runs a shop whose goods change when a countdown ends. init asks for the offers and the balance;
 * the offers reply starts the countdown and fills the list, and update then keeps the time text
 * current and asks for new offers once the time is up. Purchases and rotations go out with the
 * waiting circle, which their replies hide. After a success the screen asks the server for the new
 * figures or offers and doesn't work them out itself.
 */
#include "shop/events/CLayerSM.h"

#include "base/Clock.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/UnitTables.h"
#include "core/net/Requests.h"
#include "equipment/WeaponIcon.h"
#include "roster/items/CLayerItemDetail.h"
#include "roster/items/RewardTexts.h"
#include "shop/rewards/RewardSlots.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TimeText.h"

namespace kavo {
namespace {

using Kind = refreshShopItem::Kind;
using Currency = refreshShopItem::Currency;

enum RotateMode : std::uint8_t { kPlainRotation = 1, kGrandRotation = 2 };
// Serves two replies: onPurchase knows the first three values, onRotated the first and the last.
enum Result : std::uint8_t { kDone = 0, kTooDear = 1, kNotOnOffer = 2, kCannotPayRotation = 3 };

constexpr unsigned kGrandRotationVipLevel = 6;
// The visible part of the list, where the pictures of the goods take touches.
constexpr Rect kPictureTouchArea = ActivityPanel::rowTouchArea({16, 357, 442, 264});

// Plays the click itself, because both buttons are bound with sound::kNone. A grand rotation that
// is refused for the VIP level therefore makes no click.
void rotate(RotateMode mode) {
    playSound(sound::kCancel);
    sendWithCircle(Packet(msg::MysteryShopRotate).writeU8(mode));
}

void onBtnCDClick() {
    rotate(kPlainRotation);
}

void onBtnStromCDClick() {
    // Level 6 is enough; at level 5 the tip appears and nothing is sent.
    if (g_pMyInfo->vipLevel < kGrandRotationVipLevel) return showTip("shenmiShop_3");
    rotate(kGrandRotation);
}

void onRotated(Packet& packet) {
    circlescene::hidecircle();
    const std::uint8_t result = packet.readU8();
    // The new goods are not taken from this reply but asked for, so they arrive through onOffers
    // like any others.
    if (result == kDone) sendRequest(msg::MysteryShopOffers);
    if (result == kCannotPayRotation) showTip("unit_no_money");
}

ShownReward goodsOf(const refreshShopItem& offer) {
    // Indexed by the number of the offer's kind, so the order must match that of
    // refreshShopItem::Kind. A kind past Item would read outside the array; makeOfferRow keeps
    // such offers away by testing isPictured first.
    constexpr ShownReward::Kind kKinds[]{ShownReward::kFragment, ShownReward::kUnit, ShownReward::kWeapon,
                                         ShownReward::kItem};
    return {kKinds[static_cast<int>(offer.kind)], offer.count, offer.id};
}

// A fragment without its table row is neither shown nor sold.
bool isSold(const refreshShopItem& offer) {
    return offer.kind != Kind::Fragment || findRow(g_vunitfragment, &unitfragment::id, offer.id) != nullptr;
}

// Whether the row has a picture to show, and details to open.
bool isPictured(const refreshShopItem& offer) {
    return offer.kind <= Kind::Item;
}

// A fragment's picture carries its count already.
std::string nameOf(const refreshShopItem& offer) {
    switch (offer.kind) {
        // Named after the unit that the fragment belongs to. makeOfferRow has tested isSold by
        // then, so the fragment's table row exists.
        case Kind::Fragment: return rewardName({RewardKind::Unit, getFragByid(offer.id).unitId}).value_or("");
        case Kind::Unit: return rewardCaption({RewardKind::Unit, offer.id, offer.count});
        case Kind::Weapon: return rewardCaption({RewardKind::Weapon, offer.id, offer.count});
        case Kind::Item: return rewardCaption({RewardKind::Item, offer.id, offer.count});
    }
    return {};
}

// Used for the icon and for its touch area alike, so that the two stay together.
Point iconPlaceOf(const refreshShopItem& offer) {
    return {40, offer.kind == Kind::Item ? 45.0f : 47.0f};
}

void addPicture(NodePtr row, const refreshShopItem& offer) {
    constexpr float kScale = 0.9f;
    // Weapons are drawn by their own helper, into an empty row node that carries the place and the
    // scale.
    if (offer.kind == Kind::Weapon) {
        reSetWeaponIcon(addAt(row, makeRow(), {.at = {8, 8}, .scale = kScale}), offer.id, 0, 0);
        return;
    }
    Node* icon = addRewardIcon(row, goodsOf(offer), iconPlaceOf(offer));
    if (icon && offer.kind == Kind::Item) icon->setScale(kScale);
}

void addPrice(NodePtr row, const refreshShopItem& offer) {
    addLabel(row, std::to_string(offer.price),
             {.size = 16, .box = {50, 0}, .align = TextAlignment::Right, .font = kSystemFont}, {.at = {135, 21}});
    // A price in another currency is shown without a symbol.
    if (offer.currency == Currency::Souls) addSprite(row, "bonus/hun.png", {.at = {101, 24}});
    if (offer.currency == Currency::Crystals) addSprite(row, "etc/main_crystal.png", {.at = {101, 24}});
}

}  // namespace

bool CLayerSM::init() {
    buildPanel("bonus/smbonus.xml");
    bindButton(this, kRotateButton, onBtnCDClick, sound::kNone);
    // The button for the grand rotation is optional in the layout, so it is bound only if it is
    // there.
    if (findWidget(this, kGrandRotateButton)) bindButton(this, kGrandRotateButton, onBtnStromCDClick, sound::kNone);
    boxLabel(kCountdown, 120);
    boxLabel(kBalance, 61);

    g_pMyInfo->mysteryShopRotated = false;
    sendRequests({msg::MysteryShopOffers, msg::MysteryShopBalance});
    return true;
}

void CLayerSM::update(float dt) {
    ILayer::update(dt);
    RefreshTime();
}

void CLayerSM::RefreshTime() {
    // There is no countdown before the first offers reply.
    if (!m_rotation) return;
    const std::int64_t now = wallclock::seconds();
    // This runs with every update, so without m_rotationAsked a request would go out each time
    // until the new offers arrive. The limit is consulted only once advanceTo reports false.
    if (!m_rotation->advanceTo(now) && m_rotationAsked.allows(now)) sendRequest(msg::MysteryShopOffers);
    setText(this, kCountdown, longTimetostringTime(m_rotation->secondsLeft));
}

void CLayerSM::refreshList() {
    const auto rowFor = [this](const refreshShopItem& offer) { return makeOfferRow(offer); };
    fillList(widget<TableView>(this, kOfferList), m_offers, rowFor);
}

Ref<Sprite> CLayerSM::makeOfferRow(const refreshShopItem& offer) {
    Ref<Sprite> row = makeRow("bonus/map_packs_shenmi_bg2.png");
    addPrice(row, offer);
    // Such a row keeps its background and price but gets no picture, name or buy button.
    if (!isSold(offer)) return row;

    if (isPictured(offer)) {
        addPicture(row, offer);
        Menu* details = addMenu(row);
        // Rows scrolled out of the list's visible part must not react. The area ends 357 + 264 =
        // 621 below the top of the screen.
        details->SetTouchRect(kPictureTouchArea);
        // The offer is captured by value, because a later reply replaces m_offers while the
        // callback may still exist.
        addTouchArea(details, kRewardIconSize, {.at = iconPlaceOf(offer), .tag = static_cast<int>(offer.id)},
                     [this, offer] { showDetails(offer); });
    }
    addLabel(row, nameOf(offer), {.size = 18, .box = {330, 0}, .align = TextAlignment::Left, .font = kSystemFont},
             {.at = {250, 67}});

    MenuItem* buy = addButton(row, "etc/map_packs_shenmi_duihuan.png", {.at = {374, 29}},
                              [this, id = offer.offerId](MenuItem& button) { OnBtnCheckClick(&button, id); });
    buy->setDisabledImage(Sprite::createOrBlank("etc/map_packs_shenmi_duihuan_1.png"));
    buy->setEnabled(!offer.sold);
    return row;
}

void CLayerSM::showDetails(const refreshShopItem& offer) {
    // Items have a detail layer of their own; the other pictured kinds share the general reward
    // details.
    if (offer.kind == Kind::Item) {
        addChild(CLayerItemDetail::create(), 250)->RefreshItemInfo(offer.id, CLayerItemDetail::kDisplayOnly);
    } else {
        openRewardDetails(this, goodsOf(offer));
    }
}

void CLayerSM::OnBtnCheckClick(MenuItem* button, std::uint32_t offerId) {
    m_buttonOfPurchase = button;
    // The id travels as one byte, so offer ids have to stay within 0 to 255.
    sendWithCircle(Packet(msg::MysteryShopBuy).writeU8(static_cast<std::uint8_t>(offerId)));
}

void CLayerSM::PaserMsg(Packet& packet, std::uint8_t, std::uint8_t) {
    switch (packet.id()) {
        case msg::MysteryShopOffers: onOffers(packet); break;
        case msg::MysteryShopBalance: setNumberText(this, kBalance, packet.readU32()); break;
        case msg::MysteryShopBuy: onPurchase(packet); break;
        case msg::MysteryShopRotate: onRotated(packet); break;
        default: break;
    }
}

void CLayerSM::onOffers(Packet& packet) {
    auto reply = readShopOffers(packet);
    // A reply that can't be read leaves the old list and countdown in place.
    if (!reply) return;
    // The seconds left are stored with the time of arrival, from which RefreshTime counts on by
    // the clock and not by adding up frames.
    m_rotation = {reply->secondsLeft, wallclock::seconds()};
    m_offers = std::move(reply->offers);
    refreshList();
}

void CLayerSM::onPurchase(Packet& packet) {
    circlescene::hidecircle();
    switch (packet.readU8()) {
        case kDone:
            showTip("shenmidh0");
            // A list that came meanwhile has taken the button away, and says itself what is sold.
            if (MenuItem* bought = m_buttonOfPurchase.get()) bought->setEnabled(false);
            // The purchase has changed what the player owns, so both figures are fetched again.
            sendRequests({msg::Money, msg::MysteryShopBalance});
            break;
        case kTooDear: showTip("shenmidh1"); break;
        case kNotOnOffer: showTip("shenmidh2"); break;
        default: break;
    }
}

}  // namespace kavo
