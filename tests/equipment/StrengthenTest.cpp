/*
 * Drives the dialog that strengthens an owned item and compares what it shows with the client's
 * data and with the requests sent to a test server. open() puts the dialog on a layer that counts
 * refreshes. Gold and levels live twice, in the server's account and on the client, so a test that
 * sets them up has to bring both sides into line. The cost and cap rules are tested without a
 * screen.
 */
#include "OwnedItemTest.h"
#include "core/data/tables/Levels.h"
#include "core/net/Requests.h"
#include "equipment/StrengthenRules.h"
#include "equipment/dialogs/CWeaponUpdateOperate.h"
#include "shop/prompts/CLayerGoLianjin.h"
#include "ui/guide/CLeadMgr.h"
#include "widgets/MenuItem.h"

namespace kavo::test {
namespace {

enum Tag { kBack = 2, kOnce = 3, kAuto = 4, kCost = 30, kLevel = 43, kCapNotice = 175, kCap = 176, kStop = 440 };

struct CountingOpener : ILayer {
    void refreshlayer() override { ++refreshes; }
    int refreshes = 0;
};

class StrengthenTest : public OwnedItemTest {
protected:
    static Query own(const Query& query) { return query.in<CWeaponUpdateOperate>(); }
    static unsigned level() { return item(kRunedBoots).strengthenLevel; }
    // Builds a success reply field by field: item, result 0, the new level in one byte,
    // attributes, then a 32-bit number.
    static Packet success(std::uint32_t itemId, int newLevel) {
        return Packet(msg::StrengthenWeapon).writeU32(itemId).writeU8(0).writeU8(newLevel)
               << Attributes{0, 70, 90} << std::uint32_t{4'000'000};
    }

    void open() {
        m_opener = show(makeRef<CountingOpener>(), kOverTheLobby);
        m_opener->addChild(CWeaponUpdateOperate::create(item(kRunedBoots)));
    }
    // The edit changes the server's account, so Money is requested and awaited; a tap made sooner
    // would meet the client's old gold.
    void setGold(std::uint32_t gold) {
        editAccount([gold](server::Account& account) { account.gold = gold; });
        sendRequest(msg::Money);
        waitUntil([gold] { return g_pMyInfo->gold == gold; });
    }
    void expectNoMoreRequests() {
        const std::size_t requests = sent(msg::StrengthenWeapon).size();
        stepSeconds(4);
        EXPECT_EQ(sent(msg::StrengthenWeapon).size(), requests);
    }

