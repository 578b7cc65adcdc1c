/*
 * Plays the cooperation mode from the entry screen, where a line and a tier are chosen, through
 * the party screen and its hero pickers into combat, and on to the screen between two stages. The
 * screens share their state through globals: g_DispatchObjs holds the party, g_buffvalue the
 * bought buffs, g_lineupDispatch the lineup bonuses, and g_dispatchInfo the tries, results and
 * chosen line. Some tests tap and let the test server answer, while others push hand-built
 * replies, whose fields must keep the client's order and widths. A party needs its first slot
 * filled before the others open, and all four filled before it can set out.
 */
#include <gmock/gmock.h>

#include "battle/BattleStart.h"
#include "battle/BattleState.h"
#include "battle/CLayerCombat.h"
#include "core/data/tables/GameTables.h"
#include "core/state/CStateMgr.h"
#include "roster/detail/CLayerDetailDlg.h"
#include "roster/list/CLayerSoulList.h"
#include "roster/list/SoulGrid.h"
#include "roster/team/CLayerSouls.h"
#include "ui/overlays/BusyCircle.h"
#include "ui/widgets/CAvtIcon.h"
#include "world/CLayerIntroDlg.h"
#include "world/MapFixture.h"
#include "world/dispatch/CLayerContinue.h"
#include "world/dispatch/CLayerCooperation.h"
#include "world/dispatch/CLayerDispatch.h"
#include "world/dispatch/CLayerDispatchRankDlg.h"
#include "world/dispatch/CLayerFriendDispatch.h"
#include "world/dispatch/DispatchNotesDlg.h"
#include "world/dispatch/DispatchTexts.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;
using Entry = CLayerDispatch;
using Party = CLayerCooperation;
using Picker = CLayerFriendDispatch;

// These two make a lineup that raises both attacks by 8%.
constexpr std::uint32_t kNightMage = 30004;
constexpr std::uint32_t kNightArcher = 40004;

// Makes a hero with an attack of exactly 1000, so that percentages are easy to follow in the
// totals: 8% adds 80 and 20% adds 200.
DispatchObj member(std::uint32_t uid, std::uint32_t unitId) {
    DispatchObj made{.unit = {.uid = uid, .base = {.unitId = unitId, .job = kJobStaff, .quality = kQualityB}}};
    made.unit.base.attr[kAttack].value = 1000;
    return made;
}

TEST(DispatchRulesTest, TiersFollowTheLevelAndMapsRepeatAfterFiveStages) {
    // A tier ends at a multiple of 20 inclusive: level 20 is still tier 0, 21 to 40 are tier 1,
    // and 41 begins tier 2.
    EXPECT_THAT((std::array{dispatchTierOf(20), dispatchTierOf(21), dispatchTierOf(40), dispatchTierOf(41)}),
                ElementsAre(0, 1, 1, 2));
    EXPECT_EQ(dispatchMapOf(0, 0, 0), 8'010'101U);
    EXPECT_EQ(dispatchMapOf(0, 1, 5), 8'012'105U);
    EXPECT_EQ(dispatchMapOf(0, 1, 6), 8'012'101U);
    EXPECT_EQ(dispatchMapOf(1, 2, 7), 8'024'102U);
}

