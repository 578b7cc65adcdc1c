/*
 * Turns a level and a recharge total into points, a goal, a bar length and texts. The level picks
 * the goal and the points only fill it, so the two may disagree without harm to the results.
 */
#include "shop/vip/VipProgress.h"

#include <algorithm>

#include "ui/text/TextTable.h"

namespace kavo {
namespace {

constexpr int kFirstRechargeHint = 10;

}  // namespace

// The clamp keeps `isHighest`, which tests for equality, and the index in `goal` valid. The
// division rounds down: 309 recharged gives 30 points.
VipProgress::VipProgress(unsigned vipLevel, std::uint32_t rechargeTotal)
    : level(std::min(vipLevel, kMaxVipLevel)), points(rechargeTotal / kCrystalsPerVipPoint) {}

std::uint32_t VipProgress::goal() const {
    return isHighest() ? kVipThresholds.back() : kVipThresholds[level];
}

std::uint32_t VipProgress::nextThreshold() const {
    const auto next = std::ranges::upper_bound(kVipThresholds, points);
    return isHighest() || next == kVipThresholds.end() ? kVipThresholds.back() : *next;
}

// The cap keeps the bar within its length and the missing points in `headline` from wrapping below
// zero.
std::uint32_t VipProgress::pointsOfGoal() const {
    return isHighest() ? goal() : std::min(points, goal());
}

float VipProgress::shareOf(float length) const {
    return level == 0 ? 0 : static_cast<float>(pointsOfGoal()) / static_cast<float>(goal()) * length;
}

// Level 0 has a goal of 0, so it must not reach the division. Multiplying first keeps the
// fraction: 30 * 303 / 50 gives 181.
std::uint32_t VipProgress::wholeShareOf(std::uint32_t length) const {
    return level == 0 ? 0 : pointsOfGoal() * length / goal();
}

std::string VipProgress::headline(std::string_view textKey) const {
    if (level == 0) return formatKey("vip_title_0", kFirstRechargeHint);
    if (isHighest()) return getStringByName("vip_title_max");
    return formatKey(textKey, level, goal() - pointsOfGoal(), level + 1);
}

std::string VipProgress::fractionOf(std::uint32_t whole) const {
    return level == 0 ? " " : formatText("%d/%d", points, whole);
}

std::string vipLevelPicture(unsigned level) {
    return formatText("main/interface_up_vip_%d.png", level);
}

std::string vipPackPicture(unsigned level) {
    return formatText("shop/store_gift_vip%d.png", level);
}

}  // namespace kavo
