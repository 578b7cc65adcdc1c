/*
 * Tests levelling up and evolving heroes, both in the panels of the hero list and on the separate
 * level-up page, and the guide that leads a newcomer there. Most tests choose a target, fill
 * material slots by hand or automatically, start, and compare the result with the preview, the
 * client's copy of the account and the server's account. Forced replies and pushed messages cover
 * refusals, short answers and messages out of order. Picking a cell changes nothing until the
 * picker is confirmed, and many of the tap sequences rest on that.
 */
#include <gmock/gmock.h>

#include "armature/CAnim.h"
#include "roster/RosterMessages.h"
#include "roster/SoulListFixture.h"
#include "roster/detail/CLayerDetail.h"
#include "roster/growth/AutoSelect.h"
#include "roster/growth/CLayerEvolve.h"
#include "roster/growth/CLayerUpdateEvolve.h"
#include "roster/growth/GrowthPanels.h"
#include "shop/prompts/CLayerGoLianjin.h"
#include "support/GuideSteps.h"
#include "ui/guide/CLayerLead.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/FindWidget.h"
#include "ui/widgets/CAvtIcon.h"

namespace kavo::test {
namespace {

constexpr int kLevelUpTab = 100501;
constexpr int kEvolutionTab = 100502;
constexpr int kConfirm = 100211;
constexpr int kLevelUp = 107501;
constexpr int kEvolve = 108400;

class GrowthPanelTest : public SoulListFixture {
protected:
    // A panel opens without a target, so the target is picked from the grid and confirmed. Call
    // this before touching materials, as their choice depends on the target.
    void openPanel(int tab, std::uint32_t target) {
        openList();
        tap(button(tab));
        tap(button(GrowthPanels::kTargetButton));
        tap(cell(target));
        tap(button(kConfirm));
    }
    // The target is not counted, so zero means that the material slots are empty even while a
    // target stays chosen.
    std::size_t materialsShown() const { return count(ofClass<CAvtIcon>().in<CLayerSoulList>()); }
};

// The order stays; its button starts again from the first.
TEST_F(GrowthPanelTest, TheGridComesBackFromAPanelWithTheFirstSortButton) {
    openList();
    tap(button(kSort));
    // The sort buttons take turns under successive tags, and only the one to press next is
    // visible.
    EXPECT_TRUE(sees(button(kSort + 1)) && !sees(button(kSort)));
    tap(button(kLevelUpTab));
    for (const int sort : {int{kSort}, kSort + 1, kSort + 2}) EXPECT_FALSE(sees(button(sort)));

    tap(button(GrowthPanels::kTargetButton));
    EXPECT_TRUE(sees(button(kSort)) && !sees(button(kSort + 1)));
    tap(button(kSort));
    // The grid was already in its second order, so the tap on the first button goes on to the
    // third order and shows that button, not the second.
    EXPECT_TRUE(sees(button(kSort + 2)) && !sees(button(kSort)));
}

TEST_F(GrowthPanelTest, ALevelUpMatchesItsPreviewAndSparesTheTarget) {
    const std::uint32_t target = twinB[0];
    // This is a copy, so it keeps the gold and heroes from before the level-up while the server's
    // account moves on.
    const server::Account before = account();
    openPanel(kLevelUpTab, target);
    tap(button(GrowthPanels::kAutoSelectButton));
    EXPECT_EQ(materialsShown(), 3u);
    EXPECT_EQ(textOf(tag(107404)), "27600");
    // The preview has to be read before the tap, because the panel clears its materials once the
    // level-up is done.
    const auto expected = g_pMyInfo->GetObjectUnitInfoByid(target)->exp + std::stoul(textOf(tag(107405)));
    screenshot("soul_level_up");

    tap(button(kLevelUp));
    stepSeconds(0.5f);
    screenshot("soul_levelled_up");
    EXPECT_EQ(g_pMyInfo->GetObjectUnitInfoByid(target)->exp, expected);
    EXPECT_EQ(g_pMyInfo->gold, before.gold - 27600);
    EXPECT_EQ(g_pMyInfo->units.size(), before.units.size() - 3);
    // The level shown must match the one that the server works out from its own record of the
    // hero.
    EXPECT_EQ(textOf(tag(107401)), std::to_string(server::unitLevel(*account().unit(target))));
    EXPECT_EQ(materialsShown(), 0u);
}

TEST_F(GrowthPanelTest, ALevelUpShowsTheGainItPreviewedWhenTheMaterialsLeaveBeforeTheReply) {
    const std::uint32_t target = twinB[0];
    openPanel(kLevelUpTab, target);
    tap(button(GrowthPanels::kAutoSelectButton));
    // The same choice that the button made, asked for again to learn the uids that the server is
    // to remove.
    const std::vector<std::uint32_t> materials = AutoSelectLv(target);
    ASSERT_EQ(materials.size(), 3u);

    Packet removed(msg::UnitsRemoved);
    removed.writeList<std::uint8_t>(materials);
    // The removal goes first, so when the reply arrives the materials are gone from the client's
    // list and the gain can no longer be worked out from them. It has to be remembered from the
    // preview.
    server().forceReply(msg::LevelUpUnit, {removed, Packet(msg::LevelUpUnit)
                                                        .writeU32(target)
                                                        .writeU8(0)
                                                        .writeU8(LevelUpReply::kDone)
                                                        .writeU32(0)
                                                        .writeU32(g_pMyInfo->gold)});
    // The panel's two level-up effects are made with the list and play again.
    const std::size_t anims = find<CLayerSoulList>()->anims().size();
    tap(button(kLevelUp));
    EXPECT_THAT(shownMovements(*find<CLayerSoulList>()), testing::Contains("upgradesuccess_eft"));
    // An unchanged number shows that the existing effects were replayed and none was added.
    EXPECT_EQ(find<CLayerSoulList>()->anims().size(), anims);
}

TEST_F(GrowthPanelTest, AShortageOpensOnePromptAndKeepsTheMaterials) {
    editAccount([](server::Account& account) { account.gold = 0; });
    openPanel(kLevelUpTab, twinB[0]);
    tap(button(GrowthPanels::kFirstMaterialButton));
    // Sorting lays the grid out again, and the target must stay out of the material choice after
    // that as well.
    tap(button(kSort));
    EXPECT_FALSE(sees(cell(twinB[0])));
    tap(cell(spareC[0]));
    tap(button(kConfirm));
    // Opening the target picker and going back must lose neither the target nor the material; the
    // level-up below depends on both.
    tap(button(GrowthPanels::kTargetButton));
    tap(button(kBack));

    tap(button(kLevelUp));
    EXPECT_EQ(count(ofClass<CLayerGoLianjin>()), 1u);
    EXPECT_EQ(materialsShown(), 1u);
    // The prompt replaces the level-up: nothing is spent, and the material stays both in its slot
    // and in the account.
    EXPECT_TRUE(owns(spareC[0]));
}

TEST_F(GrowthPanelTest, AWarSoulGathersExperienceAndThenEvolves) {
    // The server then counts the card as too little for the evolution.
    editAccount([this](server::Account& account) { account.unit(evolutionCard)->base.unitId = 10001; });
    openList();
    tap(button(kEvolutionTab));
    screenshot("soul_evolution_empty");
    tap(button(GrowthPanels::kTargetButton));
    tap(cell(leader));
    // The leader can't be evolved, so the tap gives a tip instead of a pick and the next tap can
    // still choose another hero.
    EXPECT_TRUE(sees(textKey("Souls_Evo_tip")));
    tap(cell(twinB[0]));
    tap(button(kConfirm));
    tap(button(GrowthPanels::kFirstMaterialButton));
    tap(cell(evolutionCard));
    tap(button(kConfirm));
    tap(button(kEvolve));
    const std::uint32_t gathered = g_pMyInfo->GetObjectUnitInfoByid(twinB[0])->evolveExp;
    // The card's whole worth goes into the target's evolution experience. The target stays the
    // same hero for now, but the card is spent.
    EXPECT_EQ(gathered, g_tables.unit(10001)->materialExp);
    EXPECT_FALSE(owns(evolutionCard));

    // The target is still chosen after the partial step, so materials can be added without picking
    // it again.
    tap(button(GrowthPanels::kAutoSelectButton));
    stepSeconds(2.5f);
    screenshot("soul_evolution");
    tap(button(kEvolve));
    waitFor<CLayerDetail>();
    stepSeconds(0.5f);
    screenshot("soul_evolved");
    EXPECT_EQ(g_pMyInfo->GetObjectUnitInfoByid(twinB[0])->base.unitId, 10007u);
    EXPECT_FALSE(owns(twinB[1]));
}

TEST_F(GrowthPanelTest, SomeRefusalsOfAnEvolutionResetThePanel) {
    openPanel(kEvolutionTab, twinB[0]);
    tap(button(GrowthPanels::kAutoSelectButton));
    // The order matters: code 7 leaves both materials in place, so the second round can send them
    // again, and code 4 then empties the slots.
    for (const auto& [code, tip, left] : {std::tuple(7, "Souls_Evo_fail_3", 2u), {4, "Souls_Evo_fail_2", 0u}}) {
        server().forceReply(Packet(msg::EvolveUnit).writeU8(code));
        tap(button(kEvolve));
        EXPECT_TRUE(sees(textKey(tip)));
        EXPECT_EQ(materialsShown(), left);
    }
}

TEST_F(GrowthPanelTest, AnEvolutionIntoAKindThatTheTableLacksStillEmptiesThePanel) {
    openPanel(kEvolutionTab, twinB[0]);
    tap(button(GrowthPanels::kAutoSelectButton));
    // Opening the list may already have asked for the units, so the log is cleared to make sure
    // that the wait below sees a new request.
    server().forgetRequests();
    // The reply reports a success but names a kind that is not in the tables, so there is no hero
    // to show in a detail screen.
    server().forceReply(Packet(msg::EvolveUnit).writeU8(0).writeU8(1).writeU32(999999));
    tap(button(kEvolve));
    waitUntil([this] { return !server().requests(msg::UnitList).empty(); });
    EXPECT_FALSE(sees<CLayerDetail>());
    EXPECT_EQ(materialsShown(), 0u);
    EXPECT_TRUE(sees(tag(107003)));

    // With nothing picked, the confirmation keeps the target that there was.
    tap(button(GrowthPanels::kTargetButton));
    tap(cell(twinB[0]));
    tap(button(kConfirm));
    tap(button(GrowthPanels::kTargetButton));
    // Sorting and confirming without touching a cell gives a confirmation with no pick.
    tap(button(kSort));
    tap(button(kConfirm));
    tap(button(kBack));
    // This widget is shown while the panel has no target, as after the evolution above, so its
    // absence means that the target was kept.
    EXPECT_FALSE(sees(tag(107003)));
    tap(button(GrowthPanels::kAutoSelectButton));
    EXPECT_GT(materialsShown(), 0u);
}

class GrowthScreenTest : public SoulListFixture {
protected:
    enum PageButton {
        kTarget = 73001,
        kStart = 73003,
        kFirstSlot = 73103,
        kRules = 73700,
        kAuto = 73701,
        kClose = 60020
    };

