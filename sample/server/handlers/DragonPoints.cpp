// What comes of the dragon city's fights: their log, the rankings by points, and the exchange of points for rewards.
#include <algorithm>

#include "core/data/tables/FindRow.h"
#include "core/data/tables/GameTables.h"
#include "dragoncity/lists/ExchangeKind.h"
#include "dragoncity/map/Territory.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/dragon/DragonCity.h"
#include "server/player/Money.h"
#include "server/player/Rewards.h"
#include "server/player/Strangers.h"

namespace kavo::server {
namespace {

// Sends the log of fights, builds the day and week rankings, and exchanges points for rewards. The
// rankings are not stored: each request makes them anew from the leaders of kCitySites, and the
// two differ only in the gap between neighbours. The player is ranked by earned, while an exchange
// pays from score and leaves earned alone.
enum Result { kDone = 0, kNoPoints = 13, kNoSuchOffer = 14 };

constexpr std::uint32_t kGiftPackItem = 61001;

void onFightLog(Context& context, Packet&) {
    context.reply().writeList<std::uint32_t>(
        dragonCityOf(context).fights, [&](Packet& out, const DragonCity::Fight& fight) {
            out.writeString(context.account.name).writeString(fight.rival).writeU8(fight.won);
            out.writeString(dateText(fight.time));
        });
}

struct Ranked {
    Account player;
    std::uint32_t points = 0;
};

// The cities' leaders, each `gap` points ahead of the one before. The player is ranked from the first point on.
void replyWithRanking(Context& context, std::uint32_t gap) {
    const DragonCity& city = dragonCityOf(context);
    std::vector<Ranked> ranking;
    for (const CitySite& site : kCitySites) {
        // The leader is the first of the rivals, and front() needs the list to hold at least one.
        const std::string leader = rivalsIn(city, analyzeTag(site.tag)).front().name;
        // The size before the push gives the step, so a gap of 40 yields 40, 80, 120 and so on in
        // the order of the sites.
        const auto points = static_cast<std::uint32_t>(gap * (ranking.size() + 1));
        ranking.push_back({strangerNamed(leader, context.tables), points});
    }
    // The list was built from the lowest points up. The insertion below counts on the highest
    // being first.
    std::ranges::reverse(ranking);

    // A rank of 0 goes out for a player without points, who is then missing from the list as well.
    std::uint32_t myRank = 0;
    if (city.earned > 0) {
        // In falling order the rivals ahead all stand at the front, so their number is also the
        // index to insert at. A tie goes to the rival: among 120, 80 and 40, a player with 80 has
        // two ahead, goes in at index 2 and ranks third.
        const auto ahead =
            std::ranges::count_if(ranking, [&](const Ranked& rival) { return rival.points >= city.earned; });
        ranking.insert(ranking.begin() + ahead, {context.account, city.earned});
        myRank = ahead + 1;
    }
    Packet& reply = context.reply().writeU32(city.earned).writeU32(myRank);
    reply.writeList<std::uint32_t>(ranking, [](Packet& out, const Ranked& entry) {
        out.writeU32(entry.points).writeU32(entry.player.vipLevel).writeU32(entry.player.headIcon);
        out.writeU32(entry.player.exp).writeString(entry.player.name);
    });
}

void onDayRanking(Context& context, Packet&) {
    replyWithRanking(context, 40);
}

void onWeekRanking(Context& context, Packet&) {
    replyWithRanking(context, 250);
}

std::optional<mailType> rewardOf(const dragon::DgScoreExchange& offer) {
    switch (kindOf(offer)) {
        // For gold and crystals the amount takes the place of the item's id and the last number is
        // 1, so 500 gold becomes {Gold, 500, 1}. The other kinds give an id and then a count.
        case ExchangeKind::Gold: return mailType{RewardKind::Gold, offer.count, 1};
        case ExchangeKind::Crystals: return mailType{RewardKind::Crystals, offer.count, 1};
        case ExchangeKind::Unit: return mailType{RewardKind::Unit, offer.itemId, offer.count};
        case ExchangeKind::Weapon: return mailType{RewardKind::Weapon, offer.itemId, offer.count};
        case ExchangeKind::Fragment: return mailType{RewardKind::Fragment, offer.itemId, offer.count};
        case ExchangeKind::Item: return mailType{RewardKind::Item, offer.itemId, offer.count};
        case ExchangeKind::Stone: return mailType{RewardKind::Stone, offer.itemId, offer.count};
        // The offer's own itemId is not used here; each gift pack is the same item.
        case ExchangeKind::GiftPack: return mailType{RewardKind::Item, kGiftPackItem, offer.count};
    }
    // A kind without a case ends up here, and onExchange then treats the offer like one that is
    // not in the table.
    return std::nullopt;
}

void onExchange(Context& context, Packet& request) {
    DragonCity& city = dragonCityOf(context);
    const auto* offer = findRow(context.tables.dragonExchanges, &dragon::DgScoreExchange::id, request.readU32());
    const std::optional<mailType> reward = offer ? rewardOf(*offer) : std::nullopt;
    // The reward is tested before paying, so an unknown offer costs no points. A reward also
    // implies that offer is not null, which the reads of its cost and id depend on.
    if (!reward || !pay(city.score, offer->cost)) {
        // If there is a reward, it was the payment that failed.
        context.reply().writeU8(reward ? kNoPoints : kNoSuchOffer);
        return;
    }
    grantAndPush(context, {*reward});
    context.reply().writeU8(kDone).writeU32(city.score).writeU32(offer->id);
}

const Handlers kHandlers{
    {msg::DragonChallengeLog, onFightLog},
    {msg::DragonDayRanking, onDayRanking},
    {msg::DragonWeekRanking, onWeekRanking},
    {msg::DragonExchange, onExchange},
};

}  // namespace
}  // namespace kavo::server
