// The practice server's accounts: how they start, how they are saved, and the rules that handlers share.
#include "server/Account.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/data/tables/GameTables.h"
#include "core/data/tables/TableFiles.h"
#include "core/net/MessageIds.h"
#include "server/AccountJson.h"
#include "server/Context.h"
#include "server/player/Money.h"
#include "server/player/Pushes.h"
#include "server/player/Rewards.h"
#include "server/player/Roster.h"
#include "server/player/Stamina.h"

namespace kavo::test {
namespace {

using namespace server;
using testing::Contains;
using testing::ElementsAre;
using testing::Property;

constexpr std::int64_t kNow = 1'700'000'000;
constexpr std::int64_t kDay = 86'400;

// A sample of a feature's saved state. It lies under kName in the account's features, and 7 is the
// depth that a save without that key falls back to.
struct WellState {
    static constexpr const char* kName = "well";
    DailyCount wishes;
    std::map<std::string, std::vector<mailType>> prizes;
    int depth = 7;
};

void describe(Archive& archive, WellState& well) {
    archive("wishes", well.wishes)("prizes", well.prizes)("depth", well.depth);
}

class Accounts : public testing::Test {
protected:
    Accounts() { loadTablesFrom(KAVO_PACK_SERVER, tables); }

    static Account reloaded(const Account& account) { return nlohmann::json(account).get<Account>(); }

    // All that the client is ever told of the account.
    std::vector<std::vector<std::uint8_t>> asSent(Account player) {
        // The account is taken by value, so the pushes work on a copy. Their fixed order lets the
        // frames of two accounts be compared one by one.
        Context session{player, tables, dice, kNow};
        for (const auto push : {pushProfile, pushMoney, pushMapResults, pushUnits, pushTeams, pushPartners,
                                pushFragments, pushWeapons, pushTalents, pushStones, pushItemBag, pushMails}) {
            push(session);
        }
        std::vector<std::vector<std::uint8_t>> frames;
        for (const Packet& message : session.outbox)
            frames.emplace_back(message.bytes().begin(), message.bytes().end());
        return frames;
    }

