/*
 * Drives the screens that break spare heroes into fragments and compose heroes from them, by
 * tapping buttons against a test server. The fixture gives the account a known pair of spare
 * heroes and shard counts, then opens the fragments screen from the lobby. Tests check the
 * client's copy in g_pMyInfo, the server's account and the messages sent. Where a reply has to be
 * odd, it is forced before the tap that asks for it.
 */
#include <gmock/gmock.h>

#include "main/lobby/CLayerLobby2.h"
#include "roster/fragments/CFenjieNotice.h"
#include "roster/fragments/CLayerFrag.h"
#include "roster/fragments/CLayerhecheng.h"
#include "roster/fragments/Fragments.h"
#include "roster/list/SoulGrid.h"
#include "support/MainTest.h"
#include "ui/widgets/CAvtIcon.h"

namespace kavo::test {
namespace {

constexpr std::uint32_t kTigerShard = 820007;

Query fragButton(int tag) {
    return button(tag).in<CLayerFrag>();
}

Query okButton() {
    return button("etc/knight_talent_confirm.png").in<CFenjieNotice>();
}

Query claimBeside(const std::string& name) {
    return button("etc/map_packs_bg_lingqu.png").beside(text(name));
}

class FragmentsTest : public MainTest {
protected:
    // Beside the team there are two spare heroes: an S, then an A.
    void prepare(server::Account& account) override {
        // Other spare heroes would join the automatic choice, so only the team is kept and the two
        // known heroes are added after it.
        std::erase_if(account.units, [](const ObjectUnitInfo& unit) { return !unit.inTeam(); });
        account.partners.clear();
        const auto addSpare = [&](std::uint32_t kind, Quality quality) {
            // The experience of 1 is a mark: a later test uses it to see that a broken record did
            // not overwrite the hero.
            account.units.push_back({.uid = account.newId(), .base = {.unitId = kind, .quality = quality}, .exp = 1});
            return account.units.back().uid;
        };
        m_king = addSpare(10012, kQualityS);
        m_tiger = addSpare(20007, kQualityA);
        // Ten tiger shards are half of the 20 needed, so the ten from decomposing the tiger
        // complete the set.
        account.fragments = {{kTigerShard, 10}, {830010, 7}};
    }

    void SetUp() override {
        MainTest::SetUp();
        tap(button(CLayerLobby2::kFragments).in<CLayerLobby2>());
    }

    void decomposeChosen() {
        tap(fragButton(CLayerFrag::kDecomposeButton));
        tap(okButton());
    }

    void switchToComposing() {
        // The switch buttons ignore a tap that follows too soon after the last change of screen,
        // so the wait must come before the tap.
        stepSeconds(0.6f);
        tap(fragButton(CLayerFrag::kComposeButton));
    }

