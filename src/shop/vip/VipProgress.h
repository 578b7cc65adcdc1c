// How far the player's recharges have come on the way to the next VIP level. The level itself is the server's word.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kavo {

inline constexpr unsigned kMaxVipLevel = 12;
// Thresholds are in points: the recharge total divided by this.
inline constexpr std::uint32_t kCrystalsPerVipPoint = 10;
// At index v, the points that end level v.
inline constexpr std::array<std::uint32_t, kMaxVipLevel> kVipThresholds{0,    1,    10,   50,    120,   300,
                                                                        1000, 2000, 5000, 10000, 20000, 50000};
inline constexpr std::string_view kVipBarPicture = "etc/main_exp_yellow.png";

struct VipProgress {
    // A level above the highest counts as the highest.
    VipProgress(unsigned vipLevel, std::uint32_t rechargeTotal);

    bool isHighest() const { return level == kMaxVipLevel; }
    // The points that end this level; at the highest, the end of the scale.
    std::uint32_t goal() const;
    // The first threshold above the points, whatever the level; at the highest, the end of the scale.
    std::uint32_t nextThreshold() const;

    // The filled part of a bar of that length.
    float shareOf(float length) const;
    std::uint32_t wholeShareOf(std::uint32_t length) const;

    // What to do next. Between the ends of the scale it is the text of `textKey`, which takes the level, the missing
    // points and the next level.
    std::string headline(std::string_view textKey) const;
    // "points/whole", or a blank before the first recharge.
    std::string fractionOf(std::uint32_t whole) const;

    unsigned level;
    std::uint32_t points;

private:
    std::uint32_t pointsOfGoal() const;
};

std::string vipLevelPicture(unsigned level);
std::string vipPackPicture(unsigned level);

}  // namespace kavo
