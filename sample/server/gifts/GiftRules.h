// What one kind of gift offers and when it can be claimed. A feature registers its kind beside its handlers:
//
//     const GiftRules kLevelGifts{GiftKind::Level, levelGifts, hasLevel};
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "shop/BonusDetail.h"

namespace kavo::server {

class Archive;
struct Context;

struct GiftState {
    static constexpr const char* kName = "gifts";
    std::map<GiftKind, std::set<std::uint32_t>> claimed;  // ids
    bool growthFundBought = false;
    int loginGiftDay = 0;  // of the last claim
    std::int64_t onlineWaitStart = 0;
    // When the player was last seen online while waiting: the time waited up to then carries over to the next visit.
    std::int64_t onlineLastSeen = 0;
};

void describe(Archive& archive, GiftState& state);

struct GiftRules {
    // All the gifts of the kind, claimed or not. Their `kind` and `claimed` are filled in afterwards.
    using Offers = std::vector<BonusDetail> (*)(Context& context);
    using IsEarned = bool (*)(Context& context, const BonusDetail& gift);
    using OnClaimed = void (*)(Context& context);

    // Without `isEarned` the gifts are only for show.
    GiftRules(GiftKind kind, Offers offers, IsEarned isEarned = nullptr, OnClaimed onClaimed = nullptr);

    static const std::map<GiftKind, const GiftRules*>& all();

    // The offers as they stand for this player.
    std::vector<BonusDetail> gifts(Context& context) const;

    GiftKind kind;
    Offers offers;
    IsEarned isEarned;
    OnClaimed onClaimed;
};

}  // namespace kavo::server
