// Buying stamina and room for war souls, from the shop or from a prompt.
#include <algorithm>

#include "server/Account.h"
#include "server/Handlers.h"
#include "server/player/Money.h"
#include "server/player/Pushes.h"
#include "server/player/Stamina.h"

namespace kavo::server {
namespace {

// Sells stamina and soul slots for crystals. Each purchase runs its checks first and takes the
// payment last, so a refusal leaves the account as it was. Both replies begin with one of these
// codes.
enum Result : std::uint8_t { kDone = 0, kNoCrystals = 1, kStaminaFull = 2, kNoneLeftToday = 3 };

// The price table gives the price of this many points.
constexpr std::uint32_t kStaminaPerPrice = 5;
constexpr std::uint32_t kMostStamina = 999;
constexpr std::uint32_t kSlotsPerPurchase = 5;

Result buyStamina(Account& account, std::uint32_t amount, std::int64_t now) {
    // VIP levels 0 to 2 get one purchase a day, and from there each level adds one: level 5 gets
    // four. The subtraction is done in int, so level 0 gives -1 and is raised to 1.
    const std::uint32_t allowed = std::max(account.vipLevel - 1, 1);
    if (account.staminaPurchases.today(now) >= allowed) return kNoneLeftToday;
    if (account.stamina + amount > kMostStamina) return kStaminaFull;
    // Multiplies before dividing, so amounts below five are not priced at zero by the division
    // alone: 3 points at a table price of 10 cost 30 / 5 = 6.
    if (!payCrystals(account, amount * priceOf(PriceType::Stamina) / kStaminaPerPrice)) return kNoCrystals;
    grantStamina(account, amount, now);
    account.staminaPurchases.add(now);
    return kDone;
}

void onBuyStamina(Context& context, Packet& request) {
    const Result result = buyStamina(context.account, request.readU8(), context.now);
    context.reply() << result << context.account.stamina;
    // The reply carries the stamina but not the crystals, so the new balance goes out separately.
    if (result == kDone) pushMoney(context);
}

void onBuySoulSlots(Context& context, Packet&) {
    Account& account = context.account;
    if (!payCrystals(account, priceOf(PriceType::SoulSlots))) {
        context.reply() << kNoCrystals;
        return;
    }
    account.soulCapacity += kSlotsPerPurchase;
    context.reply() << kDone << account.soulCapacity << account.crystals;
}

const Handlers kHandlers{{msg::BuyStamina, onBuyStamina}, {msg::BuySoulSlots, onBuySoulSlots}};

}  // namespace
}  // namespace kavo::server
