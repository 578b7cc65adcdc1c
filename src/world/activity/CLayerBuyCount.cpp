/*
 * Shows the purchases left and the next price from ChallengeCounts, and on confirmation sends one
 * buy request and closes.
 */
#include "world/activity/CLayerBuyCount.h"

#include "core/net/CNetMsgHandler.h"
#include "ui/layout/Buttons.h"
#include "world/activity/ActivityLook.h"
#include "world/activity/ChallengeCounts.h"

namespace kavo {

bool CLayerBuyCount::init(const ChallengeCounts& counts) {
    buildScreen({.file = "activity/activitybuycount.xml", .menuZ = 10});
    showCountFigure(*widget<Label>(this, kCountLabel), counts.purchasesLeft());
    showCountFigure(*widget<Label>(this, kPriceLabel), counts.nextPrice());
    // The map id is copied into the handler, so a tap does not read the counts object again.
    bindButton(this, kOkButton, [this, mapId = counts.chosenMap()] {
        g_pNetMsgHandler->SendMsg(buyChallengeRequest(mapId));
        removeFromParent();
    });
    bindCloseButton(this, kBackButton);
    return true;
}

}  // namespace kavo