    void chooseTarget(std::uint32_t uid) {
        // The page is opened only if it isn't there yet, so a second call changes the target on
        // the open page and leaves the other slots to the page.
        if (!sees<CLayerEvolve>()) state().OpenSoulLevelup();
        tap(button(kTarget));
        tap(cell(uid));
        tap(button(kOk));
    }
    std::size_t materialsShown() const { return count(ofClass<CAvtIcon>().in<CLayerEvolve>()); }
};

TEST_F(GrowthScreenTest, ASuccessCardGivesAGreatSuccess) {
    chooseTarget(twinB[0]);
    tap(button(kFirstSlot));
    tap(button(kSort));
    tapCells({twinB[0], spareC[0], spareC[1], clover});
    screenshot("growth_materials");
    tap(button(kOk));
    // Four cells are tapped but three materials arrive, because the target can't be its own
    // material.
    EXPECT_EQ(materialsShown(), 3u);
    const auto expected = g_pMyInfo->GetObjectUnitInfoByid(twinB[0])->exp + std::stoul(textOf(tag(73061)));
    screenshot("growth");
    // The page's six result effects are made with it and wait hidden.
    const auto& anims = find<CLayerUpdateEvolve>()->anims();
    const std::size_t made = anims.size();
    const auto shown = [&anims] {
        return std::ranges::count_if(anims, [](const auto& anim) { return anim->isVisible(); });
    };
    const auto shownBefore = shown();

    tap(button(kStart));
    waitUntil([this] { return heard("music/dachenggong.mp3"); });
    // A great success shows exactly two of the prepared effects, and the check further down makes
    // sure that none is created for it.
    EXPECT_EQ(shown(), shownBefore + 2);
    stepSeconds(0.5f);
    screenshot("growth_success");
    EXPECT_EQ(anims.size(), made);
    EXPECT_EQ(g_pMyInfo->GetObjectUnitInfoByid(twinB[0])->exp, expected);
    EXPECT_FALSE(owns(clover) || owns(spareC[0]));
    tap(button(kClose));
    EXPECT_FALSE(sees<CLayerEvolve>());
}

TEST_F(GrowthScreenTest, TheAutomaticChoicePassesOverWarSoulsPickedByHand) {
    state().OpenSoulLevelup();
    EXPECT_EQ(count(picture("icons/main_icon2.png").in<CLayerEvolve>()), 6u);
    EXPECT_FALSE(sees(picture("knight/evolve/main_forbid.png")));
    screenshot("growth_empty");

    // Without a target a material slot only hides the rules, until a target comes.
    tap(button(kFirstSlot));
    EXPECT_FALSE(sees<CLayerSoulList>());
    EXPECT_FALSE(sees(button(kRules)));
    // The target slot hides them too, for as long as the picker is open.
    tap(button(kTarget));
    // Asks the widget itself, since the open picker may cover the button and that alone would not
    // show that it was hidden.
    EXPECT_FALSE(widget(find<CLayerUpdateEvolve>(), kRules)->isVisible());
    tap(cell(twinB[0]));
    tap(button(kOk));
    EXPECT_TRUE(sees(button(kRules)));

    tap(button(kFirstSlot));
    tap(cell(spareC[0]));
    tap(button(kOk));
    tap(button(kAuto));
    tap(button(kStart));
    waitUntil([this] { return !sent(msg::LevelUpUnit).empty(); });
    // A copy is taken because reading moves through the packet. It holds the target's uid and then
    // six material uids, with 0 for an empty slot.
    Packet request = sent(msg::LevelUpUnit).front();
    EXPECT_EQ(request.readU32(), twinB[0]);
    std::vector<std::uint32_t> materials;
    for (int slot = 0; slot < 6; ++slot) materials.push_back(request.readU32());
    EXPECT_NE(materials[0], 0u);
    // The automatic choice does not merely fill the free slots: the hero put in by hand is gone
    // from the request.
    EXPECT_FALSE(holdsUid(materials, spareC[0]));
}

TEST_F(GrowthScreenTest, TheGuidePointsAtTheTargetSlotWithItsTextBelowIt) {
    guides().setCurrentId(kGuideHeroLevelUp);
    // The guide is started at its second step, which belongs to this page, and has to attach
    // itself once the page opens.
    guides().create(kGuideHeroLevelUp, 10, 2);
    state().OpenSoulLevelup();
    waitUntil([] { return guides().isStepShowing(); });
    EXPECT_EQ(guides().currentStep(), 2);
    EXPECT_EQ(widget(guides().overlay(), CLayerLead::kTextBox)->getPosition().y, 435);
    EXPECT_TRUE(guides().isLeadTouchInRect({119, 446}));
    // The allowed area is limited to the slot: a point 64 higher in the same column is already
    // outside.
    EXPECT_FALSE(guides().isLeadTouchInRect({119, 510}));
    screenshot("growth_guide");
    tap(button(kTarget));
    EXPECT_TRUE(sees<CLayerSoulList>());
}

TEST_F(GrowthScreenTest, AMaterialThatBecomesTheTargetLeavesItsSlot) {
    chooseTarget(twinB[0]);
    tap(button(kAuto));
    EXPECT_EQ(materialsShown(), 3u);
    // One of the three materials becomes the target, so its slot is emptied and the other two
    // stay.
    chooseTarget(spareC[0]);
    EXPECT_EQ(materialsShown(), 2u);

    // Leaving the picker without a pick keeps the target and its materials.
    tap(button(kTarget));
    tap(button(kBack));
    EXPECT_EQ(materialsShown(), 2u);
    EXPECT_EQ(textOf(tag(73180)), std::to_string(g_pMyInfo->GetObjectUnitInfoByid(spareC[0])->base.level));
    EXPECT_TRUE(find<MenuItem>(button(kStart))->isEnabled());
}

TEST_F(GrowthScreenTest, AnAcceptanceWithoutTheBalanceKeepsTheGold) {
    const std::uint32_t gold = g_pMyInfo->gold;
    chooseTarget(twinB[0]);
    tap(button(kAuto));
    // The reply stops after the result and lacks the two numbers that follow it in a full one, the
    // last being the gold. A missing balance must not be read as 0.
    server().forceReply(Packet(msg::LevelUpUnit).writeU32(twinB[0]).writeU8(0).writeU8(LevelUpReply::kDone));
    tap(button(kStart));
    EXPECT_EQ(g_pMyInfo->gold, gold);
    EXPECT_EQ(sent(msg::UnitUpdate).size(), 1u);
}

TEST_F(GrowthScreenTest, OnlyItsOwnAcceptedRequestFinishesThePage) {
    chooseTarget(twinB[0]);
    tap(button(kAuto));
    // No level-up was requested, so this message must not clear the slots as the end of one would.
    push(Packet(msg::UnitUpdate).writeU8(1));
    EXPECT_EQ(materialsShown(), 3u);

    // The request is accepted but the level-up itself fails. The page still finishes and asks for
    // the hero list again, but it plays no success sound and removes no hero by itself.
    server().forceReply(Packet(msg::LevelUpUnit).writeU32(twinB[0]).writeU8(0).writeU8(LevelUpReply::kFailed));
    tap(button(kStart));
    step(2);
    EXPECT_EQ(materialsShown(), 0u);
    EXPECT_EQ(sent(msg::UnitList).size(), 1u);
    EXPECT_TRUE(owns(spareC[0]));
    EXPECT_FALSE(heard("music/chenggong.mp3"));
}

TEST_F(GrowthScreenTest, ATargetAtItsCapCannotStart) {
    // Only the client's copy is changed, and before the page opens, because the page decides from
    // it whether the start button is shown.
    g_pMyInfo->GetObjectUnitInfoByid(twinB[0])->base.level = 5;
    chooseTarget(twinB[0]);
    EXPECT_TRUE(sees(tag(73120)));
    EXPECT_FALSE(sees(button(kStart)));
}

using NewcomerGrowthTest = EnterMainTest;

TEST_F(NewcomerGrowthTest, TheGuideLeadsThroughTheFirstLevelUp) {
    enterAsNewcomer([](server::Account& account) {
        account.mapStars[1001] = 3;
        // finishedGuides holds one bit for each guide; with the first map's bit set and its stars
        // won, the level-up guide is the next to start.
        account.finishedGuides = 1U << kGuideFirstMap;
    });
    waitUntil([] { return guides().isRunning(kGuideHeroLevelUp); });
    tapBar(LAYER_LOBBY);
    const std::uint32_t leader = g_pMyInfo->unitInSlot(1)->uid;
    int guideStep = 1;
    for (const int next :
         std::initializer_list<int>{CLayerLobby2::kSouls, kLevelUpTab, GrowthPanels::kTargetButton,
                                    SoulGrid::cellTag(leader), kConfirm, GrowthPanels::kAutoSelectButton, kLevelUp}) {
        stepSeconds(0.5f);
        // A wrong step ends the test at once, as the remaining taps would hit whatever else is on
        // the screen.
        ASSERT_EQ(guides().currentStep(), guideStep);
        // The guide's text may cover no more than a sliver of the button that it asks for.
        EXPECT_LE(shareOfControlUnderText(), kSliverOfControl) << guideStep;
        // The number goes up here, after its last use in the round, so the seven buttons give
        // pictures 1 to 7 and the one after the loop is 8.
        screenshot("guide_level_up_" + std::to_string(guideStep++));
        tap(button(next));
    }
    step(2);
    screenshot("guide_level_up_8");
    EXPECT_GT(server::unitLevel(*g_pMyInfo->unitInSlot(1)), 1u);
    EXPECT_TRUE(account().finishedGuides & 1U << kGuideHeroLevelUp);
    // Finishing this guide sets its bit and starts the next one without a new login.
    EXPECT_TRUE(guides().isRunning(kGuideSecondMap));
}

TEST_F(NewcomerGrowthTest, EvolutionStaysClosedUntilItsMapIsWon) {
    // With all guides marked as finished, none can steer the taps, and only the map condition is
    // left to keep evolution closed.
    enterAsNewcomer([](server::Account& account) { account.finishedGuides = kAllGuides; });
    tap(button(CLayerLobby2::kSouls).in<CLayerLobby2>());
    tap(button(kEvolutionTab));
    EXPECT_TRUE(sees("to unlock"));
    EXPECT_FALSE(sees(button(kEvolve)));
}

}  // namespace
}  // namespace kavo::test
