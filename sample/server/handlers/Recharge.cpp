// Credits the payments that the store has reported, when the client asks about them.
#include <algorithm>

#include "server/Account.h"
#include "server/Handlers.h"
#include "server/events/EventWeek.h"
#include "server/player/Money.h"
#include "server/player/PendingPayments.h"
#include "server/player/Pushes.h"
#include "shop/RechargePacks.h"
#include "shop/vip/VipProgress.h"

namespace kavo::server {
namespace {

void credit(Context& context, const RechargePack& pack) {
    Account& account = context.account;
    earn(account.crystals, pack.crystals);
    earn(account.rechargeTotal, pack.crystals);
    const auto firstUnreached = std::ranges::upper_bound(kVipThresholds, account.rechargeTotal / kCrystalsPerVipPoint);
    account.vipLevel = static_cast<std::uint8_t>(firstUnreached - kVipThresholds.begin());
    rewardRecharge(context, pack.crystals);
}

// With nothing pending this still confirms: an earlier confirmation was lost, and the client would go on asking.
void onConfirmRecharge(Context& context, Packet&) {
    for (const std::size_t row : std::exchange(context.account.features.get<PendingPayments>().rows, {})) {
        if (row < kRechargePacks.size()) credit(context, kRechargePacks[row]);
    }
    pushRechargeState(context);
}

const Handlers kHandlers{{msg::ConfirmRecharge, onConfirmRecharge}};

}  // namespace
}  // namespace kavo::server
