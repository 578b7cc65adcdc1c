// Spending talent points, and taking them back for gold.
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/player/Money.h"

namespace kavo::server {
namespace {

// Sets and resets the talent levels of an account. The client sends the complete set of levels,
// which replaces the stored one if mayRiseTo accepts it; lowering a level takes onResetTalents,
// which clears them all for gold.
enum Result : std::uint8_t { kDone = 0, kRefused = 1 };

using Levels = decltype(Account::talentLevels);

bool mayRiseTo(const Account& account, const Levels& levels) {
    std::uint32_t spent = 0;
    for (int talent = 0; talent < kTalentCount; ++talent) {
        // A single talent that would sink or pass the maximum rejects the whole set.
        if (levels[talent] < account.talentLevels[talent] || levels[talent] > kMaxTalentLevel) return false;
        spent += levels[talent];
    }
    // The sum covers all points, old ones included. At level 25 the division rounds down and
    // allows 12.
    return spent <= account.level() / 2;
}

void onSetTalents(Context& context, Packet& request) {
    const auto levels = request.read<Levels>();
    const bool allowed = mayRiseTo(context.account, levels);
    if (allowed) context.account.talentLevels = levels;
    context.reply() << (allowed ? kDone : kRefused);
}

void onResetTalents(Context& context, Packet&) {
    Account& account = context.account;
    // Widened to 64 bits before multiplying, so that a high factor can't overflow the price.
    if (!pay(account.gold, std::uint64_t{priceOf(PriceType::TalentReset)} * account.talentResetFactor)) {
        context.reply() << kRefused;
        return;
    }
    account.talentLevels = {};
    // The factor rises after payment, and the reply carries the new one: a reset paid at factor 3
    // reports 4.
    context.reply() << kDone << ++account.talentResetFactor;
}

const Handlers kHandlers{{msg::SetTalents, onSetTalents}, {msg::ResetTalents, onResetTalents}};

}  // namespace
}  // namespace kavo::server
