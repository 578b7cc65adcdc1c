// What the dragon city sells, and the reward boxes of a won fight.
#include "core/data/tables/GameTables.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/dragon/DragonCity.h"
#include "server/player/Money.h"
#include "server/player/Pushes.h"
#include "server/player/Rewards.h"

namespace kavo::server {
namespace {

// Sells bombs and second items for coins, sells coins for crystals, and opens the boxes of a won
// fight. Each sale takes the payment first, then adds the goods and replies with the new amounts.
// The boxes depend on boxId and boxesLeft, which a won challenge sets in the DragonCity:
// drawReward picks a row for that box and grantReward pays it out.
enum Result { kDone = 0, kNoBoxesLeft = 5, kNoCrystalsForBox = 6, kNoCoins = 8, kNoCrystalsForCoins = 12 };

// In crystals; the first box is free.
constexpr std::uint32_t kLastBoxPrice = 10;

// The stock is a reference into the player's DragonCity, so one method serves both kinds of goods.
// The count is held in 64 bits so that the price is worked out in full: 2,147,483,648 items at 2
// coins cost 4,294,967,296, which would wrap to 0 in 32 bits.
void sellItems(Context& context, std::uint64_t count, PriceType price, std::uint32_t& stock) {
    std::uint32_t& coins = dragonCityOf(context).coins;
    if (!pay(coins, count * priceOf(price))) {
        context.reply().writeU8(kNoCoins);
        return;
    }
    earn(stock, count);
    context.reply().writeU8(kDone) << stock << coins;
}

void onBuyBombs(Context& context, Packet& request) {
    sellItems(context, request.readU32(), PriceType::DragonBomb, dragonCityOf(context).bombs);
}

void onBuySecondItems(Context& context, Packet& request) {
    sellItems(context, request.readU32(), PriceType::DragonSecondItem, dragonCityOf(context).secondItems);
}

void onBuyCoins(Context& context, Packet& request) {
    const std::uint64_t count = request.readU32();
    if (!payCrystals(context.account, count * priceOf(PriceType::DragonCoin))) {
        context.reply().writeU8(kNoCrystalsForCoins);
        return;
    }
    std::uint32_t& coins = dragonCityOf(context).coins;
    earn(coins, count);
    context.reply().writeU8(kDone) << coins;
}

dragon::DgbaoxiangReward drawReward(Context& context, std::uint32_t boxId) {
    // The rows are copied because the next step erases those of other boxes, and the shared table
    // must stay whole.
    std::vector<dragon::DgbaoxiangReward> rows = context.tables.dragonBoxes;
    std::erase_if(rows, [boxId](const dragon::DgbaoxiangReward& row) { return row.boxId != boxId; });
    const auto* row = context.random.pick(rows);
    // With no rows for the box there is nothing to pick, and a default reward is returned. The box
    // is still used up.
    return row ? *row : dragon::DgbaoxiangReward();
}

void grantReward(Context& context, const dragon::DgbaoxiangReward& reward) {
    earn(context.account.gold, reward.gold);
    earn(context.account.crystals, reward.crystals);
    pushMoney(context);
    // Zero in a field means that the reward has no such part. A weapon comes singly, while units
    // come by their count.
    if (reward.weaponId) grantAndPush(context, {{RewardKind::Weapon, reward.weaponId, 1}});
    if (reward.unitCount) grantAndPush(context, {{RewardKind::Unit, reward.unitId, reward.unitCount}});
    if (reward.points) {
        earnDragonPoints(dragonCityOf(context), reward.points);
        pushDragonState(context);
    }
}

void onOpenBox(Context& context, Packet&) {
    DragonCity& city = dragonCityOf(context);
    if (city.boxesLeft == 0) {
        context.reply().writeU8(kNoBoxesLeft);
        return;
    }
    // Of the two boxes of a win, the first is opened at a count of 2 and is free; the second, at
    // 1, costs 10 crystals. The count is tested first because payCrystals takes the payment when
    // called.
    if (city.boxesLeft == 1 && !payCrystals(context.account, kLastBoxPrice)) {
        context.reply().writeU8(kNoCrystalsForBox);
        return;
    }
    const dragon::DgbaoxiangReward reward = drawReward(context, city.boxId);
    // The box is taken off as the reply is written, so the client gets the number still left: 1
    // after the first box, 0 after the second.
    context.reply().writeU8(kDone).writeU8(--city.boxesLeft) << reward;
    grantReward(context, reward);
}

const Handlers kHandlers{
    {msg::DragonBuyBombs, onBuyBombs},
    {msg::DragonBuySecondItems, onBuySecondItems},
    {msg::DragonBuyCoins, onBuyCoins},
    {msg::DragonOpenBox, onOpenBox},
};

}  // namespace
}  // namespace kavo::server
