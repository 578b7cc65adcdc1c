/*
 * Drives the nine lobby buttons: `build` binds them hidden and hangs a marker on each, `refresh`
 * decides from the game and player data which ones show, where they stand and which are lit, and
 * `countDown` keeps the online gift's label going between refreshes. Visibility and light are
 * separate, so an entry can stand there unlit. The other methods work on the widgets that `build`
 * stores in the slots, so it has to run before them.
 */
#include "main/lobby/GiftRow.h"

#include "actions/Actions.h"
#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "shop/SignInState.h"
#include "ui/ILayer.h"
#include "ui/layout/AddWidgets.h"
#include "ui/text/TextTable.h"
#include "ui/text/TimeText.h"

namespace kavo {
namespace {

// The buttons carry consecutive tags in the order of `Entry`, so `kSignIn`, entry 5, is the button
// with tag 14.
constexpr int kFirstEntryTag = 9;
constexpr std::array kPlaces{Point(43, 664), Point(122, 664), Point(201, 664)};

// Only these entries get a glow. `light` uses the glow without a null check, so an entry must be
// listed here before it may be passed to `light`.
constexpr std::pair<GiftRow::Entry, std::string_view> kGlows[]{
    {GiftRow::kLevelGift, "etc/interface_10.png"},  {GiftRow::kOnlineGift, "etc/interface_14.png"},
    {GiftRow::kLoginGift, "etc/interface_12.png"},  {GiftRow::kSignIn, "etc/interface_13.png"},
    {GiftRow::kActivities, "etc/interface_15.png"},
};

bool isOffered(GiftKind kind) {
    return !g_pGameInfo->gifts.of(kind).empty();
}

// The next gift of that kind asks for no more than `progress`.
bool isReached(GiftKind kind, std::uint32_t progress) {
    // The front gift serves as the next one and its id as the threshold: with id 10 in front,
    // progress 9 is too little and 10 is enough.
    return isOffered(kind) && progress >= g_pGameInfo->gifts.of(kind).front().id;
}

bool anActivityWaits() {
    const Gifts& gifts = g_pGameInfo->gifts;
    return isReached(GiftKind::Spending, gifts.spent) ||
           (gifts.growthFundBought != 0 && isReached(GiftKind::GrowthFund, g_pMyInfo->level)) ||
           g_pMyInfo->mysteryShopRotated;
}

}  // namespace

void GiftRow::build(ILayer& lobby, const std::function<void(Entry)>& onTap) {
    for (int entry = 0; entry < kEntryCount; ++entry) {
        Slot& slot = m_slots[entry];
        slot.button = bindButton(lobby, kFirstEntryTag + entry, [onTap, entry] { onTap(static_cast<Entry>(entry)); });
        slot.button->setVisible(false);
        slot.marker = addSprite(slot.button, "lobby/map_packs_new.png", {.at = {65, 65}, .z = 1, .scale = 0.7f});
        slot.marker->setVisible(false);
    }
    for (const auto& [entry, picture] : kGlows) {
        Slot& slot = m_slots[entry];
        slot.glow = addSprite(slot.button, picture, corner(0, 0));
        slot.glow->setBlendFunc(kAdditiveBlend);
        slot.glow->setOpacity(0);
    }
    MenuItem* online = m_slots[kOnlineGift].button;
    m_countdown = addLabel(online, "00:00:00", {.size = 16, .color = {255, 228, 0}, .box = {100, 0}},
                           {.at = {online->getContentSize().width / 2, -10}});
}

void GiftRow::refresh() {
    for (const Entry entry : {kDaily, kLevelGift, kSignIn, kActivities, kAchievements}) {
        m_slots[entry].button->setVisible(true);
    }
    m_slots[kOnlineGift].button->setVisible(isOffered(GiftKind::Online));
    m_slots[kLoginGift].button->setVisible(isOffered(GiftKind::Login));
    arrange();

    light(kLevelGift, isReached(GiftKind::Level, g_pMyInfo->level));
    light(kSignIn, !g_bCheckToday);
    light(kLoginGift, g_pGameInfo->gifts.loginGiftLock == 0);
    light(kActivities, anActivityWaits());
    ResetTimeGiftNew();
}

// Closes the gaps that the login gift and the recharge bonus leave.
void GiftRow::arrange() {
    const auto place = [this](Entry entry, int index) { m_slots[entry].button->setPosition(kPlaces[index]); };
    const bool login = isOffered(GiftKind::Login);
    const bool bonus = isOffered(GiftKind::FirstRecharge);
    // With neither login gift nor bonus, the online gift moves to x 122 and the daily entry to x
    // 201. When both are offered, nothing is moved.
    if (!login && bonus) {
        place(kOnlineGift, 0);
        place(kRechargeBonus, 1);
    } else if (!login) {
        place(kOnlineGift, 1);
        place(kDaily, 2);
    } else if (!bonus) {
        place(kOnlineGift, 0);
    }
}

void GiftRow::light(Entry entry, bool lit) {
    Slot& slot = m_slots[entry];
    // `refresh` comes here again with the same state; returning early keeps a running pulse from
    // starting over.
    if (std::exchange(slot.lit, lit) == lit) return;
    slot.marker->setVisible(lit);
    slot.glow->stopAllActions();
    slot.glow->setOpacity(0);
    if (lit) slot.glow->runAction(act::repeatForever(act::sequence({act::fadeTo(0.75f, 100), act::fadeTo(0.75f, 0)})));
}

void GiftRow::showMarker(Entry entry, bool shown) {
    m_slots[entry].marker->setVisible(shown);
}

void GiftRow::countDown() {
    // The row reads the seconds left as unsigned.
    const auto seconds = static_cast<std::uint32_t>(g_pGameInfo->gifts.onlineGiftSeconds);
    // The flag still holds the last frame's state here. On the frame that reaches 0 the label is
    // written once more, then `ResetTimeGiftNew` replaces it with the ready text, which later
    // frames leave alone.
    if (isOffered(GiftKind::Online) && !m_timeGiftReady) m_countdown->setString(longTimetostringTime(seconds));
    const bool wasReady = std::exchange(m_timeGiftReady, seconds == 0);
    if (m_timeGiftReady && !wasReady) ResetTimeGiftNew();
}

void GiftRow::ResetTimeGiftNew() {
    if (!isOffered(GiftKind::Online)) return;
    const bool ready = g_pGameInfo->gifts.onlineGiftSeconds == 0;
    if (ready) m_countdown->setString(getStringByName("kelingqu"));
    light(kOnlineGift, ready);
}

}  // namespace kavo
