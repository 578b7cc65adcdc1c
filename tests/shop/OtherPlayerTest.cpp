/*
 * Checks how another player's data is read from the server's reply and how the final values of the
 * units are worked out. Two tests fill an othuserinfo by hand, put their own lineups or stones
 * into g_tables and call setUnitFinalpram(). The third logs in, sends a request and lets a Reader
 * parse the answer, then pushes one that breaks off.
 */
#include "core/data/tables/GameTables.h"
#include "core/net/CNetMsgHandler.h"
#include "equipment/stones/StoneInfo.h"
#include "shop/othuserinfo.h"
#include "support/SceneTest.h"
#include "ui/DlgBase.h"

namespace kavo::test {
namespace {

using OtherPlayerTest = SceneTest;

ObjectUnitInfo hero(std::uint32_t id, std::uint32_t slot, std::uint32_t hp) {
    ObjectUnitInfo unit{.uid = id, .base = {.unitId = id}, .teamSlot = slot};
    unit.base.attr[kHp].value = hp;
    return unit;
}

// Receives packets as a dialog does and keeps what the last OtherPlayer reply gave, along with the
// number of bytes left unread.
struct Reader : DlgBase {
    void PaserMsg(Packet& packet, std::uint8_t, std::uint8_t) override {
        // Other messages come in as well and must not overwrite the player already read.
        if (packet.id() != msg::OtherPlayer) return;
        player = readOtherPlayer(packet);
        unread = packet.remaining();
    }

    othuserinfo player;
    std::size_t unread = 0;
};

}  // namespace

TEST_F(OtherPlayerTest, PercentagesScaleOnlyTheOwnValuesOfACompleteLineup) {
    // Two lineups count, both of units 1 and 2, and their 10 and 5 percent add up. Unit 3 has slot
    // 0 and unit 4 is asleep, so the lineups naming them are incomplete, and the empty one gives
    // nothing.
    g_tables.lineups = {{{1, 2}, {10}}, {{1, 2}, {5}}, {{1, 3}, {50}}, {{1, 4}, {50}}, {{}, {50}}};
    othuserinfo player{.teamAdd = {7, 0, 0, 0, 0, 0, 2}};
    player.units = {hero(1, 1, 1000), hero(2, 4, 999), hero(3, 0, 1000), hero(4, ObjectUnitInfo::kAsleep, 1000)};
    player.equips = {{.ownerUnitId = 1, .equipPos = kPosShoes, .attr = {100}}, {.ownerUnitId = 9, .attr = {100}}};
    player.setUnitFinalpram();

    // Percentages are summed before rounding down: 999 plus 15 percent is 1148.85, hence 1148,
    // where rounding 10 and 5 percent apart would give 1147. The 100 of the shoes and the 7 for
    // the team come on top unscaled.
    const std::uint32_t expected[] = {1150 + 100 + 7, 1148 + 7, 1007, 1007};
    for (std::size_t i = 0; i < player.units.size(); ++i) EXPECT_EQ(player.units[i].base.attr[kHp].value, expected[i]);
    EXPECT_EQ(player.units[2].base.critical, 2u);
    EXPECT_EQ(player.GetWeaponCellByUnitPos(1, kPosShoes), &player.equips[0]);
    EXPECT_EQ(player.GetWeaponCellByUnitPos(1, kPosArms), nullptr);
}

TEST_F(OtherPlayerTest, StonesAddByKindAndLevelAndImpossibleOnesAreSkipped) {
    for (std::uint32_t kind = 1; kind <= kStoneChip; ++kind) {
        g_tables.stones.push_back({.kind = kind, .valuePerLevel = kind});
    }
    othuserinfo player;
    player.units = {hero(1, 0, 0)};
    player.stones = {{6, 0, 239}, {8, 0, 92160}, {8, 0, 0},  {9, 0, 92160}, {10, 0, 0},
                     {12, 0, 0},  {5, 0, 0},     {13, 0, 0}, {200, 0, 0},   {6, 4, 0}};
    player.setUnitFinalpram();

    // Kind 6 with 239 has level 2, and kind 9 with 92160 has level 12, while 0 is level 1. Kind 8
    // with 92160 adds nothing, nor do kinds 5, 13 and 200 or the last stone.
    EXPECT_EQ(player.units[0].base.values(), (Attributes{2 * 6, 0, 8, 10, 12 * 9, 0}));
    EXPECT_EQ(player.units[0].base.critical, 12u);
}

TEST_F(OtherPlayerTest, TheServersReplyIsReadWholeAndAShortOneYieldsNothing) {
    logIn();
    Reader reader;
    g_pNetMsgHandler->SendMsg(otherPlayerRequest("Mira"));
    waitUntil([&] { return reader.player.name == "Mira"; });
    EXPECT_EQ(reader.unread, 4u);
    // Stops the test here if the team is short, because units[3] is read next.
    ASSERT_EQ(reader.player.units.size(), kTeamSize);
    const serverWeaponInfo* arms = reader.player.GetWeaponCellByUnitPos(reader.player.units[3].uid, kPosArms);
    ASSERT_TRUE(arms && arms->cell);
    EXPECT_NE(g_tables.stage(reader.player.lastMapId), nullptr);

    // The last byte announces 255 entries that never follow. The name before it is kept, but no
    // stones or units may come out.
    push(Packet(msg::OtherPlayer).writeString("Cut") << std::array<std::uint8_t, 39>{} << std::uint8_t{255});
    EXPECT_EQ(reader.player.name, "Cut");
    EXPECT_TRUE(reader.player.stones.empty() && reader.player.units.empty());
}

}  // namespace kavo::test