    CountingOpener* m_opener = nullptr;
};

TEST(StrengthenRulesTest, CostAndCap) {
    EXPECT_EQ(strengthenCost(100, 0), 100u);
    EXPECT_EQ(strengthenCost(100, 5), 750u);
    EXPECT_EQ(strengthenCost(100, 10), 2000u);
    // The cost must stay at the largest 32-bit value here instead of wrapping to a small one.
    EXPECT_EQ(strengthenCost(~0u, 98), ~0u);
    EXPECT_EQ(strengthenCap(10), 17u);
    EXPECT_EQ(strengthenCap(70), 99u);
    // Reaching the cap already counts as above it: 17 is the cap at level 10.
    EXPECT_TRUE(isAboveStrengthenCap(17, 10));
    EXPECT_FALSE(isAboveStrengthenCap(33, 20));
}

TEST_F(StrengthenTest, OneStepCostsTheShownGold) {
    const std::uint32_t gold = g_pMyInfo->gold;
    open();
    const std::string cost = textOf(own(tag(kCost)));
    screenshot("strengthen");
    tap(own(button(kOnce)));
    EXPECT_EQ(std::to_string(gold - g_pMyInfo->gold), cost);
    // One step may gain several levels, so exactly 2 is not demanded.
    EXPECT_GT(level(), 1u);
    EXPECT_EQ(textOf(own(tag(kLevel))), std::to_string(level()));
    EXPECT_NE(textOf(own(tag(kCost))), cost);
    EXPECT_EQ(m_opener->refreshes, 1);
    step(8);
    screenshot("strengthen_hammer");
    step(20);
    screenshot("strengthen_success");
    expectNoMoreRequests();
    screenshot("strengthen_after");
    tap(own(button(kBack)));
    EXPECT_FALSE(sees<CWeaponUpdateOperate>());
}

TEST_F(StrengthenTest, TheCelebrationGrowsWithTheLevelsGained) {
    open();
    for (const auto& [gain, sound] :
         {std::pair{1, "music/chenggong.mp3"}, {4, "music/dachenggong.mp3"}, {5, "music/chaochenggong.mp3"}}) {
        // Sounds are forgotten first, or an earlier pass could satisfy the check. level() is read
        // afresh each time, so from a start of 1 the replies carry 2, 6 and 11.
        forgetSounds();
        push(success(kRunedBoots, level() + gain));
        EXPECT_TRUE(sees(textKey(gain == 1 ? "update_weapon" : "update_weapon_critical", gain)));
        stepSeconds(2);
        EXPECT_TRUE(heard(sound)) << sound;
    }
}

TEST_F(StrengthenTest, AutoRunsUntilStoppedAndThenToTheCap) {
    // Index 9 holds the points for level 10, and the client's level is set by hand to match. That
    // level gives the cap of 17.
    editAccount([](server::Account& account) { account.exp = g_LevelExp[9]; });
    g_pMyInfo->level = 10;
    open();
    EXPECT_EQ(textOf(own(tag(kCap))), "17");
    tap(own(button(kAuto)));
    waitUntil([&] { return sent(msg::StrengthenWeapon).size() == 2; });
    tap(own(button(kStop)));
    expectNoMoreRequests();

    tap(own(button(kAuto)));
    waitFor(textKey("dlg_max_level"), 3 * kPatience);
    EXPECT_EQ(level(), 17u);
    EXPECT_TRUE(sees(own(tag(kCapNotice))));
    EXPECT_FALSE(find<MenuItem>(own(button(kOnce)))->isEnabled());
    EXPECT_FALSE(find<MenuItem>(own(button(kAuto)))->isEnabled());
    expectNoMoreRequests();
    screenshot("strengthen_capped");
}

TEST_F(StrengthenTest, AutoWorksAgainOnceThereIsGold) {
    open();
    // First without the gold for a single step, then with the gold for just one.
    for (const std::uint32_t gold : {0u, 200u}) {
        setGold(gold);
        tap(own(button(kAuto)));
        // The prompt is removed so that the next pass has to wait for a new one.
        waitFor<CLayerGoLianjin>().removeFromParent();
        EXPECT_EQ(level() > 1, gold != 0);
        // Running out after a paid step leaves the stop button in view; failing at the first step
        // does not show it.
        EXPECT_EQ(bool(sees(own(button(kStop)))), gold != 0);
        expectNoMoreRequests();
    }
    const unsigned reached = level();
    setGold(100'000);
    tap(own(button(kAuto)));
    EXPECT_GT(level(), reached);
}

TEST_F(StrengthenTest, ForeignShortAndRefusingRepliesChangeNothing) {
    open();
    push(success(kPlainSword, 40));
    const std::uint32_t gold = g_pMyInfo->gold;
    // This reply breaks off after level 50, before the attributes and the last number. If the
    // level were applied before the rest is read, the label would show 50.
    push(Packet(msg::StrengthenWeapon).writeU32(kRunedBoots).writeU8(0).writeU8(50));
    push(Packet(msg::StrengthenWeapon).writeU32(kRunedBoots).writeU8(3));
    EXPECT_TRUE(sees(textKey("dlg_no_equip")));
    EXPECT_EQ(textOf(own(tag(kLevel))), "1");
    EXPECT_EQ(level(), 1u);
    EXPECT_EQ(g_pMyInfo->gold, gold);
}

TEST_F(StrengthenTest, TheHighestLevelEndsStrengthening) {
    editAccount([](server::Account& account) {
        account.exp = g_LevelExp[69];
        // Level 98 on both sides leaves one level to gain, and at player level 70 the cap of 99
        // does not stop it sooner.
        account.weapon(kRunedBoots)->strengthenLevel = 98;
    });
    g_pMyInfo->level = 70;
    item(kRunedBoots).strengthenLevel = 98;
    open();
    // A loop that reaches the top hides the stop button and leaves the auto button hidden.
    tap(own(button(kAuto)));
    waitFor(textKey("dlg_max_level"), 3 * kPatience);
    EXPECT_EQ(level(), 99u);
    EXPECT_FALSE(sees(own(button(kStop))));
    EXPECT_FALSE(sees(own(button(kAuto))));
    EXPECT_FALSE(sees(own(tag(kCapNotice))));
    // Counted before the tap, because expectNoMoreRequests() starts its own count afterwards and
    // would miss a request sent by the tap itself.
    const std::size_t requests = sent(msg::StrengthenWeapon).size();
    tap(own(button(kOnce)));
    expectNoMoreRequests();
    EXPECT_EQ(sent(msg::StrengthenWeapon).size(), requests);
}

TEST_F(StrengthenTest, TheGuideIsDoneWithTheFirstSuccess) {
    guides().setCurrentId(kGuideWeaponStrengthen);
    guides().create(kGuideWeaponStrengthen, 7, 5);
    open();
    waitFor(textKey("tutorial_updateweapon5"));
    tap(own(button(kOnce)));
    waitFor(textKey("tutorial_updateweapon6"));
    EXPECT_EQ(sent(msg::SaveGuides).size(), 1u);
}

}  // namespace
}  // namespace kavo::test