    GameTables tables;
    Dice dice{1};
    Account account;
    // Declared last because members are initialised in this order and it is built from the three
    // above. It shares the account, so a test finds there what the calls change.
    Context context{account, tables, dice, kNow};
};

TEST_F(Accounts, AVeteranHasAFullTeamInFullGearAndComesBackUnchanged) {
    account = veteranAccount(tables);
    for (const std::uint32_t uid : account.teams[0]) {
        ASSERT_NE(account.unit(uid), nullptr);
        EXPECT_EQ(std::ranges::count_if(account.weapons, [uid](const auto& weapon) { return weapon.wornBy(uid); }), 4);
    }
    EXPECT_LT(account.units.size(), account.soulCapacity);
    EXPECT_GT(account.mapStars[3035], 0) << "the last feature opens here";
    EXPECT_EQ(asSent(reloaded(account)), asSent(account));
}

TEST_F(Accounts, ANewcomerHasWhatTheFirstGuidesNeed) {
    account = newAccount(tables);
    equipNewcomer(account, tables, 30017);

    EXPECT_EQ(account.unit(account.teams[0][0])->base.unitId, 30017U);
    EXPECT_EQ(std::ranges::count_if(account.units, &ObjectUnitInfo::inTeam), 4);
    EXPECT_GE(account.units.size(), 6U);
    // The leader's weapon waits in the bag; the shield bearer's, which a later guide strengthens, is worn.
    ASSERT_EQ(account.weapons.size(), 2U);
    EXPECT_EQ(tables.weapon(account.weapons[0].cellId)->job(), kJobStaff);
    EXPECT_EQ(account.weapons[0].equipPos, kNotWorn);
    const ObjectUnitInfo* bearer = account.unit(account.weapons[1].ownerUnitId);
    ASSERT_NE(bearer, nullptr);
    EXPECT_TRUE(bearer->inTeam());
    EXPECT_EQ(bearer->base.job, kJobShield);
    EXPECT_EQ(account.weapons[1].equipPos, kPosArms);

    // A shield leader puts on its own.
    account = newAccount(tables);
    equipNewcomer(account, tables, 10009);
    // Leader and shield bearer are one here, so there is one weapon in place of two, and it waits
    // in the bag.
    ASSERT_EQ(account.weapons.size(), 1U);
    EXPECT_EQ(tables.weapon(account.weapons[0].cellId)->job(), kJobShield);
    EXPECT_EQ(account.weapons[0].equipPos, kNotWorn);
}

TEST_F(Accounts, AFeaturesStateSurvivesRunsThatNeverTouchIt) {
    WellState& well = account.features.get<WellState>();
    well.wishes.add(kNow, 2);
    well.prizes["rare"] = {{RewardKind::Unit, 10009, 1}};

    // reloaded gives an account that was never asked for the well, so this second save proves that
    // unread feature data is carried along.
    nlohmann::json saved = reloaded(account);
    saved["features"]["well"].erase("depth");
    const WellState loaded = saved.get<Account>().features.get<WellState>();
    EXPECT_EQ(loaded.prizes, well.prizes);
    EXPECT_EQ(loaded.depth, 7);
    EXPECT_EQ(loaded.wishes.today(kNow), 2U);
    EXPECT_EQ(loaded.wishes.today(kNow + kDay), 0U);
}

TEST_F(Accounts, StaminaGrowsFromTheMomentItIsSpentUntilItIsFull) {
    account.stamina = kFullStamina;
    EXPECT_FALSE(spendStamina(account, kFullStamina + 1, kNow));
    EXPECT_TRUE(spendStamina(account, 10, kNow));
    // Ten spent and two regained leave 8 missing, and the 60 seconds already run count towards the
    // next point. The call itself credits what has grown, which the next check relies on.
    EXPECT_EQ(secondsToNextStamina(account, kNow + 2 * kSecondsPerStamina + 60), kSecondsPerStamina - 60);
    EXPECT_EQ(account.stamina, kFullStamina - 8);

    grantStamina(account, 50, kNow + kDay);
    // The missing 8 grow back within the day before the 50 are added, so the sum passes the full
    // mark; above it nothing grows.
    EXPECT_EQ(account.stamina, kFullStamina + 50);
    EXPECT_FALSE(regainStamina(account, kNow + 2 * kDay));
}

TEST_F(Accounts, AUnitGrowsWithEachLevelUpToItsCap) {
    // 100 is the value at level 1 and 10 the growth per level: 110 at level 2, and 100 + 4 x 10 =
    // 140 at level 5, the cap given as base.level.
    ObjectUnitInfo unit = makeUnit({.base = {.level = 5, .attr = {{{100, 10}}}}}, 2);
    EXPECT_EQ(unit.base.attr[kHp].value, 110U);
    // The largest 64-bit amount must end at the cap and not overflow.
    addUnitExp(unit, ~0ULL);
    EXPECT_EQ(unitLevel(unit), 5U);
    EXPECT_EQ(unit.base.attr[kHp].value, 140U);
}

TEST_F(Accounts, TeamsAndGearFollowTheRoster) {
    account = veteranAccount(tables);
    // Copies of the uids, as the array itself changes below.
    const auto [first, second, third, fourth] = account.teams[0];
    const std::uint32_t power = combatPower(account);
    // The first member moves and does not swap: slot 1 is left empty and the second member drops
    // out of the team. Removing the third then empties slot 3.
    placeInTeam(account, first, 2);
    removeUnit(account, third);

    EXPECT_THAT(account.teams[0], ElementsAre(0, first, 0, fourth));
    EXPECT_EQ(account.unit(second)->teamSlot, 0U);
    EXPECT_THAT(account.weapons, Not(Contains(testing::Field(&serverWeaponInfo::ownerUnitId, third))));
    EXPECT_LT(combatPower(account), power);
}

TEST_F(Accounts, RewardsLandInTheAccountAndUnknownOnesAreSkipped) {
    const std::uint32_t item = tables.items.at(0).id;
    grantAndPush(context, {{RewardKind::Gold, 500, 1},
                           {RewardKind::Unit, 10009, 2},
                           {RewardKind::Unit, 1, 1},
                           {RewardKind::Item, item, 1},
                           {RewardKind::Item, item, 2}});

    EXPECT_EQ(account.gold, 500U);
    EXPECT_FALSE(pay(account.gold, 501));
    // Two copies of 10009; the unknown unit 1 adds none. The bag holds 1 + 2 = 3 of the item, so
    // taking 4 fails and taking 3 succeeds.
    EXPECT_EQ(account.units.size(), 2U);
    EXPECT_FALSE(takeItem(context, item, 4));
    EXPECT_TRUE(takeItem(context, item, 3));
    const auto is = [](MessageId id) { return Property(&Packet::id, id); };
    // One message for each kind of change, however many rewards of it there were, and none for the
    // refused removal.
    EXPECT_THAT(context.outbox, ElementsAre(is(msg::Money), is(msg::UnitList), is(msg::ItemBag), is(msg::ItemRemoved)));
}

TEST_F(Accounts, ARosterOfExactlyOneChunkEndsWithAnEmptyOne) {
    account.units.resize(100);
    pushUnits(context);

    std::vector<std::pair<int, std::uint32_t>> chunks;
    // Each chunk starts with a byte that is 1 while more follow, then its count. The braces
    // matter: they fix the order of the two reads from left to right.
    for (Packet& chunk : context.outbox) chunks.push_back({chunk.rewind().readU8(), chunk.readU32()});
    EXPECT_THAT(chunks, ElementsAre(std::pair{1, 100U}, std::pair{0, 0U}));
}

}  // namespace
}  // namespace kavo::test
