/*
 * Keeps the client's count of free draws and tells what a draw costs. passSecond runs the
 * countdowns down, noteDraw adjusts the state after a granted draw, and the two free checks read
 * the result: showsFree for the label, drawIsFree for the request.
 */
#include "roster/summon/Altars.h"

#include "core/data/CGameInfo.h"

namespace kavo {
namespace {

constexpr std::int32_t kJuniorWait = 10 * 60;
constexpr std::int32_t kHighWait = 3 * 24 * 60 * 60;

}  // namespace

// With middleFlag and middleSeconds both 0 this is true while drawIsFree is false, so the draw
// still goes out as paid.
bool FreeDraws::showsFree(Altar altar) const {
    return (altar == Altar::Middle && (middleFlag != 0 || middleSeconds == 0)) ||
           (altar == Altar::High && highSeconds == 0);
}

bool FreeDraws::drawIsFree(Altar altar) const {
    return (altar == Altar::Middle && middleFlag == 1) || (altar == Altar::High && highSeconds == 0);
}

std::int32_t FreeDraws::countdown(Altar altar) const {
    return altar == Altar::Middle ? middleSeconds : highSeconds;
}

void FreeDraws::passSecond() {
    for (std::int32_t* seconds : {&juniorSeconds, &middleSeconds, &highSeconds}) {
        // A countdown stops at 0, the value that the free checks test for.
        if (*seconds > 0) --*seconds;
    }
}

// The middle altar's free draw is gone after any draw that was not plainly paid for.
void FreeDraws::noteDraw(Altar altar, std::uint8_t paidFlag) {
    switch (altar) {
        case Altar::Junior:
            if (paidFlag != 0) break;
            if (juniorLeft > 0) --juniorLeft;
            juniorSeconds = kJuniorWait;
            break;
        case Altar::Middle:
            if (paidFlag != 1) middleFlag = 0;
            break;
        case Altar::High:
            // A free draw starts the full wait of three days; a paid one leaves the countdown
            // running.
            if (paidFlag == 0) highSeconds = kHighWait;
            break;
        default: break;
    }
}

PriceType priceTypeOf(Altar altar, DrawKind kind) {
    const bool middle = altar == Altar::Middle;
    if (kind == DrawKind::Single) return middle ? PriceType::SummonMiddle : PriceType::SummonHigh;
    return middle ? PriceType::SummonMiddleTen : PriceType::SummonHighTen;
}

std::uint32_t crystalsNeeded(Altar altar, DrawKind kind, bool free, const CGameInfo& prices) {
    const bool middle = altar == Altar::Middle;
    const std::uint32_t single = middle ? 100 : 300;
    // A single draw needs 100 or 300 crystals, and ten without a free draw need 1000 or 3000.
    if (kind == DrawKind::Single) return free ? 0 : single;
    if (free && prices.GetPriceByType(priceTypeOf(altar, kind))) return middle ? 590 : 600;
    return single * kTenDraws;
}

}  // namespace kavo
