// The replies that the activity hub's panels read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "social/pvp/PvPRank.h"

namespace kavo {

class Packet;

// An offer of the mystery shop.
struct refreshShopItem {
    enum class Kind : std::uint8_t { Fragment, Unit, Weapon, Item };
    enum class Currency : std::uint8_t { Souls, Crystals };

    std::uint32_t offerId = 0;
    Kind kind{};
    std::uint32_t id = 0;  // a row of the kind's table
    std::uint32_t count = 0;
    std::uint32_t price = 0;
    Currency currency{};
    bool sold = false;
};

struct ShopOffers {
    std::uint32_t secondsLeft = 0;
    std::vector<refreshShopItem> offers;
};

struct ArenaRanking {
    std::uint32_t ownValue = 0;
    std::uint32_t secondsLeft = 0;
    std::vector<PvPRank> topTen;
};

// One of the strongest players.
struct playerinfo {
    std::string name;
    std::uint32_t figureId = 0;  // a row of the unit table
    std::uint32_t vipLevel = 0;
    std::uint32_t exp = 0;
    std::uint32_t rankValue = 0;
};

struct StrongestRanking {
    std::uint32_t secondsLeft = 0;
    std::vector<playerinfo> players;
};

struct scorerank {
    std::string name;
    std::uint32_t points = 0;
};

struct TimeSoulRanking {
    std::uint32_t ownRank = 0;
    std::vector<scorerank> scores;
};

enum class LimitedEventType : std::uint32_t { RechargeGift = 1, CopperLottery, SilverLottery, GoldLottery };

constexpr bool isLottery(LimitedEventType type) {
    return type >= LimitedEventType::CopperLottery && type <= LimitedEventType::GoldLottery;
}

struct timelimit_Activity {
    LimitedEventType type{};
    std::uint32_t value = 0;  // the amount to recharge
    std::string rewards;      // a reward text
    std::string text1;        // when it begins
    std::string text2;        // and ends
    std::uint32_t secondsLeft = 0;
    std::uint8_t flag = 0;
};

struct LimitedEvents {
    LimitedEventType type{};
    std::vector<timelimit_Activity> events;
};

Packet limitedEventsRequest(LimitedEventType type);

// Those that give an optional give nothing for a refusal.
std::optional<ShopOffers> readShopOffers(Packet& packet);
ArenaRanking readArenaRanking(Packet& packet);
StrongestRanking readStrongestRanking(Packet& packet);
std::optional<TimeSoulRanking> readTimeSoulRanking(Packet& packet);
std::optional<LimitedEvents> readLimitedEvents(Packet& packet);

}  // namespace kavo
