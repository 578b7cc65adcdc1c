#include "shop/RechargeCheck.h"

#include "core/data/CGameInfo.h"
#include "core/net/Requests.h"
#include "shop/RechargeCache.h"

namespace kavo {
namespace {

// Outlives the main frame, so that battles in between do not put the check off for ever.
float g_sinceCheck = 0;

}  // namespace

void checkPendingRecharge(float dt) {
    g_sinceCheck += dt;
    if (g_sinceCheck < MoneyRechargeGetSpaceTime()) return;
    g_sinceCheck = 0;
    if (!checkContentFromFile(rechargeCachePath(), g_pGameInfo->account)) return;
    MoneyRechargeAddCntSendCnt();
    sendRequest(msg::ConfirmRecharge);
}

}  // namespace kavo
