// The limited events all run from Monday to Monday and then start again. This is what they offer, and how far the
// player has come in the present week.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kavo::server {

class Archive;
struct Account;
struct Context;

inline constexpr std::int64_t kEventSeconds = 7 * 24 * 60 * 60;

// A reward text, and the amount or rank that earns it.
struct RewardStep {
    std::uint32_t value;
    std::string_view rewards;
};

inline constexpr RewardStep kSpendingSteps[]{{100, "0,50000,1;4,30,1;6,61001,1"},
                                             {1000, "1,100,1;3,53011,1;5,810012,5"},
                                             {5000, "0,500000,1;1,500,1;2,20007,1"}};
inline constexpr RewardStep kRechargeSteps[]{
    {60, "0,100000,1;4,50,1"}, {300, "1,60,1;6,61001,1"}, {980, "0,500000,1;6,61002,1"}};
// Copper, silver and gold: a payment of at least that much may win the prize.
inline constexpr RewardStep kLotteries[]{{60, "6,61001,1"}, {300, "6,61002,1"}, {980, "6,61004,1"}};
// By the lowest rank of each band.
inline constexpr RewardStep kSummonBands[]{
    {1, "2,10012,1;1,1000,1"}, {3, "5,810012,20;1,500,1"}, {6, "6,61004,1;0,200000,1"}, {10, "0,100000,1;4,50,1"}};

inline constexpr std::string_view kRivals[]{"Isolde", "Garrick", "Maeve", "Torvald", "Sabine",
                                            "Corwin", "Yara",    "Bram",  "Odette",  "Fenn"};

struct EventWeek {
    static constexpr const char* kName = "events";

    std::int64_t startedAt = 0;
    std::uint32_t spentBefore = 0;  // the account's total when the week began
    std::uint32_t claimedSteps = 0;
    std::uint32_t recharged = 0;
    std::uint32_t summonPoints = 0;

    std::int64_t endsAt() const { return startedAt + kEventSeconds; }
};

struct FirstRecharge {
    static constexpr const char* kName = "firstRecharge";
    bool rewarded = false;
};

struct Score {
    std::string_view name;
    std::uint32_t points;
};

void describe(Archive& archive, EventWeek& week);
void describe(Archive& archive, FirstRecharge& first);

// Beginners are left in peace.
bool eventsRunFor(const Account& account);
// When a new week has begun, this first mails what the last one's summons have earned.
EventWeek& eventWeek(Context& context);

// The rivals and the player, best first.
std::vector<Score> summonRanking(const Account& account, std::uint32_t points);
std::uint32_t summonRank(std::uint32_t points);

void scoreSummons(Context& context, std::uint32_t draws);
// Mails whatever a payment earns.
void rewardRecharge(Context& context, std::uint32_t crystals);

}  // namespace kavo::server
