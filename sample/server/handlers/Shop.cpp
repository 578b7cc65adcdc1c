// The shop's list and purchases, and the war souls that the altars feature.
#include <set>

#include "core/data/tables/FindRow.h"
#include "core/data/tables/GameTables.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/player/Armoury.h"
#include "server/player/Money.h"
#include "server/player/Rewards.h"
#include "server/player/Roster.h"
#include "shop/store/ShopCatalogue.h"
#include "shop/vip/VipProgress.h"

namespace kavo::server {
namespace {

using enum ContentKind;

// Codes of the purchase reply, tested by buy in this order: unknown id, pack already bought, VIP
// level, payment. A pack bought before thus answers kAlreadyBought even when the crystals are
// short.
enum Result : std::uint8_t { kBought = 0, kNoSuchItem = 1, kNoCrystals = 2, kAlreadyBought = 3, kVipTooLow = 4 };

// Both cards are unit ids: rows 32 and 33 list them as Unit, so deliver hands them out through
// grantUnit.
constexpr std::uint32_t kSmallExpCard = 49007;
constexpr std::uint32_t kBigExpCard = 49008;

// Remembers the ids of the VIP packs already paid for, which buy refuses and onShopList leaves
// out. Goods that isVipPack does not claim are not entered and can be bought again.
struct ShopState {
    static constexpr const char* kName = "shop";
    std::set<std::uint32_t> boughtPacks;
};

void describe(Archive& archive, ShopState& shop) {
    archive("boughtPacks", shop.boughtPacks);
}

// The packs grow with the level, and go through the four jobs in turn.
Item vipPack(std::uint32_t level) {
    const std::uint32_t job = level % kJobCount;
    // The rank rises by one every four levels and stops at S: levels 1 to 3 give kQualityB, levels
    // 4 to 7 one rank more.
    const std::uint32_t quality = std::min<std::uint32_t>(kQualityB + level / 4, kQualityS);
    // The level doubles as the pack's id, and buy relies on that when it compares the id with the
    // VIP level. Level 5 costs 5 * 100 - 40 = 460 crystals and brings 250,000 gold, 200 skill
    // stones and 5 tickets, besides the unit, weapon and stone.
    return {level,
            level * 100 - 40,
            "",
            {{Unit, (job + 1) * 10000 + quality * 3 - 2 + level % 3},
             {Weapon, 50001 + quality * 1000 + job * 10},
             {Stone, (quality - 1) * 100 + kStoneHp + level % 7},
             {Gold, level * 50'000},
             {SkillStones, level * 40},
             {Tickets, level}}};
}

// The client shows equipment with its own description, so those rows have no text.
std::vector<Item> stock() {
    // A content listed twice is granted twice, as the unit of row 22 is. The value means something
    // different for each kind: an id for weapons and units, a packed number for stones and an
    // amount for the rest.
    std::vector<Item> items{
        {13, 40, "For learning new skills", {{SkillStones, 100}}},
        {14, 60, "A purse for a rainy day", {{Gold, 100'000}}},
        {15, 250, "For the summoning altars", {{Tickets, 5}}},
        {16, 120, "A rune stone of rank B", {{Stone, 100 + kStoneNormalAttack}}},
        {17, 400, "A rune stone of rank A", {{Stone, 200 + kStoneHp}}},
        {18, 300, "", {{Weapon, 53001}}},
        {19, 300, "", {{Weapon, 53011}}},
        {20, 300, "", {{Weapon, 53021}}},
        {21, 300, "", {{Weapon, 53031}}},
        {22, 280, "Adventurer's bundle", {{Unit, 40004}, {Unit, 40004}, {Weapon, 52031}, {Gold, 50'000}}},
        {32, 30, "From VIP 6", {{Unit, kSmallExpCard}}},
        {33, 90, "From VIP 6", {{Unit, kBigExpCard}}},
    };
    for (std::uint32_t level = 1; level <= kMaxVipLevel; ++level) items.push_back(vipPack(level));
    return items;
}

void deliver(Context& context, const ShopContent& content) {
    Account& account = context.account;
    switch (content.kind) {
        case Weapon: grantWeapon(account, context.tables, content.value); break;
        case Unit: grantUnit(account, context.tables, content.value); break;
        case Gold: earn(account.gold, content.value); break;
        case SkillStones: earn(account.skillStones, content.value); break;
        // Unpacks what stock and vipPack put together: the hundreds are the quality and the rest
        // is the kind of stone, so 200 + kStoneHp becomes kStoneHp of quality 2. The kinds must
        // stay below 100 for this.
        case Stone: grantStone(account, content.value % 100, static_cast<std::uint8_t>(content.value / 100)); break;
        case Tickets: earn(account.summonTickets, content.value); break;
    }
}

Result buy(Context& context, std::uint32_t id) {
    Account& account = context.account;
    auto& boughtPacks = account.features.get<ShopState>().boughtPacks;
    // The item found below points into this list, which therefore has to live until the contents
    // are delivered.
    const std::vector<Item> items = stock();
    const Item* item = findRow(items, &Item::id, id);
    if (!item) return kNoSuchItem;
    if (boughtPacks.contains(id)) return kAlreadyBought;
    // A pack's id is also the VIP level it needs, so pack 5 is refused at level 4. For other goods
    // isBarredByVipLevel decides.
    if (isVipPack(id) ? account.vipLevel < id : isBarredByVipLevel(id, account.vipLevel)) return kVipTooLow;
    // Comes after the other refusals, so nothing has to be refunded. The price is the stock's own,
    // as the request carries only the id.
    if (!payCrystals(account, item->price)) return kNoCrystals;

    if (isVipPack(id)) boughtPacks.insert(id);
    for (const ShopContent& content : item->contents) deliver(context, content);
    return kBought;
}

// The client books the price itself and asks for the rest, so nothing is pushed.
void onBuy(Context& context, Packet& request) {
    const std::uint32_t id = request.readU32();
    const Result result = buy(context, id);
    context.reply() << id << result;
}

void onShopList(Context& context, Packet&) {
    const auto& boughtPacks = context.account.features.get<ShopState>().boughtPacks;
    const std::vector<Item> items = stock();
    // One row for each content, not for each item: the bundle of row 22 makes four rows that
    // repeat its id, price and text. With no pack bought, the fixed goods make 15 rows and each
    // VIP pack adds six. The rows point into items, which must outlive them.
    std::vector<std::pair<const Item*, ShopContent>> rows;
    for (const Item& item : items) {
        if (boughtPacks.contains(item.id)) continue;
        for (const ShopContent& content : item.contents) rows.emplace_back(&item, content);
    }

    Packet& reply = context.reply().writeList<std::uint8_t>(boughtPacks);
    reply.writeList<std::uint8_t>(rows, [](Packet& packet, const auto& row) {
        const auto& [item, content] = row;
        packet.writeU32(item->id).writeU32(item->price).writeString(item->text);
        // The four zeros hold fields that this shop does not fill; they have to stay, or the kind
        // and value would move to other positions in the row.
        packet.writeU32(0).writeU32(0).writeU8(0).writeU8(0).writeU8(content.kind).writeU32(content.value);
    });
}

// The best hero of each job.
void onFeaturedSummons(Context& context, Packet&) {
    constexpr float kBonus = 200;
    std::vector<const UnitInfo*> featured;
    for (int job = 0; job < kJobCount; ++job) {
        const UnitInfo* hero = findRow(context.tables.units, [job](const UnitInfo& unit) {
            return unit.base.cardType == CardType::Hero && unit.base.job == job && unit.base.quality == kQualityS;
        });
        // A job without a hero of rank S is left out, so the list can be shorter than kJobCount.
        if (hero) featured.push_back(hero);
    }
    context.reply().writeList<std::uint32_t>(featured, [=](Packet& packet, const UnitInfo* hero) {
        packet << hero->base.unitId << kBonus << hero->name << hero->description;
    });
}

const Handlers kHandlers{
    {msg::ShopList, onShopList},
    {msg::ShopBuy, onBuy},
    {msg::FeaturedSummons, onFeaturedSummons},
};

}  // namespace
}  // namespace kavo::server
