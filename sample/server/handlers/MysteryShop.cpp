// The mystery shop, whose offers rotate every two hours, or at once for crystals.
#include "core/data/tables/GameTables.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/player/Money.h"
#include "server/player/Pushes.h"
#include "server/player/Rewards.h"

namespace kavo::server {
namespace {

// Offers six goods, drawn at random, for souls or crystals. The handlers that list, sell and
// rotate reach the offers through currentShop, which first draws new ones if the two hours are
// over. Paying for a rotation replaces the offers but not the time of the next one. Offers that
// are sold stay in the list, marked, so the ids of the others hold.
enum Result : std::uint8_t { kDone = 0, kTooDear = 1, kNotOnOffer = 2, kNoCrystals = 3 };
enum Kind : std::uint8_t { kFragments, kHero, kEquipment, kItem };
enum Currency : std::uint8_t { kSouls, kCrystals };

// Indexed by Kind, so the two must keep the same order: kHero is 1 and finds RewardKind::Unit.
constexpr RewardKind kRewardKinds[]{RewardKind::Fragment, RewardKind::Unit, RewardKind::Weapon, RewardKind::Item};
constexpr std::int64_t kRotationSeconds = 2 * 60 * 60;
constexpr std::uint8_t kGrandMode = 2;
constexpr std::uint8_t kGrandVipLevel = 6;
constexpr std::uint32_t kRotationPrice = 20;
constexpr std::uint32_t kGrandRotationPrice = 100;

struct Offer {
    Kind kind{};
    std::uint32_t id = 0;
    std::uint32_t count = 0;
    std::uint32_t price = 0;
    Currency currency{};
    bool sold = false;
};

struct ShopState {
    static constexpr const char* kName = "mysteryShop";
    // The end of the current two hours. The 0 of a new state matches no such time, so the first
    // visit draws offers.
    std::int64_t rotatesAt = 0;
    std::vector<Offer> offers;  // an offer's id is its position, from 1
};

void describe(Archive& archive, Offer& offer) {
    archive("kind", offer.kind)("id", offer.id)("count", offer.count);
    archive("price", offer.price)("currency", offer.currency)("sold", offer.sold);
}

void describe(Archive& archive, ShopState& shop) {
    archive("rotatesAt", shop.rotatesAt)("offers", shop.offers);
}

// One of the ids that `idOf` gives for the rows; it gives 0 for a row that is not for sale.
template <class Row, class IdOf>
std::uint32_t pickId(Dice& random, const std::vector<Row>& rows, IdOf idOf) {
    std::vector<std::uint32_t> ids;
    for (const Row& row : rows) {
        if (const std::uint32_t id = idOf(row)) ids.push_back(id);
    }
    // Without a fitting row there is nothing to pick, and the offer gets the id 0.
    return ids.empty() ? 0 : *random.pick(ids);
}

// The kinds, counts and currencies are fixed by place, and only the ids are drawn. The quality
// chooses which heroes and weapons qualify and sets their prices by its square: a quality of 3
// would make 540 crystals for the hero and 450 souls for the weapon.
std::vector<Offer> drawOffers(Context& context, std::uint32_t quality) {
    const GameTables& tables = context.tables;
    const auto anyId = [](const auto& row) { return row.id; };
    const auto heroId = [=](const UnitInfo& unit) {
        return unit.base.cardType == CardType::Hero && unit.base.quality == quality ? unit.base.unitId : 0;
    };
    const auto weaponId = [=](const WeaponCell& cell) { return cell.quality == quality ? cell.id : 0; };
    return {
        {kFragments, pickId(context.random, tables.fragments, anyId), 5, 250, kSouls},
        {kHero, pickId(context.random, tables.units, heroId), 1, 60 * quality * quality, kCrystals},
        {kEquipment, pickId(context.random, tables.weapons, weaponId), 1, 50 * quality * quality, kSouls},
        {kItem, pickId(context.random, tables.items, anyId), 1, 120, kCrystals},
        {kFragments, pickId(context.random, tables.fragments, anyId), 2, 40, kCrystals},
        {kItem, pickId(context.random, tables.items, anyId), 2, 400, kSouls},
    };
}

ShopState& currentShop(Context& context) {
    ShopState& shop = context.account.features.get<ShopState>();
    // Rounds up to the next multiple of 7200 seconds, so all players share the same times. A time
    // of 10000 gives 10000 + 7200 - 2800 = 14400, and 14400 itself gives 21600.
    const std::int64_t next = context.now + kRotationSeconds - context.now % kRotationSeconds;
    // The stored time differs from the next one as soon as a boundary has passed, however many
    // were missed.
    if (shop.rotatesAt != next) shop = {next, drawOffers(context, kQualityB)};
    return shop;
}

void onOffers(Context& context, Packet&) {
    const ShopState& shop = currentShop(context);
    Packet& reply = context.reply().writeU8(kDone).writeU32(shop.rotatesAt - context.now).writeU8(shop.offers.size());
    std::uint32_t offerId = 0;
    for (const Offer& offer : shop.offers) {
        (reply << ++offerId << offer.kind << offer.id << offer.count << offer.price << offer.currency)
            .writeU8(offer.sold);
    }
}

void onBuy(Context& context, Packet& request) {
    Account& account = context.account;
    std::vector<Offer>& offers = currentShop(context).offers;
    // The ids start at 1. An id of 0 wraps to the largest size_t and fails the bounds test.
    const std::size_t index = request.readU8() - std::size_t{1};
    // The kind comes from the saved state and later indexes kRewardKinds, so it is checked here,
    // before anything is paid.
    if (index >= offers.size() || offers[index].sold || offers[index].kind > kItem) {
        context.reply() << kNotOnOffer;
        return;
    }
    Offer& offer = offers[index];
    // The payment's success becomes the mark, so an offer that was too dear stays unsold and can
    // be tried again.
    offer.sold = offer.currency == kSouls ? pay(account.souls, offer.price) : payCrystals(account, offer.price);
    if (!offer.sold) {
        context.reply() << kTooDear;
        return;
    }
    context.reply() << kDone << offer.kind << offer.currency << offer.id;
    grantAndPush(context, {{kRewardKinds[offer.kind], offer.id, offer.count}});
}

void onRotate(Context& context, Packet& request) {
    // Any other value asks for an ordinary rotation.
    const bool grand = request.readU8() == kGrandMode;
    // The VIP level is tested before paying, so this refusal takes no crystals.
    if (grand && context.account.vipLevel < kGrandVipLevel) {
        context.reply() << kNotOnOffer;
    } else if (!payCrystals(context.account, grand ? kGrandRotationPrice : kRotationPrice)) {
        context.reply() << kNoCrystals;
    } else {
        // Going through currentShop brings the time of rotation up to date as well. Setting the
        // offers alone in an outdated shop would let the next request replace what was just paid
        // for.
        currentShop(context).offers = drawOffers(context, grand ? kQualityA : kQualityB);
        context.reply() << kDone;
        // The reply holds no balance, so the crystals spent are reported apart.
        pushMoney(context);
    }
}

const Handlers kHandlers{
    {msg::MysteryShopOffers, onOffers},
    {msg::MysteryShopBalance, [](Context& context, Packet&) { context.reply() << context.account.souls; }},
    {msg::MysteryShopBuy, onBuy},
    {msg::MysteryShopRotate, onRotate},
};

}  // namespace
}  // namespace kavo::server
