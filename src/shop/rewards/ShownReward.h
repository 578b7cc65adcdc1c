// One reward as the gift and event screens show it, whichever numbering of kinds it arrived in.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kavo {

struct BonusDetail;
struct mailType;

struct ShownReward {
    enum Kind { kGold, kCrystals, kStamina, kSkillStones, kTickets, kUnit, kWeapon, kFragment, kItem };

    Kind kind = kGold;
    std::uint32_t amount = 0;
    std::uint32_t id = 0;  // the table row of the last four kinds

    bool operator==(const ShownReward&) const = default;
};

inline constexpr ShownReward::Kind kUsualGiftOrder[]{
    ShownReward::kCrystals,    ShownReward::kWeapon,  ShownReward::kUnit, ShownReward::kStamina,
    ShownReward::kSkillStones, ShownReward::kTickets, ShownReward::kGold};

// What a gift holds of the kinds in `order`.
std::vector<ShownReward> shownRewards(const BonusDetail& gift,
                                      std::span<const ShownReward::Kind> order = kUsualGiftOrder);
// The items of a reward text, but for the kinds that have no picture and the ids that have no table row.
std::vector<ShownReward> shownRewards(const std::vector<mailType>& items);

}  // namespace kavo
