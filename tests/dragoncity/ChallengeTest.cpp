/*
 * Checks a challenge from the choice of an enemy to the winner's new place on the map.
 * ChallengeEnemy first applies its own refusals, then looks the rival up with an OtherPlayer
 * request, and sends DragonChallenge only when that reply comes. The tests interrupt this chain at
 * different points and count the requests sent. An enemy list has to be loaded first, since cells
 * refer to the latest one. The last test repeats the path with real taps, through fight and boxes.
 */
#include <gmock/gmock.h>

#include "core/net/Requests.h"
#include "dragoncity/DragonFixture.h"
#include "dragoncity/boxes/CDragonBattlePrice.h"
#include "dragoncity/city/EnemyPage.h"
#include "server/player/Stamina.h"
#include "shop/prompts/CLayerBuyTiliDlg.h"
#include "social/pvp/CLayerArena.h"
#include "social/pvp/FightBlock.h"
#include "ui/overlays/BusyCircle.h"

namespace kavo::test {
namespace {

using testing::IsEmpty;

class DragonChallengeTest : public DragonFixture {
protected:
    void listEnemiesOf(int cityTag) {
        g_pNetMsgHandler->SendMsg(enemyListRequest(analyzeTag(cityTag)));
        step();
    }

    // Two steps cover two round trips: the look-up of the rival and then the challenge itself.
    void challenge(int cell) {
        dragon().ChallengeEnemy(cell, false);
        step(2);
    }
};

TEST_F(DragonChallengeTest, OnlyReachableEnemiesOutsideTheFireAreChallenged) {
    openDragonCity(10301);
    listEnemiesOf(10200);
    // The player's city does not border on 10200, so distance is the reason for this refusal; the
    // next one comes from the fire.
    challenge(1);
    EXPECT_TRUE(sees(textKey("cannotchallenge")));

    listEnemiesOf(120400);
    dragon().data().SetBurnFace(kSouth);
    challenge(1);
    EXPECT_TRUE(sees(textKey("cannotchallenge_2")));

    listEnemiesOf(10302);
    // Cells count from 1 here and four are shown, so 0 and 5 both fall outside and must send
    // nothing.
    challenge(0);
    challenge(5);
    dragon().ChallengeEnemy(1, true);
    EXPECT_THAT(sent(msg::OtherPlayer), IsEmpty());
    // The first call starts a look-up. The second arrives before its reply and withdraws the
    // challenge, so the reply leads to nothing.
    dragon().ChallengeEnemy(1, false);
    dragon().ChallengeEnemy(1, true);
    step(2);
    EXPECT_THAT(sent(msg::DragonChallenge), IsEmpty()) << "a tap while the enemies are hidden stops the challenge";

    challenge(1);
    ASSERT_EQ(sent(msg::DragonChallenge).size(), 1u);
    // A copy is read, front to back: the five numbers have to be taken before the name. Cell 1 is
    // entry 0 of the list.
    Packet request = sent(msg::DragonChallenge)[0];
    EXPECT_THAT(request.readList<std::uint32_t>(5), testing::ElementsAre(3, 0, kEast, 2, 1));
    EXPECT_EQ(request.readString(), dragon().data().m_vecEnemy[0].name);
    EXPECT_EQ(dragon().data().winGift().points, 72u);
    EXPECT_EQ(dragon().data().winGift().gold, 3600u);
}

TEST_F(DragonChallengeTest, ALookAtAPlayerNeverCompletesAnUnansweredChallenge) {
    openDragonCity(10100);
    listEnemiesOf(10200);
    // The look-up stays unanswered, so the challenge is left pending.
    server().ignoreNext(msg::OtherPlayer);
    challenge(1);

    g_pNetMsgHandler->SendMsg(otherPlayerRequest("Somebody else"));
    step(2);
    // Even a reply about the very enemy who was challenged must not complete it, because this
    // look-up was asked for another purpose.
    dragon().lookAtPlayer(dragon().data().m_vecEnemy[0].name);
    step(2);
    EXPECT_THAT(sent(msg::DragonChallenge), IsEmpty());
}

TEST_F(DragonChallengeTest, ATiredPlayerIsOfferedStamina) {
    openDragonCity(10100);
    // Spending all the stamina there is leaves 0. The offer must come without a busy circle left
    // over.
    editAccount([](server::Account& account) { server::spendStamina(account, account.stamina, kStartTime); });
    listEnemiesOf(10200);
    challenge(1);
    EXPECT_TRUE(sees<CLayerBuyTiliDlg>());
    EXPECT_FALSE(BusyCircle::current());
}

TEST_F(DragonChallengeTest, TheWinnerMovesOnAndThePlaybackGoesWithTheDragonCity) {
    openDragonCity(10100);
    listEnemiesOf(10200);
    challenge(1);
    // Starting the battle by hand skips the fade that would otherwise come before the playback.
    dragon().StartBattle();
    EXPECT_TRUE(sees<CLayerArena>());
    EXPECT_FALSE(BusyCircle::current());
    step();
    ASSERT_TRUE(g_bWin);
    // The move and the points count as soon as the result is known, while the fight is still being
    // shown.
    EXPECT_EQ(createTag(dragon().myInfo()), 10200);
    EXPECT_EQ(dragon().myInfo().score, dragon().data().winGift().points);

    // The playback belongs to the dragon city and must not outlive it in the shop.
    state().ChangeLayer(LAYER_SHOP);
    EXPECT_FALSE(sees<CLayerArena>());
}

TEST_F(DragonChallengeTest, AWonFightEndsWithTheBoxesAndThePlayerInTheRivalsCity) {
    using enum CDragonBattlePrice::Tag;
    const auto inBoxes = [](int wanted) { return button(wanted).in<CDragonBattlePrice>(); };
    openDragonCity(10100);
    openCity(10200);
    // Unlike ChallengeEnemy, the page's tags count cells from 0.
    tap(tag(EnemyPage::tagOf(0, EnemyPage::kChallengeButton)).in<EnemyPage>());
    waitFor<CLayerArena>();
    stepSeconds(3);
    screenshot("dragon_fight");

    waitFor<CDragonBattlePrice>(180 * kFramesPerSecond);
    tap(inBoxes(kFirstBox));
    // Waiting for the tip matters, since a box tapped before the reply to the last one is ignored.
    waitFor(tag(kTipOneOpened).in<CDragonBattlePrice>());
    tap(inBoxes(kFirstBox + 1));
    waitFor(tag(kTipTwoOpened).in<CDragonBattlePrice>());
    stepSeconds(3);
    tap(inBoxes(kCloseButton));
    EXPECT_FALSE(sees<CLayerArena>());

    EXPECT_EQ(createTag(dragon().myInfo()), 10200);
    // The marker of the player's place stands in the same column as the button of the city just
    // won.
    EXPECT_EQ(centerOf(picture("dragon/bigmap/contest_here.png")).x, centerOf(cityButton(10200)).x);
    EXPECT_TRUE(sees(picture("dragon/bigmap/down.png")));
    screenshot("dragon_map_after_win");
}

}  // namespace
}  // namespace kavo::test
