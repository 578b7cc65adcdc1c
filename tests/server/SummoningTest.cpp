// The practice server's altars: what a draw costs, and what a newcomer's first draw brings.
#include <gmock/gmock.h>

#include "core/data/tables/GameTables.h"
#include "core/data/tables/Levels.h"
#include "core/data/tables/TableFiles.h"
#include "core/net/MessageIds.h"
#include "server/Account.h"
#include "server/Context.h"
#include "server/Handlers.h"
#include "server/player/Roster.h"
#include "ui/guide/GuideId.h"

namespace kavo::test {
namespace {

using namespace server;

constexpr std::int64_t kNow = 1'700'000'000;
constexpr std::uint8_t kMiddleAltar = 1;
constexpr std::uint8_t kHighAltar = 2;
// The third byte of a reply; another value there means a refusal.
constexpr std::uint8_t kSummoned = 0;

class Summoning : public testing::Test {
protected:
    Summoning() { loadTablesFrom(KAVO_PACK_SERVER, tables); }

    // The replies, each read up to its hero.
    std::vector<Packet> order(MessageId id, std::uint8_t altar, bool paid, std::uint32_t seed = 1) {
        // A new Dice for each call ties the draw to the seed, whatever was drawn before.
        Dice dice{seed};
        Context context{account, tables, dice, kNow};
        Packet request = Packet(id).writeU8(altar).writeU8(paid);
        Handlers::find(id)(context, request.rewind());
        std::vector<Packet> replies;
        for (Packet& reply : context.outbox) {
            // A ten-draw is answered by ten Summon messages; other pushes in the outbox are left
            // out.
            if (reply.id() == msg::Summon) replies.push_back(reply.rewind());
        }
        return replies;
    }

    GameTables tables;
    Account account;
};

TEST_F(Summoning, TenDrawsCostTenTimesThePriceAndLeaveTheFreeDrawForLater) {
    struct Case {
        std::uint8_t altar;
        std::uint32_t price;
    };
    for (const Case each : {Case{kMiddleAltar, 1000}, Case{kHighAltar, 3000}}) {
        // A new account for each altar, so that its free draw is still open.
        account = newAccount(tables);
        account.crystals = 5000;
        const std::vector<Packet> ten = order(msg::SummonTen, each.altar, false);
        ASSERT_EQ(ten.size(), 10u);
        Packet first = ten.front();
        EXPECT_EQ(first.readU8(), each.altar);
        EXPECT_EQ(first.readU8(), 1) << "paid in full";
        EXPECT_EQ(first.readU8(), kSummoned);
        EXPECT_EQ(account.crystals, 5000 - each.price);

        // The paid flag is the same as before, yet this single draw is free: the ten did not use
        // up the free one, and 4000 or 2000 crystals stay as they were.
        Packet single = order(msg::Summon, each.altar, false).at(0);
        EXPECT_EQ(single.readU8(), each.altar);
        EXPECT_EQ(single.readU8(), 0) << "free";
        EXPECT_EQ(single.readU8(), kSummoned);
        EXPECT_EQ(account.crystals, 5000 - each.price);
    }
}

TEST_F(Summoning, TenDrawsWithoutTheCrystalsForAllTenAreRefused) {
    account = newAccount(tables);
    account.crystals = 900;
    Packet refusal = order(msg::SummonTen, kMiddleAltar, false).at(0);
    // Skips the altar and the price byte to reach the result.
    refusal.readU8();
    refusal.readU8();
    EXPECT_NE(refusal.readU8(), kSummoned);
    EXPECT_EQ(account.crystals, 900u);
    // A new account has no units, so zero shows that not even the free draw was made.
    EXPECT_EQ(account.units.size(), 0u);
}

void raiseTo(ObjectUnitInfo& unit, std::uint32_t level) {
    // Adds just the experience that is missing, so the unit must not be past the level already.
    addUnitExp(unit, unitExpAtLevel(level, unit.base.quality) - unit.exp);
}

// The lineup screen puts the guided newcomer in place of the first team member of its job, or else of the leader.
std::uint32_t placeOf(const Account& account, const ObjectUnitInfo& newcomer) {
    // Roster order decides between several members of one job; slots count from one.
    for (const ObjectUnitInfo& unit : account.units) {
        if (unit.inTeam() && unit.uid != newcomer.uid && unit.base.job == newcomer.base.job) return unit.teamSlot;
    }
    return 1;
}

TEST_F(Summoning, TheGuidedFirstHeroMakesTheTeamStrongerWithoutTakingTheLeadersPlaceOrAnyGear) {
    for (const std::uint32_t leader : {10009u, 20014u, 30017u, 40013u}) {
        // The seed also varies the team's level through 3 + seed % 2: level 4 for seeds 1, 3 and
        // 5, level 3 for 2 and 4.
        for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
            account = newAccount(tables);
            // All guides are marked done except the summoning one, which makes the coming draw a
            // guided one.
            account.finishedGuides = ~(1U << kGuideSummon);
            equipNewcomer(account, tables, leader);
            // The first battles have made the team grow.
            for (ObjectUnitInfo& unit : account.units) raiseTo(unit, 3 + seed % 2);
            const std::uint32_t before = teamPower(account, tables, teamMembers(account));

            ASSERT_EQ(order(msg::Summon, kMiddleAltar, false, seed).size(), 1u);
            const ObjectUnitInfo newcomer = account.units.back();
            const std::uint32_t slot = placeOf(account, newcomer);
            // Slots start at one, array places at zero. The displaced uid has to be read before
            // placeInTeam overwrites it.
            const std::uint32_t displaced = account.teams[0][slot - 1];
            EXPECT_NE(slot, 1u) << leader << " " << seed;
            EXPECT_FALSE(std::ranges::any_of(account.weapons, [&](const auto& w) { return w.wornBy(displaced); }));
            placeInTeam(account, newcomer.uid, slot);
            EXPECT_GT(teamPower(account, tables, teamMembers(account)), before) << leader << " " << seed;
        }
    }
}

TEST_F(Summoning, OnceTheGuideIsDoneTheFirstHeroComesAtLevelOne) {
    account = newAccount(tables);
    account.finishedGuides = ~0U;
    equipNewcomer(account, tables, 10009);
    // With the team at level 30, a newcomer still fitted to its strength would stand out from
    // level 1.
    for (ObjectUnitInfo& unit : account.units) raiseTo(unit, 30);
    order(msg::Summon, kMiddleAltar, false);
    EXPECT_EQ(unitLevel(account.units.back()), 1u);
}

}  // namespace
}  // namespace kavo::test