class CooperationTest : public MapFixture {
protected:
    void openEntry() {
        openMapAfter(6005);
        tap(button(CLayerMap::kCooperationButton));
        waitFor<Entry>();
    }
    void openParty() {
        openEntry();
        tap(button(Entry::kStartButton));
    }
    // Slots count from 1 here and in the packets, while g_DispatchObjs counts from 0, so slot 2 is
    // element 1.
    void tapSlot(int slot) { tap(button(Party::kFirstSlotButton + slot - 1)); }
    // Fills a slot by pushing the server's accepting reply, which avoids the pickers and allows
    // heroes that no friend offers.
    void place(std::uint8_t slot, const DispatchObj& hero) {
        push(Packet(msg::DispatchSetSlot).writeU8(0).writeU8(slot).writeU32(0) << hero);
    }
    // Puts the team's leader in slot 1. The cell is only a selection; button 100021 confirms it
    // and closes the list.
    void pickOwnHero() {
        tapSlot(1);
        tap(button(SoulGrid::cellTag(g_pMyInfo->unitInSlot(1)->uid)));
        tap(button(100021));
        waitUntilGone<CLayerSoulList>();
    }
    void borrowOffer(int slot, int offer) {
        tapSlot(slot);
        tap(button(Picker::kOffersTab));
        tap(borrowButton(offer));
    }
    // Takes a different offer for each borrowed slot, 0 to 2 for slots 2 to 4, because a hero
    // already in the party is refused.
    void gatherParty() {
        pickOwnHero();
        for (int slot = 2; slot <= 4; ++slot) borrowOffer(slot, slot - 2);
    }
    // The state reply of a run at stage 4 of the second line.
    void pushRunState(const DispatchObj& first, const DispatchObj& second) {
        // A filled slot is a uid followed by its hero, an empty one just a zero uid, hence the two
        // zeros for slots 3 and 4. The attributes hold two attack buff levels, worth 40%. Among
        // the closing nine numbers, 7, 8 and 9 are the best results of the three lines, 55 is the
        // figure in dp_text2, 4 is the stage and the last is the line, counted from 0.
        Packet state(msg::DispatchState);
        state.writeU8(0).writeU8(1) << first.unit.uid << first << second.unit.uid << second;
        push(state << std::array<std::uint32_t, 2>{} << Attributes{0, 0, 2} << std::array{7, 8, 9, 30, 55, 0, 4, 0, 1});
    }

    static Query borrowButton(int row) { return button("dispatch/social_friend_send.png").with(tag(row)); }
    static Query buffButton(const std::string& name) {
        return button("dispatch/chuzhen_paiqian_mission_" + name + ".png");
    }
};

