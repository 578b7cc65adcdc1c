/*
 * Feeds the client replies from the server, including refused, repeated, late, short and oversized
 * ones, and checks the tips, prompts and stored figures that result. A reply to an action starts
 * with a result byte, where 0 means success and the fields follow. The city's windows mostly stay
 * closed, so the tests read the controller's data directly. The last test needs no client and
 * passes records through a packet and back.
 */
#include "dragoncity/DragonFixture.h"
#include "shop/prompts/CLayerBuyTiliDlg.h"
#include "shop/prompts/CLayerReChargeDlg.h"
#include "social/pvp/FightBlock.h"
#include "support/LongRun.h"
#include "ui/circlescene.h"
#include "ui/overlays/BusyCircle.h"

namespace kavo::test {
namespace {

using DragonRepliesTest = DragonFixture;

TEST_F(DragonRepliesTest, EachRefusalEndsTheWaitWithItsTip) {
    openDragonCity(10100);
    const struct {
        MessageId id;
        int result;
        const char* tip;
    } refusals[] = {
        {msg::DragonChallenge, 3, "cannotchallenge"},
        {msg::DragonOpenBox, 5, "opencntlimit"},
        {msg::DragonSummonAttack, 7, "dragon_summon_tip1"},
        {msg::DragonSummonAttack, 8, "buy_dragoncoin_tip"},
        {msg::DragonBomb, 10, "buy_bumb_tip"},
        {msg::DragonBomb, 11, "buy_bumb_tip1"},
        {msg::DragonBomb, 3, "buy_bumb_tip2"},
        {msg::DragonExchange, 13, "msg_exchange_error1"},
        {msg::DragonExchange, 14, "msg_exchange_error2"},
        {msg::DragonBuyCoins, 12, "unit_no_money"},
    };
    for (const auto& [id, result, tip] : refusals) {
        // Started anew for each case, since the refusal before has ended the wait.
        circlescene::showcircle();
        // A result the client does not know must not end the wait; the known one after it does.
        deliver(Packet(id).writeU8(99));
        EXPECT_TRUE(BusyCircle::current()) << tip;
        deliver(Packet(id).writeU8(result));
        EXPECT_FALSE(BusyCircle::current()) << tip;
        EXPECT_TRUE(sees(textKey(tip)));
    }
}

// A refusal that the server repeats brings one purchase prompt of its kind, however many come in a frame.
TEST_F(DragonRepliesTest, ARepeatedRefusalOffersOnePurchase) {
    openDragonCity(10100);
    const struct {
        MessageId id;
        int result;
        Query offered;
    } refusals[] = {
        {msg::DragonChallenge, 4, ofClass<CLayerBuyTiliDlg>()},
        {msg::DragonOpenBox, 6, ofClass<CLayerReChargeDlg>()},
    };
    const int replies = isLongRun() ? 20'000 : 2'000;
    for (const auto& [id, result, offered] : refusals) {
        // All replies are queued before the single step, so the client handles them in one frame.
        // A prompt that checked for its twin a frame later would pile up.
        for (int reply = 0; reply < replies; ++reply) server().push(Packet(id).writeU8(result));
        step();
        EXPECT_TRUE(sees(offered)) << result;
        EXPECT_EQ(count(offered), 1u) << result;
    }
    // One tap must be enough to be rid of this prompt, and it must leave the one of the other kind
    // open.
    tap(button("etc/knight_talent_cancel.png").in<CLayerReChargeDlg>());
    EXPECT_FALSE(sees<CLayerReChargeDlg>());
    EXPECT_TRUE(sees<CLayerBuyTiliDlg>());
}

TEST_F(DragonRepliesTest, RepliesAreStoredWhileTheirWindowsAreClosed) {
    openDragonCity(10100);
    const MyDragonInfo& me = dragon().myInfo();
    deliver(Packet(msg::DragonShield).writeU8(0).writeU8(1));
    // The 2 after the 1 must leave shieldOn at 1.
    deliver(Packet(msg::DragonShield).writeU8(0).writeU8(2));
    EXPECT_EQ(me.shieldOn, 1);
    deliver(Packet(msg::DragonBomb).writeU8(0).writeString("Aldo").writeU32(1).writeU32(2).writeU32(7));
    EXPECT_EQ(me.bombs, 7u);
    deliver(Packet(msg::DragonExchange).writeU8(0).writeU32(450).writeU32(9));
    EXPECT_EQ(me.score, 450u);

    deliver(Packet(msg::DragonBuySecondItems).writeU8(0).writeU32(4).writeU32(15));
    EXPECT_EQ(me.secondItems, 4u);
    // A summon costs 10 coins, which the client takes off itself: 15 become 5, and then 0, as the
    // unsigned count must not wrap below zero.
    for (const std::uint32_t coinsLeft : {5, 0}) {
        deliver(Packet(msg::DragonSummonAttack).writeU8(0));
        EXPECT_EQ(me.dragonCoins, coinsLeft);
    }
}

TEST_F(DragonRepliesTest, AnItemOfWhichNoneWasOrderedBringsNoTip) {
    openDragonCity(10100);
    // The reply for the bombs is held back, so the one for the other item, of which none was
    // ordered, arrives alone. It ends the wait but must not announce a purchase.
    server().ignoreNext(msg::DragonBuyBombs);
    server().forceReply(Packet(msg::DragonBuySecondItems).writeU8(0).writeU32(1).writeU32(30));
    dragon().buyItems({.bombs = 2});
    step();
    EXPECT_FALSE(BusyCircle::current());
    EXPECT_FALSE(sees(textKey("buy_tip")));

    // The bombs were ordered, so their late reply brings the tip.
    deliver(Packet(msg::DragonBuyBombs).writeU8(0).writeU32(5).writeU32(20));
    EXPECT_TRUE(sees(textKey("buy_tip")));
}

TEST_F(DragonRepliesTest, ShortAndOversizedRepliesDoNoHarm) {
    openDragonCity(10100);
    const auto enemies = [](std::uint32_t kind) {
        // Claims 0xFFFFFFFF enemies but holds one. The reader must keep the whole entry and stop,
        // without reserving room for the claimed number.
        return Packet(msg::DragonEnemies).writeU32(kind).writeU32(~0U).writeString("Aldo").writeU32(3);
    };
    deliver(enemies(0));
    ASSERT_EQ(dragon().data().m_vecEnemy.size(), 1u);
    EXPECT_EQ(dragon().data().m_vecEnemy[0].headIcon, 3u);
    deliver(enemies(1));
    EXPECT_TRUE(dragon().data().m_vecEnemy.empty());

    Packet state(msg::DragonState);
    // The message ends after seven words, so the fields behind them read as zero. The ring becomes
    // 0xFFFFFFFF, for which the gift must be empty and not looked up out of range.
    for (int word = 0; word < 7; ++word) state.writeU32(~0U);
    deliver(state);
    EXPECT_EQ(dragon().myInfo().dragonCoins, 0u);
    EXPECT_EQ(winGiftOfRing(dragon().myInfo().ring).gold, 0u);
    deliver(Packet(msg::DragonBombLog).writeU32(~0U).writeString("Aldo"));
    EXPECT_EQ(dragon().myInfo().bombLogs.size(), 1u);

    Packet fight = Packet(msg::DragonChallenge).writeU8(0);
    // The fight breaks off after the byte 200, and such a reply must leave no arena data behind.
    for (int word = 0; word < 18; ++word) fight.writeU32(1);
    deliver(fight.writeU8(200));
    EXPECT_TRUE(g_ArenaData.empty());
}

TEST_F(DragonRepliesTest, TheDragonStateLandsFieldByField) {
    openDragonCity(10100);
    Packet state(msg::DragonState);
    // The fields are written in the order of the message, with values that mostly differ, so that
    // two swapped fields show up below.
    state.writeU32(kWest).writeU32(3).writeU32(77).writeU32(kNorth).writeU32(2).writeU32(1).writeU32(45);
    state.writeU32(12).writeU32(340).writeU32(5).writeU32(6).writeU8(1).writeU32(300);
    deliver(state);

    const MyDragonInfo& me = dragon().myInfo();
    EXPECT_EQ(dragon().data().GetBurnFace(), kWest);
    // The plus turns the enumerator into an integer, so that the tuples compare plain numbers.
    EXPECT_EQ(std::tuple(me.ring, me.subPosition, me.area, me.slot, me.leader), std::tuple(3u, 77u, +kNorth, 2u, 1u));
    EXPECT_EQ(dragon().data().m_nCountdown, 45u);
    EXPECT_EQ(std::tuple(me.dragonCoins, me.score, me.bombs, me.secondItems), std::tuple(12u, 340u, 5u, 6u));
    EXPECT_EQ(me.shieldOn, 1);
    EXPECT_EQ(me.lowProtect, 44) << "the low byte of 300";
    EXPECT_EQ(barFigure(CDragonMainUI::kDragonCoins), "12");
}

template <class Record>
Record writtenAndRead(const Record& record) {
    Packet packet(msg::DragonState);
    record.write(packet);
    Record copy;
    // Reading starts behind the message id that the packet begins with; DragonState merely serves
    // as some id.
    copy.read(packet.rewind().skip(sizeof(MessageId)));
    // A record that reads too little leaves the packet short of its end, and one that reads too
    // much marks it as short.
    EXPECT_TRUE(packet.atEnd() && !packet.wasShort());
    return copy;
}

TEST(DragonRecordsTest, EachReadsWhatItWrites) {
    CDragonController summoner;
    summoner.face = kWest;
    EXPECT_EQ(writtenAndRead(summoner).face, kWest);
    CDragonLastBonus holder;
    // More than 65535, so a bonus cut to 16 bits would be noticed.
    holder.bonus = 70000;
    EXPECT_EQ(writtenAndRead(holder).bonus, 70000u);
    CDragonSummonRank ranking;
    ranking.m_vecList = {{"Aldo", 9}, {"Brina", 4}};
    // The second entry is checked, as it comes out right only if the first was read at its full
    // length.
    EXPECT_EQ(writtenAndRead(ranking).m_vecList.at(1).value, 4u);
    CDragonBombLog bombs;
    bombs.m_vecList = {{"Aldo", "Brina"}};
    EXPECT_EQ(writtenAndRead(bombs).m_vecList.at(0).text2, "Brina");
    CDragonChallengeLog fights;
    fights.m_vecList = {{"Aldo", "Brina", 1, "noon"}};
    EXPECT_EQ(writtenAndRead(fights).m_vecList.at(0).text3, "noon");
}

}  // namespace
}  // namespace kavo::test
