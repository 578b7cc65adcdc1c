/*
 * Checks the window of reward boxes that follows a won battle. One test plays a whole battle to
 * reach it; the others create the window directly and force the server's replies or edit its
 * records, so that a reward or refusal is known beforehand. Opening a box is a round trip to the
 * server, and the close button depends on it: it is ignored before the first box, yet must work
 * once a box was refused.
 */
#include <algorithm>

#include "core/net/Requests.h"
#include "dragoncity/DragonFixture.h"
#include "dragoncity/boxes/CDragonBattlePrice.h"
#include "shop/prompts/PurchasePrompt.h"
#include "social/pvp/CLayerArena.h"

namespace kavo::test {
namespace {

using enum CDragonBattlePrice::Tag;

class DragonBoxesTest : public DragonFixture {
protected:
    static Query part(int wanted) { return tag(wanted).in<CDragonBattlePrice>(); }
    static Query box(int index) { return button(kFirstBox + index).in<CDragonBattlePrice>(); }
    static Query closeButton() { return button(kCloseButton).in<CDragonBattlePrice>(); }

    std::size_t rewardsShown() {
        constexpr int kDisplayZ = 20;
        const auto& children = waitFor<CDragonBattlePrice>().getChildren();
        // Rewards are recognised by their z-order alone, so any other direct child at 20 would be
        // counted as well.
        return std::ranges::count(children, kDisplayZ, &Node::getZOrder);
    }

    void openWindow() {
        openDragonCity(10100);
        dragon().createBattleWinDlg();
    }

    void openBoxWith(int index, const dragon::DgbaoxiangReward& reward) {
        // The reply has to be in place before the tap that sends the request.
        server().forceReply(Packet(msg::DragonOpenBox).writeU8(0).writeU8(1) << reward);
        tap(box(index));
        stepSeconds(2);
    }
};

TEST_F(DragonBoxesTest, TheWinnerOpensTwoBoxesAndSeesTheOthers) {
    openDragonCity(10100);
    // The list must arrive first, because ChallengeEnemy picks its rival from it by cell.
    g_pNetMsgHandler->SendMsg(enemyListRequest(analyzeTag(10200)));
    step();
    dragon().ChallengeEnemy(1, false);
    step(2);
    dragon().StartBattle();
    // The fight is played out in full before the boxes appear, hence the limit of 180 seconds,
    // counted in frames.
    waitFor<CDragonBattlePrice>(180 * kFramesPerSecond);
    EXPECT_EQ(textOf(part(kWonGold)), "2200");
    EXPECT_EQ(textOf(part(kWonPoints)), "44");
    // Closing before any box is opened does nothing; the taps below need the window still there.
    tap(closeButton());
    screenshot("dragon_boxes_closed");

    tap(box(2));
    // This tap comes while the first box still waits for its reply, so it sends nothing. The same
    // box opens normally further down.
    tap(box(0));
    EXPECT_EQ(sent(msg::DragonOpenBox).size(), 1u);
    waitFor(part(kTipOneOpened));
    EXPECT_EQ(rewardsShown(), 1u);

    tap(box(0));
    waitFor(part(kTipTwoOpened));
    EXPECT_FALSE(sees(box(1)));
    stepSeconds(3);
    // Two opened boxes and the two left over make four rewards.
    EXPECT_EQ(rewardsShown(), 4u);
    EXPECT_EQ(serverCity().boxesLeft, 0u);
    EXPECT_EQ(dragon().myInfo().score, serverCity().score);
    EXPECT_EQ(barFigure(CDragonMainUI::kCrystals), std::to_string(account().crystals));
    screenshot("dragon_boxes_open");

    tap(closeButton());
    EXPECT_FALSE(sees<CDragonBattlePrice>());
    EXPECT_FALSE(sees<CLayerArena>());
}

TEST_F(DragonBoxesTest, ABoxShowsTheFirstKindThatItHolds) {
    openWindow();
    // Gold is looked at before crystals, so only the 120 gold are shown.
    openBoxWith(0, {.gold = 120, .crystals = 50});
    EXPECT_TRUE(sees(textKey("dragon_jinbi", 120)));
    openBoxWith(1, {.unitId = 10009, .unitCount = 3});
    EXPECT_TRUE(sees(textKey("zhanhun", 3)));
    EXPECT_EQ(rewardsShown(), 2u) << "the table has no rows for the other boxes";
    screenshot("dragon_boxes_hero");

    tap(closeButton());
    dragon().createBattleWinDlg();
    // A unit without a count shows nothing, and neither does this weapon.
    openBoxWith(0, {.unitId = 10009});
    openBoxWith(1, {.weaponId = 7});
    EXPECT_EQ(rewardsShown(), 0u);
}

TEST_F(DragonBoxesTest, ARefusedFirstBoxDoesNotTrapThePlayer) {
    openWindow();
    // No battle was won here, so the server has no box to give and refuses.
    tap(box(0));
    EXPECT_TRUE(sees(textKey("opencntlimit")));
    tap(closeButton());
    ASSERT_FALSE(sees<CDragonBattlePrice>());

    dragon().createBattleWinDlg();
    // With one box left the next opening costs crystals, and an empty purse brings the purchase
    // prompt instead of a reward. Dismissing it must leave the close button working.
    editCity([](server::DragonCity& city) { city.boxesLeft = 1; });
    editAccount([](server::Account& account) { account.crystals = 0; });
    tap(box(0));
    waitFor<PurchasePrompt>().removeFromParent();
    tap(closeButton());
    EXPECT_FALSE(sees<CDragonBattlePrice>());
}

}  // namespace
}  // namespace kavo::test
