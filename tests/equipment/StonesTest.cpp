/*
 * Plays through the rune stones: wearing, divining, buying with chips, feeding and the guide. Each
 * case starts from the four stones and three chips that prepare puts into the server's account,
 * acts by taps, and compares the screen with g_pMyInfo->stones and with that account. Changes
 * reach the client through replies, so checks wait for them or call step(). forceReply and
 * ignoreNext are set before the tap whose request they affect, while push delivers a packet no one
 * asked for.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "core/data/tables/EquipmentTables.h"
#include "core/net/Requests.h"
#include "equipment/stones/CLayerStone.h"
#include "equipment/stones/CLayerStoneDlg.h"
#include "equipment/stones/CLayerStoneDlg2.h"
#include "equipment/stones/CLayerStoneDlg3.h"
#include "equipment/stones/StoneWidgets.h"
#include "main/lobby/CLayerLobby2.h"
#include "main/system/CLayerSystem.h"
#include "shop/prompts/CLayerReChargeDlg.h"
#include "support/GuideSteps.h"
#include "support/MainTest.h"
#include "ui/auto_play_audio.h"
#include "ui/guide/CLayerLead.h"
#include "ui/overlays/BusyCircle.h"
#include "ui/text/Format.h"
#include "widgets/TableView.h"

namespace kavo::test {
namespace {

// Unnumbered names count on from the one before, and the slots and bonus lines are addressed by
// adding to kSlot1 and kBonusValue1.
enum Tag {
    kWornTab = 100004,
    kDivineTab,
    kStonesTab,
    kChipsTab,
    kDivine = 100031,
    kTenInARow,
    kJump,
    kChipCount = 100043,
    kExchange,
    kSlot1 = 100221,
    kSlot2,
    kBonusValue1 = 100240,
    kCost = 100366,
    kPutOn = 110001,
    kReplace,
    kUpgrade = 120001,
    kReturn,
    kAllOfRankC,
    kPreviewLevel = 120008,
};

// The fields are id, kind, quality, slot and experience. Slot 0 means not worn, so this is the one
// stone worn at the start.
const StoneInfo kWornLife{9001, kStoneHp, 2, 1, 960};
const StoneInfo kTarget{9002, kStoneSwordCard, 0, 0, 0};
const StoneInfo kPlainFood{9003, kStoneArrowCard, 0, 0, 100};
const StoneInfo kFineFood{9004, kStoneCritical, 1, 0, 0};

Query iconOf(const StoneInfo& stone) {
    return picture(stoneIconPicture(*GetStone(stone)));
}

// The same icon also appears in the list behind the upgrade dialog, so taps on food have to be
// confined to the dialog.
Query candidate(const StoneInfo& stone) {
    return iconOf(stone).in<CLayerStoneDlg2>();
}

// A view of the live data, not a copy: what it shows changes as replies arrive.
const RuneStones& stones() {
    return g_pMyInfo->stones;
}

class StonesTest : public MainTest {
protected:
    void prepare(server::Account& account) override {
        account.stones = {kWornLife, kTarget, kPlainFood, kFineFood};
        account.stoneChips = 3;
    }

    void open(int tab) {
        tap(button(CLayerLobby2::kStones).in<CLayerLobby2>());
        tap(button(tab));
    }

    void openUpgrade() {
        open(kStonesTab);
        tap(iconOf(kTarget));
    }

    bool isEnabled(int wanted) { return dynamic_cast<MenuItem&>(waitFor(button(wanted))).isEnabled(); }
    // Each row of food has one "Lv." label, so counting the labels counts the rows.
    std::size_t candidates() { return count(textWith("Lv.").in(ofClass<TableView>().in<CLayerStoneDlg2>())); }
};

TEST_F(StonesTest, AStoneIsPutOnAndAnotherReplacesIt) {
    open(kWornTab);
    tap(button(kSlot2));
    screenshot("stones_owned");
    tap(iconOf(kTarget));
    EXPECT_FALSE(sees(button(kReplace)));
    EXPECT_EQ(waitFor(text(GetStone(kTarget)->name).in<CLayerStoneDlg>()).getContentSize(), Size(60, 20));
    screenshot("stones_put_on");
    tap(button(kPutOn));
    waitUntil([] { return stones().bonus[kStoneSwordCard] == 1; });
    EXPECT_EQ(textOf(tag(kBonusValue1)), "+1");
    // The second line comes from kWornLife, which has been in slot 1 since the start.
    EXPECT_EQ(textOf(tag(kBonusValue1 + 1)), "+360");
    screenshot("stones_worn");

    tap(button(kSlot2));
    tap(iconOf(kFineFood));
    EXPECT_FALSE(sees(button(kPutOn)));
    tap(button(kReplace));
    // Both halves matter: the old stone's bonus must go as the new one's arrives, or the two would
    // add up in one slot.
    waitUntil([] { return stones().bonus[kStoneSwordCard] == 0 && stones().bonus[kStoneCritical] == 2; });

    // The last byte is the result; 1 refuses the change and brings up the message.
    server().forceReply(Packet(msg::WearStone).writeU32(kTarget.id).writeU8(2).writeU8(1));
    tap(button(kSlot2));
    tap(iconOf(kTarget));
    tap(button(kReplace));
    waitFor(textKey("stone4"));
}

TEST_F(StonesTest, TenDivinationsUseUpTheFreeOnesAndThenCostGold) {
    open(kDivineTab);
    EXPECT_EQ(textOf(tag(kCost)), "0");
    const std::uint32_t gold = g_pMyInfo->gold;
    tap(button(kTenInARow));
    tap(button(kDivine));
    // Tapping again during a run of ten must not start another one, so ten requests are sent in
    // total.
    tap(button(kDivine));
    EXPECT_EQ(sent(msg::Divine).size(), 10u);
    stepSeconds(3);
    EXPECT_LT(g_pMyInfo->gold, gold);
    EXPECT_NE(textOf(tag(kCost)), "0");
    EXPECT_EQ(stones().list.size(), account().stones.size());
    EXPECT_EQ(stones().chips, account().stoneChips);
    EXPECT_FALSE(sees(picture("stoneicon/chip.png")));

    editAccount([](server::Account& account) { account.gold = 0; });
    tap(button(kDivine));
    waitFor(textKey("stone2"));
    // A refusal for lack of gold also has to end the waiting state, or the screen would stay
    // blocked.
    EXPECT_FALSE(BusyCircle::current());
}

TEST_F(StonesTest, EachDivinationEffectPlaysItsOwnMovement) {
    open(kDivineTab);
    const CLayerStone& screen = *find<CLayerStone>();
    // Movements come and go with the effects, so the screen is polled until the wanted one is
    // shown.
    const auto plays = [&](const char* movement) {
        waitUntil([&] { return testing::Value(shownMovements(screen), testing::Contains(movement)); });
    };
    plays("fuwenjihuo_eft");
    const std::uint32_t gold = g_pMyInfo->gold;
    // After two leading bytes come the position, the kind, the quality, the stone's id and the
    // gold left. Sending the present gold leaves the player's purse as it was.
    push(
        Packet(msg::Divine).writeU8(0).writeU8(0).writeU8(1).writeU8(kStoneNone).writeU8(0).writeU32(0).writeU32(gold));
    plays("fuwenshibai_eft");
    push(Packet(msg::Divine)
             .writeU8(0)
             .writeU8(0)
             .writeU8(2)
             .writeU8(kStoneSwordCard)
             .writeU8(0)
             .writeU32(9100)
             .writeU32(gold));
    plays("fuwenbiaoqian_eft");
    plays("fuwenxingxing_eft");
}

// However many yields a server repeats, a few icons fly at a time and every yield arrives.
TEST_F(StonesTest, RepeatedDivinationsFlyAFewIconsAtATime) {
    open(kDivineTab);
    const std::uint32_t gold = g_pMyInfo->gold;
    for (int reply = 0; reply < 500; ++reply) {
        // Pushed replies do not touch the server's account, so its chip count still serves as the
        // starting figure below.
        server().push(Packet(msg::Divine).writeU8(0).writeU8(0).writeU8(1).writeU8(kStoneChip).writeU8(0).writeU32(0)
                      << gold);
    }
    // One step takes in the 500 replies. The chips are counted at once, while the icons on their
    // way stay at 20 or fewer.
    step();
    EXPECT_EQ(stones().chips, account().stoneChips + 500);
    EXPECT_GT(count(picture("stoneicon/chip.png")), 0u);
    EXPECT_LE(count(picture("stoneicon/chip.png")), 20u);
    stepSeconds(3);
    EXPECT_FALSE(sees(picture("stoneicon/chip.png")));
}

TEST_F(StonesTest, CrystalsJumpToTheFifthCard) {
    open(kDivineTab);
    tap(button(kJump));
    waitFor(textKey("stone3"));
    EXPECT_FALSE(isEnabled(kJump));
    // The fifth card is marked and the next one is not.
    EXPECT_TRUE(sees(tag(100357)));
    EXPECT_FALSE(sees(tag(100358)));
    stepSeconds(3);
    screenshot("stones_divination");

    // Result 1 means too few crystals, which opens the recharge prompt.
    push(Packet(msg::JumpDivination).writeU8(1));
    waitFor<CLayerReChargeDlg>();
}

TEST_F(StonesTest, ValuesOutOfRangeAreLeftOut) {
    open(kDivineTab);
    const std::uint32_t gold = g_pMyInfo->gold;
    // Position 200, kind 77 and quality 9 are all out of range.
    push(Packet(msg::Divine).writeU8(0).writeU8(0).writeU8(200).writeU8(77).writeU8(9).writeU32(1).writeU32(gold));
    // This one breaks off after the position, so even a plausible 3 must not be taken over.
    push(Packet(msg::Divine).writeU8(0).writeU8(0).writeU8(3));
    // Here just the quality is wrong: 4 is one past the last of the four qualities, 0 to 3.
    push(Packet(msg::Divine)
             .writeU8(0)
             .writeU8(0)
             .writeU8(0)
             .writeU8(kStoneSwordCard)
             .writeU8(4)
             .writeU32(2)
             .writeU32(gold));
    EXPECT_EQ(stones().position, 0);
    EXPECT_EQ(g_pMyInfo->gold, gold);
    EXPECT_EQ(stones().list.size(), account().stones.size());

    const std::uint32_t crystals = g_pMyInfo->crystals;
    // The result reports success but nothing follows it, so neither position nor crystals may
    // change.
    push(Packet(msg::JumpDivination).writeU8(0));
    // Announces nine stones and brings none; the old list has to survive.
    push(Packet(msg::Stones).writeU32(9));
    EXPECT_EQ(stones().position, 0);
    EXPECT_EQ(g_pMyInfo->crystals, crystals);
    EXPECT_FALSE(sees(textKey("stone3")));
    EXPECT_EQ(stones().chips, account().stoneChips);
    EXPECT_EQ(stones().list.size(), account().stones.size());

    editAccount([](server::Account& account) {
        // Twelve stones are sent and ten arrive: kind 40 and quality 7 drop out, while slot 99
        // merely counts as not worn.
        account.stones = {{1, 40, 0, 1}, {2, kStoneHp, 7, 2}, {3, kStoneHp, 0, 99}};
        // The U keeps the sum unsigned, since braces refuse to narrow an int to the unsigned id.
        for (std::uint8_t kind = 1; kind <= 9; ++kind) account.stones.push_back({10U + kind, kind, 0, 3});
    });
    sendRequest(msg::Stones);
    step();
    EXPECT_EQ(stones().list.size(), 10u);
    EXPECT_TRUE(std::ranges::all_of(stones().list, isValidStone));
    // Nine kinds claim slot 3, but the list of bonuses ends at eight.
    EXPECT_EQ(bonusOrder(stones().list).size(), 8u);
    tap(button(kStonesTab));
    EXPECT_EQ(count(text("Lv.1").in<CLayerStone>()), 10u);
}

TEST_F(StonesTest, ChipsBuyTheSelectedStone) {
    open(kChipsTab);
    const fuwenshiinfo& row = g_vfuwenshiinfo.front();
    EXPECT_EQ(waitFor(text(row.name).in(ofClass<TableView>())).getContentSize(), Size(60, 20));
    // The four qualities of a kind share its name.
    const Query offer = text(formatText(row.description, row.valuePerLevel));
    tap(offer);
    // A second tap takes the selection back, so the exchange that follows has nothing to buy and
    // says so.
    tap(offer);
    tap(button(kExchange));
    waitFor(textKey("stone6"));
    tap(offer);
    tap(button(kExchange));
    // The stone costs two of the three chips. The one left over is too little for the next
    // exchange, which opens CLayerStoneDlg3.
    waitFor(text("1").with(tag(kChipCount)));
    EXPECT_EQ(stones().list.back().kind, row.kind);
    stepSeconds(3);
    screenshot("stones_chips");

    tap(button(kExchange));
    waitFor<CLayerStoneDlg3>();
    screenshot("stones_no_chips");
    tap(button(130001));
    EXPECT_FALSE(sees<CLayerStoneDlg3>());
}

TEST_F(StonesTest, FeedingPreviewsTheLevelAndConsumesTheStones) {
    openUpgrade();
    EXPECT_FALSE(isEnabled(kUpgrade));
    // Ticks the quality 0 food, which is kPlainFood alone; kFineFood has quality 1 and stays.
    tap(button(kAllOfRankC));
    EXPECT_EQ(textOf(tag(kPreviewLevel)), "Lv.2");
    screenshot("stones_upgrade");
    tap(button(kUpgrade));
    EXPECT_FALSE(isEnabled(kReturn));
    // While the effect runs, the return button is disabled and ticks are ignored. Otherwise the
    // preview would include a stone that was not sent.
    tap(candidate(kFineFood));
    waitUntil([this] { return isEnabled(kReturn); });

    EXPECT_EQ(textOf(tag(kPreviewLevel)), "Lv.2") << "a tick during the effect must not count";
    // The food brings more than the 100 experience it had gathered: 30 is added for the stone
    // itself.
    EXPECT_EQ(account().stone(kTarget.id)->exp, 130u);
    EXPECT_EQ(candidates(), 1u);
    tap(button(kReturn));
    EXPECT_FALSE(sees(iconOf(kPlainFood)));
    EXPECT_FALSE(sees<CLayerStoneDlg2>());
}

TEST_F(StonesTest, ARefusedUpgradeIsNotCelebrated) {
    openUpgrade();
    tap(candidate(kPlainFood));
    // Result 1 refuses the feeding: no sound of success, the preview falls back to the present
    // level and the way out stays open.
    server().forceReply(Packet(msg::FeedStone).writeU8(1));
    tap(button(kUpgrade));
    EXPECT_FALSE(heard(sound::kSuccess));
    EXPECT_EQ(textOf(tag(kPreviewLevel)), "Lv.1");
    EXPECT_TRUE(isEnabled(kReturn));
}

TEST_F(StonesTest, ALateStoneListStillRemovesWhatWasFed) {
    openUpgrade();
    tap(candidate(kPlainFood));
    // The list that normally follows the upgrade never comes, so the fed stone is still shown
    // until a later list arrives.
    server().ignoreNext(msg::Stones);
    tap(button(kUpgrade));
    waitUntil([this] { return isEnabled(kReturn); });
    EXPECT_EQ(candidates(), 2u);
    sendRequest(msg::Stones);
    step();
    EXPECT_EQ(candidates(), 1u);
}

// Only a stone in one of the eight slots counts as worn.
TEST(StoneFeedTest, TheCandidatesAreTheOtherStonesOutsideTheSlots) {
    // Ids 2 and 3 sit in slots 1 and 8, 5 is the stone being fed and 6 has an unknown kind. Id 4
    // in slot 9 lies outside the slots and may be eaten.
    const std::vector<StoneInfo> stones{{1, kStoneHp, 0, 0}, {2, kStoneHp, 0, 1}, {3, kStoneHp, 0, 8},
                                        {4, kStoneHp, 0, 9}, {5, kStoneHp, 0, 0}, {6, 40, 0, 0}};
    std::vector<std::uint32_t> ids;
    for (const StoneInfo& stone : feedCandidates(stones, 5)) ids.push_back(stone.id);
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 4}));
}

TEST_F(StonesTest, FeedingStopsAtTheLastLevelAndGoesOutInHundreds) {
    StoneInfo nearlyFull = kTarget;
    nearlyFull.exp = 92159;
    StoneFeed feed(nearlyFull, {kPlainFood, kFineFood});
    EXPECT_TRUE(feed.toggle(0));
    // The first food already lifts the stone to level 12, the last one, so a further stone would
    // be wasted and is refused.
    EXPECT_FALSE(feed.toggle(1));
    EXPECT_EQ(stoneLevel(feed.preview()), 12);
    feed.setQualityTicked(0, false);
    EXPECT_EQ(feed.preview().exp, nearlyFull.exp);

    std::vector<std::uint32_t> counts;
    // Each request holds the target's id and then the number of stones it carries, so 250 become
    // 100, 100 and 50.
    for (Packet& request : feedStoneRequests(1, std::vector<std::uint32_t>(250))) {
        request.rewind().readU32();
        counts.push_back(request.readU32());
    }
    EXPECT_EQ(counts, (std::vector<std::uint32_t>{100, 100, 50}));
}

TEST_F(StonesTest, TheHelpPageReviewsTheScreen) {
    tap(button(CLayerLobby2::kSystem).in<CLayerLobby2>());
    stepSeconds(1);
    tap(button(60020).in<CLayerSystem>());
    stepSeconds(1);
    tap(button(60051).in<CLayerSystem>());
    for (const char* key : {"leadreview_fuwenshi1", "leadreview_fuwenshi2", "leadreview_fuwenshi3"}) {
        waitFor(textKey(key));
        // A tap on the page turns to the next text; after the third, the stone screen closes by
        // itself.
        tap(Point(240, 400));
    }
    EXPECT_FALSE(sees<CLayerStone>());
    EXPECT_FALSE(guides().isRunning());
}

using StonesGuideTest = EnterMainTest;

TEST_F(StonesGuideTest, ANewcomerWithoutGoldIsLedToWearAStone) {
    enterAsNewcomer([](server::Account& account) {
        // Clears the single bit of the stones guide, so that it is the one guide still to run.
        account.finishedGuides = kAllGuides & ~(1U << kGuideStones);
        account.mapStars[3030] = 3;
        account.gold = 0;
    });
    waitFor(textKey("MainToStone"));
    std::set<int> stepsSeen;
    // The limit of 15 turns lets a guide that is stuck end in the assertion below instead of
    // looping forever.
    for (int turn = 0; turn < 15 && guides().isRunning(); ++turn) {
        stepSeconds(1);
        if (guides().currentStep() == 5) screenshot("stones_guide");
        if (guides().isRunning(kGuideStones) && guides().isStepShowing()) {
            stepsSeen.insert(guides().currentStep());
            EXPECT_LE(shareOfControlUnderText(), kSliverOfControl) << guides().currentStep();
        }
        obeyGuideStep(*this);
    }
    ASSERT_FALSE(guides().isRunning()) << "stuck at step " << guides().currentStep();
    EXPECT_EQ(account().finishedGuides, kAllGuides);
    // Step 3 is not demanded, as the set need only contain the steps listed.
    EXPECT_THAT(stepsSeen, testing::IsSupersetOf({1, 2, 4, 5, 6, 7, 8}));
    EXPECT_EQ(stones().list.at(0).slot, 1);

    tap(button(CLayerLobby2::kStones).in<CLayerLobby2>());
    EXPECT_TRUE(sees(picture("knight/stone/knight_stone_pagestone_lv35.png")));
    // The eighth slot does not open the list of stones: the slots are still on view after the tap.
    tap(button(kSlot1 + 7));
    EXPECT_TRUE(sees(button(kSlot1)));
}

}  // namespace
}  // namespace kavo::test