    std::uint32_t m_king = 0;
    std::uint32_t m_tiger = 0;
};

TEST(DecomposeCandidatesTest, AreTheSpareRareHeroesByQuality) {
    CMyInfo me;
    me.units = {{.uid = 1, .base = {.quality = kQualityS}},
                {.uid = 2, .base = {.quality = kQualityB}},
                {.uid = 3, .base = {.cardKind = CardKind::SuperExp, .quality = kQualityA}},
                {.uid = 4, .base = {.quality = kQualityA}},
                {.uid = 5, .base = {.quality = kQualityA}, .teamSlot = 1},
                {.uid = 6, .base = {.quality = kQualityA}}};
    // Hero 4 has no teamSlot but stands in a stored team, which must rule it out just as teamSlot
    // rules out hero 5. Hero 2 is too common and hero 3 is an experience card, which leaves 6 and
    // 1, with A before S.
    me.teams[4][2] = 4;
    EXPECT_THAT(decomposeCandidates(me), testing::ElementsAre(6, 1));
}

TEST_F(FragmentsTest, DecomposingGivesFragmentsAndComposingGivesTheHero) {
    screenshot("decompose_empty");
    // The button cycles through the two candidates: tiger, king, then tiger again, so the third
    // press also shows that the choice wraps round.
    for (int press = 0; press < 3; ++press) tap(fragButton(CLayerFrag::kAutoButton));
    tap(fragButton(CLayerFrag::kDecomposeButton));
    screenshot("decompose_question");
    // Leaving the question must send nothing to the server.
    tap(button("etc/knight_equipment_back.png"));
    EXPECT_TRUE(sent(msg::DecomposeUnit).empty());
    screenshot("decompose");
    decomposeChosen();
    waitFor(textKey("fenjiehuode", 10));
    EXPECT_EQ(g_pMyInfo->GetObjectUnitInfoByid(m_tiger), nullptr);
    tap(okButton());

    switchToComposing();
    EXPECT_TRUE(sees(text("20/20")));
    screenshot("compose");
    tap(claimBeside("Jade Sage Shard"));
    // The account has 7 of these shards, too few, so the client refuses by itself and sends no
    // request.
    EXPECT_TRUE(sees(textKey("hechengerr")));
    EXPECT_TRUE(sent(msg::ComposeUnit).empty());
    tap(claimBeside("Ember Tiger Shard"));
    // Composing uses up all 20 shards, so their row goes from the list.
    waitUntilGone(text("Ember Tiger Shard"));
    EXPECT_EQ(g_pMyInfo->units.back().base.unitId, 20007u);
}

// Results that the server repeats, each after the last has been shown, leave one notice: the last.
TEST_F(FragmentsTest, RepeatedResultsShowOneNotice) {
    for (const std::uint32_t fragments : {3, 4, 5}) {
        push(Packet(msg::DecomposeUnit).writeU8(0).writeU32(m_tiger).writeU32(fragments));
        waitFor(textKey("fenjiehuode", fragments));
    }
    EXPECT_EQ(count(ofClass<CFenjieNotice>()), 1u);
    // One tap must be enough; a notice left beneath the first would still be seen.
    tap(okButton());
    EXPECT_FALSE(sees<CFenjieNotice>());
}

TEST_F(FragmentsTest, LeavingThePickerWithoutAPickKeepsTheChosenHero) {
    constexpr int kPickerBack = 100020;
    constexpr int kPickerOk = 100021;
    tap(fragButton(CLayerFrag::kSlotButton));
    tap(button(SoulGrid::cellTag(m_king)));
    tap(button(kPickerOk));
    tap(fragButton(CLayerFrag::kSlotButton));
    tap(button(kPickerBack));
    decomposeChosen();
    // The S hero is worth 25 fragments, the tiger only 10, so the number tells which hero was in
    // the slot.
    waitFor(textKey("fenjiehuode", 25));
    EXPECT_EQ(account().unit(m_king), nullptr);
}

TEST_F(FragmentsTest, ARefusedOrShortReplyKeepsTheHeroAndEmptiesTheSlot) {
    // The first reply is a refusal; the second reports success but ends before the number of
    // fragments.
    for (const Packet& reply :
         {Packet(msg::DecomposeUnit).writeU8(1), Packet(msg::DecomposeUnit).writeU8(0).writeU32(m_tiger)}) {
        tap(fragButton(CLayerFrag::kAutoButton));
        server().forceReply(reply);
        decomposeChosen();
        EXPECT_NE(g_pMyInfo->GetObjectUnitInfoByid(m_tiger), nullptr);
        EXPECT_FALSE(sees<CAvtIcon>());
        // With the slot empty the button has nothing to ask about, so no question may open.
        tap(fragButton(CLayerFrag::kDecomposeButton));
        EXPECT_FALSE(sees<CFenjieNotice>());
    }
}

TEST_F(FragmentsTest, AComposeWithoutAWholeRecordAddsNoHeroAndStillRefreshesTheShards) {
    switchToComposing();
    // The count is raised on the client only, to get past its own check for enough shards; the
    // server still holds 10.
    g_pMyInfo->fragments.front().count = 20;
    const std::size_t owned = g_pMyInfo->units.size();
    // The first record is complete but blank; the second stops after the uid and kind, and uses
    // the uid of a hero already owned, whose data must not change.
    for (Packet reply : {Packet(msg::ComposeUnit).writeU8(0) << ObjectUnitInfo{},
                         Packet(msg::ComposeUnit).writeU8(0).writeU32(m_king).writeU32(10012)}) {
        const std::size_t refreshes = sent(msg::Fragments).size();
        server().forceReply(std::move(reply));
        tap(claimBeside("Ember Tiger Shard"));
        EXPECT_EQ(g_pMyInfo->units.size(), owned);
        EXPECT_EQ(g_pMyInfo->GetObjectUnitInfoByid(m_king)->exp, 1u);
        EXPECT_FALSE(sees(textKey("hechengerr")));
        EXPECT_EQ(sent(msg::Fragments).size(), refreshes + 1);
        // The refresh asked for above gets its answer in these steps, and the count is then raised
        // again for the next round.
        step(2);
        g_pMyInfo->fragments.front().count = 20;
    }
}

TEST_F(FragmentsTest, ADoubleTapDoesNotSwitchBack) {
    switchToComposing();
    const Query back = button(CLayerhecheng::kDecomposeButton).in<CLayerhecheng>();
    tap(back);
    // An empty shard list makes the composing screen show its empty text, which proves that the
    // early tap did not leave it.
    push(Packet(msg::Fragments).writeU32(0));
    EXPECT_TRUE(sees(textKey("nosuipian")));
    stepSeconds(0.6f);
    tap(back);
    EXPECT_TRUE(sees<CLayerFrag>());
    EXPECT_FALSE(sees<CLayerhecheng>());
}

}  // namespace
}  // namespace kavo::test
