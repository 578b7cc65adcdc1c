// One entry of the server's price table.
#pragma once

#include <cstdint>

namespace kavo {

enum class PriceType : std::uint8_t {
    SummonMiddle = 1,
    SummonHigh = 2,
    TalentReset = 7,
    OpenSecondRoom = 8,
    CourseMiddle = 9,
    CourseHigh = 10,
    CourseSuper = 11,
    SpaFirstUpgrade = 13,
    SpaSecondUpgrade = 14,
    LearnSkillPlain = 15,
    LearnSkillBetter = 16,
    DivinationJump = 22,
    Divination = 23,  // the first of six, one for each position
    MineFirstUpgrade = 31,
    MineSecondUpgrade = 32,
    LearnSkillBest = 33,
    BeastCapacity = 35,
    OpenThirdRoom = 37,
    OpenFourthRoom = 38,
    Stamina = 43,
    SoulSlots = 51,
    SummonMiddleTen = 59,  // for each of the ten
    SummonHighTen = 60,
    Warrant = 61,            // the first of four: the first, second, third and any further purchase
    ActivityChallenge = 65,  // the first of two
    DragonSecondItem = 67,
    DragonBomb = 68,
    DragonCoin = 69,
};

// A later step of a price that comes in several: `PriceType::Divination + position`.
constexpr PriceType operator+(PriceType first, int step) {
    return static_cast<PriceType>(static_cast<int>(first) + step);
}

struct PriceItem {
    PriceType type{};
    std::uint32_t price = 0;
    bool inCrystals = false;  // otherwise in gold
};

}  // namespace kavo
