// The figures by which the practice server describes a player: its own lineup screen and every other player's card
// show the same two, combat power and achievement points.
#include <gtest/gtest.h>

#include "core/data/tables/GameTables.h"
#include "core/data/tables/TableFiles.h"
#include "core/net/MessageIds.h"
#include "server/Account.h"
#include "server/Context.h"
#include "server/Handlers.h"
#include "server/player/Roster.h"
#include "shop/othuserinfo.h"

namespace kavo::test {
namespace {

using namespace server;

class Figures : public testing::Test {
protected:
    Figures() {
        loadTablesFrom(KAVO_PACK_SERVER, tables);
        account = veteranAccount(tables);
        account.name = "Rowan";
    }

    Packet answer(Packet request) {
        Dice dice{1};
        Context context{account, tables, dice, 1'700'000'000};
        Handlers::find(request.id())(context, request.rewind());
        return context.outbox.at(0).rewind();
    }

    GameTables tables;
    Account account;
};

TEST_F(Figures, TheLineupAndThePlayerCardShowCombatPowerAndAchievementPoints) {
    const std::uint32_t points = answer(Packet(msg::AchievementPoints)).readU32();
    ASSERT_GT(points, 0u);
    ASSERT_NE(points, combatPower(account));

    Packet own = answer(Packet(msg::CombatPower));
    EXPECT_EQ(own.readU32(), points);
    EXPECT_EQ(own.readU32(), combatPower(account));

    Packet card = answer(Packet(msg::OtherPlayer).writeString("Rowan"));
    const othuserinfo seen = readOtherPlayer(card);
    EXPECT_EQ(seen.shownValue1, points);
    EXPECT_EQ(seen.shownValue2, combatPower(account));
}

}  // namespace
}  // namespace kavo::test
