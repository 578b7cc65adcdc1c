/*
 * Plays the talent screen against the test server: points are added tap by tap, refused, and
 * bought back for gold. The fixture's account starts with 12 points spent, and the expected free
 * points are counted from there. Results are read from the labels, g_pMyInfo and the server's
 * account. A last test follows the guide that leads a new player to the screen.
 */
#include <gmock/gmock.h>

#include "core/data/tables/Levels.h"
#include "core/net/Requests.h"
#include "equipment/talents/CLayerTalent.h"
#include "equipment/talents/CLayerTalentDlg.h"
#include "main/lobby/CLayerLobby2.h"
#include "shop/prompts/CLayerGoLianjin.h"
#include "support/GuideSteps.h"
#include "support/MainTest.h"

namespace kavo::test {
namespace {

enum Tag {
    kReset = 80004,
    kPoints = 80008,
    kAddLife = 80010,
    kAddRecovery,
    kAddAttack,
    kLifeValue = 80030,
    kPrice = 90001,
    kOk,
};

class TalentsTest : public MainTest {
protected:
    void prepare(server::Account& account) override { account.talentLevels = {2, 10}; }

    void open() { tap(button(CLayerLobby2::kTalents).in<CLayerLobby2>()); }
    int points() { return std::stoi(textOf(tag(kPoints))); }
    // Every second level gives one point, with halves dropped: level 25 gives 12.
    static int allPoints() { return g_pMyInfo->level / 2; }
};

TEST_F(TalentsTest, PointsAreSpentOneEffectAtATime) {
    open();
    // Recovery already stands at 10, and no button offers an eleventh.
    EXPECT_FALSE(sees(button(kAddRecovery)));
    tap(button(kAddLife));
    EXPECT_THAT(shownMovements(*find<CLayerTalent>()), testing::Contains("tianfufenpei_eft"));
    tap(button(kAddAttack));
    EXPECT_TRUE(sees(textKey("qishu_done")));
    EXPECT_EQ(textOf(tag(kLifeValue)), "+1440");
    // The attack tap came while the life effect still played and is dropped, so 2 + 10 + 1 makes
    // 13 spent. Three seconds later the same tap counts.
    EXPECT_EQ(points(), allPoints() - 13);
    stepSeconds(3);
    screenshot("talents");
    tap(button(kAddAttack));
    EXPECT_EQ(account().talentLevels, (TalentLevels{3, 10, 1}));
    EXPECT_EQ(g_pMyInfo->talentLevels, account().talentLevels);
}

TEST_F(TalentsTest, NoPointIsSpentBeforeTheLevelsAreKnownOrAfterARefusal) {
    // Without the reply that brings the levels, a tap must send nothing.
    server().ignoreNext(msg::Talents);
    open();
    tap(button(kAddLife));
    EXPECT_TRUE(sent(msg::SetTalents).empty());
    push(Packet(msg::Talents).writeU32(7));
    EXPECT_EQ(g_pMyInfo->talentLevels, (TalentLevels{2, 10}));

    sendRequest(msg::Talents);
    server().forceReply(Packet(msg::SetTalents).writeU8(1));
    step();
    tap(button(kAddLife));
    EXPECT_EQ(points(), allPoints() - 12);
    stepSeconds(1);
    // The refusal leaves the screen ready for another tap, and the life talent stays at 2 in the
    // account.
    tap(button(kAddAttack));
    EXPECT_EQ(account().talentLevels, (TalentLevels{2, 10, 1}));
}

TEST_F(TalentsTest, GoldBuysAllPointsBack) {
    open();
    const std::uint32_t gold = g_pMyInfo->gold;
    tap(button(kReset));
    const int price = std::stoi(textOf(tag(kPrice)));
    screenshot("talents_reset");
    tap(button(kOk));
    waitUntil([&] { return g_pMyInfo->gold == gold - price; });
    EXPECT_EQ(points(), allPoints());
    tap(button(kReset));
    EXPECT_TRUE(sees(textKey("talentreset")));

    tap(button(kAddLife));
    editAccount([](server::Account& account) { account.gold = 0; });
    tap(button(kReset));
    // The price has doubled although one point is spent now against twelve before, so it does not
    // follow the number of points.
    EXPECT_EQ(std::stoi(textOf(tag(kPrice))), 2 * price);
    tap(button(kOk));
    waitFor<CLayerGoLianjin>();
    EXPECT_EQ(g_pMyInfo->talentLevels, TalentLevels{1});
}

using TalentGuideTest = EnterMainTest;

TEST_F(TalentGuideTest, ANewcomerIsLedToSpendAPoint) {
    enterAsNewcomer([](server::Account& account) {
        account.finishedGuides = kAllGuides & ~(1U << kGuideTalent);
        account.mapStars[2020] = 3;
        account.exp = g_LevelExp[8];
    });
    waitFor(textKey("maintotalent1"));
    // The limit of eight turns makes a stuck guide fail the assertion below instead of looping
    // forever.
    for (int turn = 0; turn < 8 && guides().isRunning(); ++turn) {
        stepSeconds(1);
        if (guides().currentStep() == 2) screenshot("talents_guide");
        obeyGuideStep(*this);
    }
    ASSERT_FALSE(guides().isRunning()) << "stuck at step " << guides().currentStep();
    EXPECT_EQ(frame().selectedEntry(), LAYER_MAP);
    EXPECT_EQ(account().finishedGuides, kAllGuides);
    EXPECT_EQ(account().talentLevels, TalentLevels{1});
}

}  // namespace
}  // namespace kavo::test
