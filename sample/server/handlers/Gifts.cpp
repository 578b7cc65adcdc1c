// The gifts for levels, stars, logins and the like.
#include "server/Account.h"
#include "server/Handlers.h"

namespace kavo::server {
namespace {

void onGifts(Context& context, Packet&) {
    constexpr std::uint32_t kGifts = 0;
    constexpr std::uint32_t kLoginGiftLocked = 1;
    constexpr std::uint32_t kOnlineGiftSeconds = 0;
    constexpr std::uint32_t kGrowthFundBought = 0;
    context.reply() << kGifts << kLoginGiftLocked << kOnlineGiftSeconds << context.account.crystalsSpent
                    << kGrowthFundBought << context.account.rechargeTotal;
}

const Handlers kHandlers{{msg::Gifts, onGifts}};

}  // namespace
}  // namespace kavo::server
