/*
 * Converts two sources of rewards, a gift with one field for each kind and a list of mail items,
 * into the same ShownReward list. Parts that are empty or cannot be shown are dropped, so the
 * result may be shorter than its source or empty.
 */
#include "shop/rewards/ShownReward.h"

#include <optional>

#include "roster/items/RewardTexts.h"
#include "shop/BonusDetail.h"

namespace kavo {
namespace {

using enum ShownReward::Kind;

ShownReward partOf(const BonusDetail& gift, ShownReward::Kind kind) {
    switch (kind) {
        case kGold: return {kind, gift.gold};
        case kCrystals: return {kind, gift.crystals};
        case kStamina: return {kind, gift.stamina};
        case kSkillStones: return {kind, gift.skillStones};
        case kTickets: return {kind, gift.summonTickets};
        case kUnit: return {kind, gift.unitCount, gift.unitId};
        // A gift holds no count for its weapon, so it is shown as one.
        case kWeapon: return {kind, 1, gift.weaponId};
        // Fragments and items come out with amount and id 0, which shownRewards then drops.
        default: return {kind};
    }
}

std::optional<ShownReward> shownReward(const mailType& item) {
    const auto fromTable = [&item](ShownReward::Kind kind) {
        // The name is looked up just to learn whether the id is known.
        return rewardName(item) ? std::optional(ShownReward{kind, item.count, item.id}) : std::nullopt;
    };
    switch (item.kind) {
        // For the three currencies the item's id field holds the amount, not a table row.
        case RewardKind::Gold: return ShownReward{kGold, item.id};
        case RewardKind::Crystals: return ShownReward{kCrystals, item.id};
        case RewardKind::Stamina: return ShownReward{kStamina, item.id};
        case RewardKind::Unit: return fromTable(kUnit);
        case RewardKind::Weapon: return fromTable(kWeapon);
        case RewardKind::Fragment: return fromTable(kFragment);
        case RewardKind::Item: return fromTable(kItem);
        default: return std::nullopt;
    }
}

}  // namespace

std::vector<ShownReward> shownRewards(const BonusDetail& gift, std::span<const ShownReward::Kind> order) {
    std::vector<ShownReward> rewards;
    for (const ShownReward::Kind kind : order) {
        const ShownReward part = partOf(gift, kind);
        // Kinds with a table row are judged by id, so a unit whose count is 0 is still listed.
        if ((kind >= kUnit ? part.id : part.amount) != 0) rewards.push_back(part);
    }
    return rewards;
}

std::vector<ShownReward> shownRewards(const std::vector<mailType>& items) {
    std::vector<ShownReward> rewards;
    for (const mailType& item : items) {
        if (const auto reward = shownReward(item)) rewards.push_back(*reward);
    }
    return rewards;
}

}  // namespace kavo
