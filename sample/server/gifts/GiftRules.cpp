/*
 * Gathers every constructed GiftRules in one map by kind, and marks a kind's offers with what the
 * player has claimed.
 */
#include "server/gifts/GiftRules.h"

#include "server/Account.h"
#include "server/Context.h"

namespace kavo::server {
namespace {

std::map<GiftKind, const GiftRules*>& registry() {
    // Created on first use, so it is ready for rules constructed during static initialization in
    // whatever order.
    static std::map<GiftKind, const GiftRules*> rules;
    return rules;
}

}  // namespace

void describe(Archive& archive, GiftState& state) {
    archive("claimed", state.claimed)("growthFundBought", state.growthFundBought);
    archive("loginGiftDay", state.loginGiftDay)("onlineWaitStart", state.onlineWaitStart);
    archive("onlineLastSeen", state.onlineLastSeen);
}

GiftRules::GiftRules(GiftKind giftKind, Offers list, IsEarned test, OnClaimed followUp)
    : kind(giftKind), offers(list), isEarned(test), onClaimed(followUp) {
    // Keeps only the address, so the rules must outlive their use through all(). A second object
    // of the same kind replaces the first.
    registry()[kind] = this;
}

const std::map<GiftKind, const GiftRules*>& GiftRules::all() {
    return registry();
}

std::vector<BonusDetail> GiftRules::gifts(Context& context) const {
    std::vector<BonusDetail> list = offers(context);
    const std::set<std::uint32_t>& claimed = context.account.features.get<GiftState>().claimed[kind];
    for (BonusDetail& gift : list) {
        gift.kind = kind;
        gift.claimed = claimed.contains(gift.id);
    }
    return list;
}

}  // namespace kavo::server
