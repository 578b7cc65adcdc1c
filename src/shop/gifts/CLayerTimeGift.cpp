/*
 * Shows the first online gift with a countdown and a claim button that wakes when the time is up.
 * The remaining seconds are kept in the shared game info and only read here, once at the start and
 * then on each update.
 */
#include "shop/gifts/CLayerTimeGift.h"

#include "core/data/CGameInfo.h"
#include "shop/rewards/RewardSlots.h"
#include "ui/layout/AddWidgets.h"
#include "ui/text/TimeText.h"

namespace kavo {

bool CLayerTimeGift::init() {
    buildDialog("bonus/timebonus.xml", "layertimegift");
    m_claimButton = bindButton(this, kClaimButton, [this] { GetBonus(); });
    // Stays disabled until update() sees zero seconds, unless the wait is over already.
    m_claimButton->setEnabled(g_pGameInfo->gifts.onlineGiftSeconds == 0);
    m_countdown = addLabel(this, "", {.size = 20}, {.at = {353, 485}});
    SetGiftDetail();
    return true;
}

void CLayerTimeGift::SetGiftDetail() {
    if (gifts().empty()) return;
    addRewardSlots(this, shownRewards(gifts().front()),
                   {.detailsOn = this,
                    .firstSlot = {130, 404},
                    .pitch = 108,
                    .equipmentTakesTaps = false,
                    .unitDetailZ = kGiftUnitDetailZ,
                    .weaponPicture = WeaponPicture::TableId});
}

void CLayerTimeGift::update(float dt) {
    GiftDialog::update(dt);
    // Asked anew on each update, since the list can become empty while the dialog is open.
    if (gifts().empty()) return;
    const std::int32_t seconds = g_pGameInfo->gifts.onlineGiftSeconds;
    m_countdown->setString(longTimetostringTime(seconds));
    if (seconds == 0) m_claimButton->setEnabled(true);
}

}  // namespace kavo
