/*
 * Changes balances and holds the fixed price list. All spending goes through pay, and payCrystals
 * adds a running total of what was spent by way of earn, so that total stops at the same limit as
 * a balance.
 */
#include "server/player/Money.h"

#include <algorithm>
#include <limits>

#include "core/data/tables/FindRow.h"
#include "server/Account.h"

namespace kavo::server {
namespace {

// 2147483647, held in 64 bits so that the sums in earn are made without wrapping.
constexpr std::uint64_t kLargestBalance = std::numeric_limits<std::int32_t>::max();

constexpr bool kCrystals = true;
// Means only that the price is not in crystals; some rows below are paid in another currency, as
// they note.
constexpr bool kGold = false;

// Rows such as Divination + 1 are the later steps of one price and rely on the type values
// following one another.
constexpr PriceItem kPrices[] = {
    {PriceType::SummonMiddle, 100, kCrystals},
    {PriceType::SummonHigh, 300, kCrystals},
    {PriceType::SummonMiddleTen, 100, kCrystals},
    {PriceType::SummonHighTen, 300, kCrystals},
    {PriceType::SoulSlots, 50, kCrystals},
    {PriceType::Stamina, 2, kCrystals},     // the shop asks ten times this for every 50 points
    {PriceType::TalentReset, 5000, kGold},  // times the reset factor
    {PriceType::OpenSecondRoom, 100, kCrystals},
    {PriceType::OpenThirdRoom, 200, kCrystals},
    {PriceType::OpenFourthRoom, 400, kCrystals},
    {PriceType::CourseMiddle, 50, kCrystals},
    {PriceType::CourseHigh, 100, kCrystals},
    {PriceType::CourseSuper, 200, kCrystals},
    {PriceType::LearnSkillPlain, 10, kGold},   // paid in skill stones
    {PriceType::LearnSkillBetter, 50, kGold},  // likewise
    {PriceType::LearnSkillBest, 100, kCrystals},
    {PriceType::DivinationJump, 100, kCrystals},
    {PriceType::Divination, 2000, kGold},
    {PriceType::Divination + 1, 3000, kGold},
    {PriceType::Divination + 2, 4000, kGold},
    {PriceType::Divination + 3, 6000, kGold},
    {PriceType::Divination + 4, 8000, kGold},
    {PriceType::Divination + 5, 9000, kGold},
    {PriceType::BeastCapacity, 100, kCrystals},
    {PriceType::SpaFirstUpgrade, 200, kCrystals},
    {PriceType::SpaSecondUpgrade, 400, kCrystals},
    {PriceType::MineFirstUpgrade, 200, kCrystals},
    {PriceType::MineSecondUpgrade, 400, kCrystals},
    {PriceType::Warrant, 20, kCrystals},
    {PriceType::Warrant + 1, 40, kCrystals},
    {PriceType::Warrant + 2, 60, kCrystals},
    {PriceType::Warrant + 3, 100, kCrystals},
    {PriceType::ActivityChallenge, 30, kCrystals},
    {PriceType::ActivityChallenge + 1, 60, kCrystals},
    {PriceType::DragonSecondItem, 5, kGold},  // paid in dragon coins
    {PriceType::DragonBomb, 10, kGold},       // likewise
    {PriceType::DragonCoin, 2, kCrystals},
};

}  // namespace

void earn(std::uint32_t& balance, std::uint64_t amount) {
    // The inner limit keeps a huge amount from wrapping the 64-bit sum, and the outer one caps the
    // result. A balance of 2147483000 that earns 1000 ends at 2147483647.
    balance = static_cast<std::uint32_t>(std::min(balance + std::min(amount, kLargestBalance), kLargestBalance));
}

bool pay(std::uint32_t& balance, std::uint64_t amount) {
    // Compares in 64 bits, so an amount beyond 32 bits is refused and the cast below loses
    // nothing. A balance equal to the amount is enough and ends at 0.
    if (balance < amount) return false;
    balance -= static_cast<std::uint32_t>(amount);
    return true;
}

bool payCrystals(Account& account, std::uint64_t amount) {
    // Pays first, so that a refused payment does not count as spent.
    if (!pay(account.crystals, amount)) return false;
    earn(account.crystalsSpent, amount);
    return true;
}

// A view of the constant table, which stays valid for as long as the program runs.
std::span<const PriceItem> priceTable() {
    return kPrices;
}

std::uint32_t priceOf(PriceType type) {
    const PriceItem* item = findRow(kPrices, &PriceItem::type, type);
    return item ? item->price : 0;
}

}  // namespace kavo::server
