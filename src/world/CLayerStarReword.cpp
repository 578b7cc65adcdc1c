/*
 * Builds the dialog from its layout file, then fills it for one gift when `SetRewordByGiftId` is
 * called. That call also stores the id which the claim button sends. Closing goes through the main
 * state, and the claim only sends a request and changes nothing here.
 */
#include "world/CLayerStarReword.h"

#include "core/data/CGameInfo.h"
#include "core/data/TextConversion.h"
#include "core/data/tables/FindRow.h"
#include "core/net/CNetMsgHandler.h"
#include "main/CStateMain.h"
#include "shop/GiftClaim.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

// One place for each kind of reward, crystals and gold, so `fillSlot` is called at most twice.
constexpr Point kSlots[] = {{172.5f, 432.5f}, {304.5f, 432.5f}};
constexpr Color kAmountColor{255, 228, 0};
// The text counts gold in ten thousands.
constexpr std::uint32_t kGoldUnit = 10000;
constexpr std::size_t kLongestText = 199;  // bytes

void OnBtnCloseClick() {
    if (CStateMain* state = mainState()) state->DeleteLevelDlg();
}

}  // namespace

bool CLayerStarReword::init() {
    buildScreen({.file = "starreward/starreward.xml", .menuZ = 1});
    bindButton(this, kCloseButton, OnBtnCloseClick, sound::kCancel);
    bindButton(this, kClaimButton, [this] { OnGetGiftClick(); });
    return true;
}

// Call it once for each dialog, because the pictures and amounts are added without removing
// earlier ones.
void CLayerStarReword::SetRewordByGiftId(std::uint32_t giftId) {
    m_giftId = giftId;
    const BonusDetail* found = findRow(g_pGameInfo->gifts.of(GiftKind::Star), &BonusDetail::id, giftId);
    // An unknown id falls back to a default record, so the code below needs no null check.
    const BonusDetail gift = found ? *found : BonusDetail{};

    std::size_t filled = 0;
    const auto fillSlot = [&](std::string_view picture, const std::string& amount) {
        // Slots fill from the left without gaps: a gift of gold alone puts the gold in the first
        // slot.
        const Point slot = kSlots[filled++];
        addSprite(this, picture, {.at = slot});
        addLabel(this, amount, {.size = 16, .color = kAmountColor}, {.at = slot - Point(0, 45)});
    };
    if (gift.crystals != 0)
        fillSlot("etc/map_packs_zaixianjiangli_shuijing.png",
                 std::string(utf8Prefix(formatKey("bonusshuijin", gift.crystals), kLongestText)));
    // Whole units only: 50,000 gold is written as 5, and a remainder is dropped.
    if (gift.gold != 0) fillSlot("etc/map_packs_libao_jinbi.png", formatKey("bonusjinbi", gift.gold / kGoldUnit));
    // A single reward leaves the second slot free, and an empty frame fills it.
    if (filled == 1) addSprite(this, "map/mapquest/map_bg2.png", {.at = kSlots[1], .scale = 0.8f});

    setText(this, kStarCount, formatText("%d", gift.starsNeeded), kAmountColor);
    widget<MenuItem>(this, kClaimButton)->setEnabled(gift.claimed != 1);
}

void CLayerStarReword::OnGetGiftClick() const {
    g_pNetMsgHandler->SendMsg(giftClaimRequest(GiftKind::Star, m_giftId));
}

}  // namespace kavo