TEST_F(CooperationTest, APartySetsOutWinsAStageBuysABuffAndGoesOnUntilItLeavesABattle) {
    openEntry();
    // Turns to the second line, which is why the map ids below begin with 8,02 and the win lands
    // in the middle entry of bestResult.
    tap(button(Entry::kRightArrow));
    tap(button(Entry::kMoneyBox));
    stepSeconds(0.3f);
    screenshot("cooperation_entry");
    tap(button(Entry::kStartButton));
    screenshot("cooperation_party_empty");
    pickOwnHero();

    tapSlot(2);
    waitFor(text("Isolde"));
    screenshot("cooperation_friends");
    tap(borrowButton(1));
    tap(button(5013).in<CLayerSouls>());
    // The uid is read while the friend's team is still open, to compare it with the hero that
    // arrives in the party.
    const std::uint32_t lent = memberInSlot(find<CLayerSouls>()->members(), 3)->uid;
    screenshot("cooperation_friend_team");
    tap(button(5600).in<CLayerSouls>());
    EXPECT_EQ(g_DispatchObjs[1].unit.uid, lent);
    borrowOffer(3, 0);
    borrowOffer(4, 1);
    // Bought before the start, this buff must still be there on the screen after the first stage.
    tap(buffButton("matk"));
    screenshot("cooperation_party");

    // The party's life is noted before setting out; the battle's base must not fall below it.
    const int life = std::stoi(textOf(tag(PartyView::kFirstTotal)));
    const std::uint32_t gold = account().gold;
    tap(button(Party::kStartButton));
    EXPECT_EQ(account().gold, gold - 20'000);
    waitForState(StateId::Combat);
    // Second line, highest tier, first stage; after the win the next fight is on the map ending in
    // 2.
    EXPECT_EQ(g_nCombatMapID, 8'024'101);
    waitFor(text(g_strDispatchMap));
    EXPECT_GE(find<CLayerCombat>()->state().m_nPartyHPBase, life);
    stepSeconds(4);
    screenshot("cooperation_battle");
    winBattle();

    waitFor<CLayerContinue>();
    EXPECT_TRUE(sees(textKey("dp_guanshu", 2)));
    EXPECT_TRUE(sees(textKey("dp_cattr4", 20)));
    tap(buffButton("atk"));
    EXPECT_TRUE(sees(textKey("dp_cattr3", 20)));
    EXPECT_EQ(textOf(tag(CLayerContinue::kStarCounter)), "3");
    screenshot("cooperation_run");
    tap(button(CLayerContinue::kStartButton));
    waitForState(StateId::Combat);
    EXPECT_EQ(g_nCombatMapID, 8'024'102);

    stepSeconds(5);
    // Leaving in the middle of the second stage ends the run: the entry screen returns without the
    // run screen, and the best result stays at the one stage cleared.
    g_pStateMgr->request(StateId::Main);
    waitFor<Entry>();
    EXPECT_FALSE(sees<CLayerContinue>());
    EXPECT_THAT(g_dispatchInfo.bestResult, ElementsAre(0, 1, 0));
    EXPECT_EQ(g_dispatchInfo.triesLeft, 2U);
}

TEST_F(CooperationTest, AWinsExperienceGoesToThePlayersHeroInThePartyNotToTheTeam) {
    openEntry();
    const auto spare =
        std::ranges::find_if(g_pMyInfo->units, [](const ObjectUnitInfo& unit) { return !unit.inTeam(); });
    ASSERT_NE(spare, g_pMyInfo->units.end());
    // The fighter comes from outside the team and the leader stays out of the party, so the
    // experience shows which of the two groups was rewarded.
    const std::uint32_t fighter = spare->uid;
    const std::uint32_t leader = g_pMyInfo->unitInSlot(1)->uid;
    editAccount([&](server::Account& account) {
        // Both start from zero on the server, so any gain is visible.
        account.unit(fighter)->exp = 0;
        account.unit(leader)->exp = 0;
    });

    tap(button(Entry::kStartButton));
    tapSlot(1);
    scrollTo(button(SoulGrid::cellTag(fighter)));
    tap(button(SoulGrid::cellTag(fighter)));
    tap(button(100021));
    waitUntilGone<CLayerSoulList>();
    EXPECT_EQ(g_DispatchObjs[0].unit.uid, fighter);
    for (int slot = 2; slot <= 4; ++slot) borrowOffer(slot, slot - 2);
    tap(button(Party::kStartButton));
    winBattle();

    waitFor<CLayerContinue>();
    screenshot("cooperation_after_win");
    EXPECT_GT(account().unit(fighter)->exp, 0U);
    EXPECT_EQ(account().unit(leader)->exp, 0U);
}

TEST_F(CooperationTest, TheEntryScreenTurnsItsPagesAndStartsOnlyThePlayersOwnTier) {
    openEntry();
    // A new state while the entry screen is open must refresh it, not stack a second one. The ten
    // zeros stand for four empty slots and six buff levels.
    push(Packet(msg::DispatchState).writeU8(0).writeU8(1)
         << std::array<int, 10>{} << std::array{7, 8, 9, 0, 55, 0, 0, 0, 0});
    EXPECT_EQ(count(ofClass<Entry>()), 1U);
    EXPECT_TRUE(sees(textKey("dp_text2", 55)));

    // The pager starts at page 0. A swipe to the right there does nothing, 50 points to the left
    // are too few and 51 are enough, and a swipe at height 330 lies outside the pager. The last
    // swipe finds no page after the third.
    const struct {
        Point from, to;
        int page;
    } swipes[] = {{{200, 210}, {300, 210}, 0}, {{300, 210}, {250, 210}, 0}, {{300, 330}, {100, 330}, 0},
                  {{300, 210}, {249, 210}, 1}, {{300, 210}, {100, 210}, 2}, {{300, 210}, {100, 210}, 2}};
    for (const auto& swipe : swipes) {
        drag(swipe.from, swipe.to);
        EXPECT_EQ(textOf(tag(Entry::kPageLabel)), std::to_string(swipe.page + 1) + " / 3");
        EXPECT_TRUE(sees(textKey("dp_text1", 7 + swipe.page)));
    }
    EXPECT_FALSE(sees(button(Entry::kRightArrow)));

    // The other tier shows a result of 0 instead of the 9 sent for this line, and starting it is
    // refused with a tip. The third box is the player's own tier.
    tap(button(Entry::kFirstTierBox));
    EXPECT_TRUE(sees(textKey("dp_text1", 0)));
    tap(button(Entry::kStartButton));
    EXPECT_TRUE(sees(textKey("dp_dengjibudui")));
    tap(button(Entry::kFirstTierBox + 2));
    tap(button(Entry::kStartButton));
    EXPECT_EQ(g_dispatchInfo.chosenLine, 2U);

    // The same swipe that would turn the entry screen's page is made on the party screen lying
    // over it, so the page must still be 2 afterwards.
    drag({100, 210}, {300, 210});
    tap(button(Party::kBackButton));
    EXPECT_EQ(find<Entry>()->currentPage(), 2) << "the party screen covered it";
    tap(button(Entry::kRulesButton));
    EXPECT_TRUE(sees<CLayerIntroDlg>());
}

TEST_F(CooperationTest, TheRankingShowsOneListAtATime) {
    openEntry();
    tap(button(Entry::kRightArrow));
    tap(button(Entry::kRankingButton));
    // The request carries the line of the page that was open, 1 for the second.
    EXPECT_EQ(sent(msg::DispatchRanking).at(0).readU8(), 1);
    const Query secondTab = button(CLayerDispatchRankDlg::kFirstTab + 1).in<CLayerDispatchRankDlg>();
    tap(secondTab);
    screenshot("cooperation_ranking");

    // The head icon is a 32-bit index: 256 is not the first icon.
    expectMissing("headicon/headicon_257.png");
    // The entry belongs to the list that is not on display: the name must stay out of sight until
    // the second tab is tapped again.
    push(Packet(msg::DispatchRanking).writeU16(0).writeU8(200).writeU32(1).writeU32(256).writeString("Odo")
         << std::array{262, 41, 42});
    EXPECT_FALSE(sees("Odo"));
    tap(secondTab);
    for (const char* shown : {"Odo", "LV. 2", "41", "42"}) EXPECT_TRUE(sees(text(shown)));
    // Picture numbers are the index plus one. Cut to a byte, 256 would become 0 and show picture
    // 1.
    EXPECT_FALSE(sees(picture("headicon/headicon_1.png").in<CLayerDispatchRankDlg>()));
    EXPECT_EQ(count(picture("pvp/social_pvp_1st.png")), 1U);
    tap(button(CLayerDispatchRankDlg::kCloseButton).in<CLayerDispatchRankDlg>());
    EXPECT_FALSE(sees<CLayerDispatchRankDlg>());
}

TEST_F(CooperationTest, StarsBuyBuffsUnlessTheTouchTurnsThePageAndAResetReturnsThem) {
    openParty();
    const Point attack = centerOf(buffButton("atk"));
    // Both drags begin on a buff button, so what is checked is that a page turn cancels the
    // purchase, even when the finger ends where it started.
    drag({attack, attack - Point{60, 0}, attack});
    drag(attack, attack - Point{120, 0});
    EXPECT_TRUE(sent(msg::DispatchBuyBuff).empty()) << "a drag that came back still turned the page";

    tap(buffButton("hp"));
    EXPECT_THAT(g_buffvalue, ElementsAre(20, 0, 0, 0, 0, 0));
    for (const char* shown : {"Lv 1", "4", "20%"}) EXPECT_TRUE(sees(text(shown).in<Party>()));
    // The first level cost three of the six stars. With three left the button shows 4, so the
    // second tap is refused with a tip.
    tap(buffButton("hp"));
    EXPECT_TRUE(sees(textKey("dp_nostar")));
    // Buffs are numbered 0 to 5, so a reply for buff 6 is dropped whole and its 99 stars do not
    // reach the counter.
    push(Packet(msg::DispatchBuyBuff).writeU8(6).writeU8(0).writeU32(1).writeU32(99));
    EXPECT_EQ(textOf(tag(Party::kStarCounter)), "3");

    tap(button(Party::kResetButton));
    EXPECT_EQ(textOf(tag(Party::kStarCounter)), "6");
    EXPECT_FALSE(sees(text("20%")));
}

TEST_F(CooperationTest, TheTotalsCountLineupsBuffsAndAdditions) {
    openParty();
    // While slot 1 is empty the other slots are locked, and a tap on one opens no picker.
    tapSlot(2);
    EXPECT_FALSE(sees<Picker>());
    EXPECT_TRUE(sees(tag(PartyView::kFirstLock)));

    DispatchObj mage = member(1, kNightMage);
    mage.additions[kAttack] = 50;
    place(1, mage);
    // There is no slot 5. If the archer were accepted, the lineup label would appear and the total
    // would exceed the mage's 1000 + 50.
    place(5, member(2, kNightArcher));
    EXPECT_FALSE(sees(tag(PartyView::kFirstLock)));
    EXPECT_FALSE(sees(tag(PartyView::kLineupLabel)));
    const Query attack = tag(PartyView::kFirstTotal + 2);
    EXPECT_EQ(textOf(attack), "1050");
    EXPECT_EQ(find(attack)->getColor(), kWhite);

    place(2, member(2, kNightArcher));
    place(3, member(3, 10001));
    tap(buffButton("atk"));
    EXPECT_TRUE(sees(tag(PartyView::kLineupLabel)));
    // Percentages apply to the base of 1000, not to the addition of 50. The mage has 1000 + 50 +
    // 80 + 200, the archer 1000 + 80 + 200, and the third hero, who is outside the lineup, 1000 +
    // 200.
    EXPECT_EQ(textOf(attack), std::to_string(1330 + 1280 + 1200));
    EXPECT_EQ(find(attack)->getColor(), kDispatchGreen);

    const ObjectUnitInfo archer = member(4, kNightArcher).unit;
    // In slot 4 the archer would join the mage and gain 8% twice. In slot 1 it would replace the
    // mage, which leaves no lineup and so no bonus.
    EXPECT_THAT(candidateBonus(g_DispatchObjs, 4, archer), ElementsAre(0, 0, 0, 0, 8, 8));
    EXPECT_THAT(candidateBonus(g_DispatchObjs, 1, archer), testing::Each(0));
}

TEST_F(CooperationTest, TheLineupLabelShowsForACombinationThatAddsNothing) {
    // A lineup without any bonus values: the label has to follow the members, not the size of the
    // bonus.
    g_tables.lineups.push_back({.members = {10001, 10009}, .name = "Even Pair"});
    openParty();
    place(1, member(1, 10001));
    EXPECT_FALSE(sees(tag(PartyView::kLineupLabel)));
    place(2, member(2, 10009));
    EXPECT_TRUE(sees(tag(PartyView::kLineupLabel)));
    EXPECT_EQ(g_lineupDispatch, decltype(g_lineupDispatch){});
}

TEST_F(CooperationTest, OffersShowTheirLineupBonusAndDetailsAndCanBeRenewed) {
    openParty();
    place(1, member(1, kNightMage));
    tapSlot(2);
    tap(button(Picker::kOffersTab));
    const std::uint32_t gold = g_pMyInfo->gold;
    tap(button(Picker::kNewListButton));
    step(2);
    EXPECT_EQ(g_pMyInfo->gold, gold - 2'000);

    Packet offers(msg::DispatchOffers);
    offers.writeU8(0).writeU8(3);
    // Of these three only the archer completes a lineup with the mage in slot 1, so exactly one
    // row may show a bonus. The unit id doubles as the uid, which lets the request be checked
    // below.
    for (const std::uint32_t unitId : {7U, kNightArcher, 10001U})
        offers << member(unitId, unitId).unit << std::array<int, 7>{};
    push(offers);
    EXPECT_EQ(count(textWith("Lineup bonus:")), 1U);
    EXPECT_TRUE(sees(textKey("dp_rand_text", formatKey("dp_attr5", 8) + formatKey("dp_attr6", 8))));
    screenshot("cooperation_offers");
    push(Packet(msg::DispatchOffers).writeU8(1));
    EXPECT_TRUE(sees(textKey("unit_no_money")));

    tap(ofClass<CAvtIcon>().in<Picker>().nth(0));
    tap(button(CLayerDetailDlg::kBackButton).in<CLayerDetailDlg>());
    tap(borrowButton(1));
    // The skipped byte comes before the uid in the request. The server does not know this pushed
    // offer and answers that the hero does not exist.
    EXPECT_EQ(sent(msg::DispatchSetSlot).at(0).skip(1).readU32(), kNightArcher);
    EXPECT_TRUE(sees(textKey("dp_bucunzai")));

    tapSlot(2);
    tap(button(Picker::kBackButton));
    EXPECT_FALSE(sees<Picker>());
    EXPECT_EQ(sent(msg::DispatchSetSlot).size(), 1U);
}

TEST_F(CooperationTest, EveryRefusalHasItsTip) {
    openParty();
    tap(button(Party::kStartButton));
    EXPECT_TRUE(sees(textKey("dp_renbuqi")));
    gatherParty();
    // Offer 0 is already in slot 2. The request still goes out and is refused by the reply, so it
    // counts among the five: four to fill the party and this one.
    borrowOffer(4, 0);
    EXPECT_TRUE(sees(textKey("dp_yijingpaiqian")));
    pickOwnHero();
    EXPECT_EQ(sent(msg::DispatchSetSlot).size(), 5U) << "the hero was in the slot already";

    // With no tries left the client refuses by itself, so no start request is sent.
    g_dispatchInfo.triesLeft = 0;
    tap(button(Party::kStartButton));
    EXPECT_TRUE(sees(textKey("dp_cishubuzu")));
    EXPECT_TRUE(sent(msg::DispatchStart).empty());
    // The server's refusal codes run on from 2 in the order of the keys.
    int code = 2;
    for (const char* key : {"dp_nomoney", "dp_cishubuzu", "dp_renbuqi"}) {
        push(Packet(msg::DispatchStart).writeU8(code++));
        EXPECT_TRUE(sees(textKey(key)));
    }
    EXPECT_TRUE(sent(msg::BattleStart).empty());
}

TEST_F(CooperationTest, NotesAreCountedAndListedEvenWhenTheirLineIsUnknown) {
    openEntry();
    Packet notes(msg::DispatchNotes);
    notes.writeU32(2);
    // Lines are numbered 0 to 2, so 3 has no name. Its note must still be listed, with a gap where
    // the name would stand, and counted with the other.
    for (const int line : {3, 1})
        notes.writeString("Odo").writeU8(0).writeU8(line).writeU32(0).writeU32(7).writeString("");
    push(notes);
    tap(button(Entry::kStartButton));
    EXPECT_EQ(textOf(tag(Party::kNoteCounter)), "2");
    tap(button(Party::kNotesButton));
    EXPECT_TRUE(sees("Odo took your hero to the Mage Sanctum I and cleared 7 stages."));
    EXPECT_TRUE(sees("Odo took your hero to the  I and cleared 7 stages."));
    screenshot("cooperation_notes");
    tap(button(DispatchNotesDlg::kBackButton).in<DispatchNotesDlg>());
    EXPECT_FALSE(sees<DispatchNotesDlg>());
    EXPECT_TRUE(sees<Party>());
}

TEST_F(CooperationTest, AResumedRunOpensAboveTheEntryScreenWithItsLineupBonuses) {
    openMapAfter(6005);
    // Replaces the server's own state reply, so that the busy circle is still up when the run
    // built here arrives.
    server().forceReply(msg::DispatchState, {});
    map().EnterHezuo();
    EXPECT_TRUE(BusyCircle::current());
    step();
    pushRunState(member(1, kNightMage), member(2, kNightArcher));
    EXPECT_TRUE(sees(textKey("dp_guanshu", 4)));
    EXPECT_TRUE(sees(text("Mage Sanctum III")));
    EXPECT_TRUE(sees(textKey("dp_cattr3", 40)));
    // The archer in slot 2 has its 8% as soon as the run is resumed, without any slot being
    // changed first.
    EXPECT_EQ(g_lineupDispatch[1][kAttack], 8U);

    tap(button(CLayerContinue::kBackButton));
    EXPECT_FALSE(sees<CLayerContinue>());
    EXPECT_TRUE(sees(textKey("dp_text2", 55)));
}

TEST_F(CooperationTest, ARefusedOrShortStateReplyShowsTheWaitingMapAndChangesNothing) {
    openMapAfter(6005);
    Packet refused(msg::DispatchState);
    refused.writeU8(1).writeU8(9);
    // This reply breaks off after the first hero's unit data. The 9 and the uid 5 differ from the
    // values set in the loop, so anything taken over before the end is reached would show.
    Packet cutShort(msg::DispatchState);
    cutShort.writeU8(0).writeU8(9).writeU32(5) << member(5, kNightArcher).unit;
    for (const Packet* reply : {&refused, &cutShort}) {
        g_dispatchInfo.triesLeft = 2;
        g_DispatchObjs = {member(1, kNightMage)};
        // The map is hidden before each reply, so seeing it afterwards means that the failed reply
        // itself brought it back.
        map().setVisible(false);
        push(*reply);
        EXPECT_TRUE(sees<CLayerMap>());
        EXPECT_FALSE(sees<Entry>());
        EXPECT_EQ(g_dispatchInfo.triesLeft, 2U);
        EXPECT_EQ(g_DispatchObjs[0].unit.uid, 1U);
        EXPECT_EQ(g_DispatchObjs[1].unit.uid, 0U);
    }
}

TEST_F(CooperationTest, ShortRepliesLeaveThePartyAndItsStarsAsTheyWere) {
    openParty();
    // One purchase first, so that there are stars and a buff to lose: 3 stars remain and the
    // fourth buff stands at 20.
    tap(buffButton("matk"));
    Packet buff(msg::DispatchBuyBuff);
    // Each of the three replies reports success but stops before its last fields, so an unchanged
    // state shows that the client reads to the end before it applies anything.
    buff.writeU8(kAttack).writeU8(0).writeU32(4);
    Packet reset(msg::DispatchReset);
    reset.writeU8(0).writeU16(1);
    Packet slot(msg::DispatchSetSlot);
    slot.writeU8(0).writeU8(2).writeU32(0) << member(9, kNightArcher).unit;
    for (const Packet* reply : {&buff, &reset, &slot}) {
        push(*reply);
        EXPECT_EQ(textOf(tag(Party::kStarCounter)), "3");
        EXPECT_THAT(g_buffvalue, ElementsAre(0, 0, 0, 20, 0, 0));
        EXPECT_EQ(g_DispatchObjs[1].unit.uid, 0U);
    }
}

}  // namespace
}  // namespace kavo::test
