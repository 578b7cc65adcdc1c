/*
 * Tests the summon pane in the shop, from the rules of free draws and prices up to the whole way
 * through the screen. A draw starts with a tap on an altar and one on the dialog's button; the
 * client then sends msg::Summon or msg::SummonTen, takes the heroes from msg::Summon replies,
 * plays the reveal with the music turned down and ends on a result page with its own buttons. Most
 * tests let the server answer as usual, while others force, repeat, shorten or withhold the reply
 * and check that the pane finds its way back. The AltarsTest cases need neither server nor screen.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "audio/Audio.h"
#include "core/data/CGameInfo.h"
#include "core/data/tables/UnitTables.h"
#include "roster/RosterMessages.h"
#include "roster/detail/CLayerDetail.h"
#include "roster/summon/AltarDlg.h"
#include "roster/summon/CLayerSummon.h"
#include "roster/summon/CLayerSummonJob.h"
#include "roster/summon/CLayerSummonPick.h"
#include "roster/summon/CLayerSummonWXShareDlg.h"
#include "roster/team/CLayerSouls.h"
#include "scene/Director.h"
#include "server/player/Roster.h"
#include "shop/CLayerShop.h"
#include "shop/CLayerUpInfo.h"
#include "shop/prompts/CLayerReChargeDlg.h"
#include "support/HostileServer.h"
#include "support/LongRun.h"
#include "support/MainTest.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/widgets/CAvtIcon.h"

namespace kavo::test {
namespace {

// Looks inside the summon pane alone. The altar dialog's buttons are found this way too.
Query paneButton(int tag) {
    return button(tag).in<CLayerSummon>();
}

// The shop's tabs are hidden while a draw runs, so this one also tells whether the pane is back at
// the altars.
Query itemTab() {
    return tag(CLayerShop::kFirstTabBox + int{CLayerShop::kItemTab});
}

// A reply to a draw at the high altar, without its hero.
Packet summonReply(std::uint8_t code) {
    // The fields in their order: the altar, the paid flag, the code. With the code of a success
    // the hero has to follow.
    return Packet(msg::Summon).writeU8(Altar::High).writeU8(1).writeU8(code);
}

// The crystals and tickets are those the client has when the packet is built, so the reply by
// itself leaves them unchanged.
Packet summoned(const ObjectUnitInfo& hero) {
    return summonReply(SummonReply::kSummoned) << hero << g_pMyInfo->crystals << g_pMyInfo->summonTickets;
}

// As many as a server could pile up while a phone is busy, and in `./check --long` ten times more.
int floodCount() {
    return isLongRun() ? 20'000 : 2'000;
}

class SummonTest : public MainTest {
protected:
    // The base class brings the game to the main screen; the bar can be tapped only after that.
    void SetUp() override {
        MainTest::SetUp();
        tapBar(LAYER_SHOP);
    }

    // Returns after the second tap without waiting for the reveal. A test that needs the result
    // has to wait for one of the result page's buttons.
    void draw(AltarView::Button altar, AltarDlg::Button kind) {
        tap(paneButton(altar));
        tap(paneButton(kind));
    }

    // Sends the state of the free draws unasked, so a test can choose the countdowns.
    void setAltars(const FreeDraws& draws) { push(Packet(msg::SummonAltars).writeU8(0) << draws); }

    // The altar and the paid flag.
    std::pair<int, int> lastOrder(MessageId id) {
        // Works on a copy, as reading moves through the packet. At least one message of this id
        // must have been sent: with none, the index wraps around and at() throws.
        Packet request = sent(id).at(sent(id).size() - 1);
        // Braces evaluate from left to right, so the altar is read before the flag.
        return {request.readU8(), request.readU8()};
    }
};

// A free draw makes the single one cost nothing and does not make ten free: 3000 are needed at the
// high altar. The price table's entries for ten count together with the free draw, giving 590 and
// 600; without it the middle altar stays at 1000.
TEST(AltarsTest, TheCrystalsNeededDependOnTheFreeDrawAndThePriceTable) {
    using enum DrawKind;
    CGameInfo prices;
    EXPECT_EQ(crystalsNeeded(Altar::Middle, Single, false, prices), 100u);
    EXPECT_EQ(crystalsNeeded(Altar::High, Single, true, prices), 0u);
    EXPECT_EQ(crystalsNeeded(Altar::High, Ten, true, prices), 3000u);
    prices.updatePrices({{PriceType::SummonMiddleTen, 90}, {PriceType::SummonHighTen, 270}});
    EXPECT_EQ(crystalsNeeded(Altar::Middle, Ten, true, prices), 590u);
    EXPECT_EQ(crystalsNeeded(Altar::High, Ten, true, prices), 600u);
    EXPECT_EQ(crystalsNeeded(Altar::Middle, Ten, false, prices), 1000u);
}

TEST(AltarsTest, TheMiddleAltarShowsFreeByItsFlagOrCountdownAndDrawsFreeByItsFlagAlone) {
    struct Case {
        FreeDraws draws;
        bool middleShown, middleDrawn, highShown;
    };
    // The middle altar shows free with any flag but 0 or with its countdown at 0, and draws free
    // with flag 1 alone. The first case, flag 0 and 0 seconds, is thus shown as free and yet paid
    // for. The high altar has a countdown only, so both answers agree.
    const Case cases[] = {
        {{.middleFlag = 0, .middleSeconds = 0, .highSeconds = 0}, true, false, true},
        {{.middleFlag = 1, .middleSeconds = 30, .highSeconds = 5}, true, true, false},
        {{.middleFlag = 2, .middleSeconds = 30}, true, false, true},
        {{.middleFlag = 0, .middleSeconds = 30}, false, false, true},
    };
    for (const Case& each : cases) {
        const FreeDraws& d = each.draws;
        EXPECT_EQ(d.showsFree(Altar::Middle), each.middleShown) << d.middleFlag << " " << d.middleSeconds;
        EXPECT_EQ(d.drawIsFree(Altar::Middle), each.middleDrawn) << d.middleFlag << " " << d.middleSeconds;
        EXPECT_EQ(d.showsFree(Altar::High), each.highShown) << d.highSeconds;
        EXPECT_EQ(d.drawIsFree(Altar::High), each.highShown) << d.highSeconds;
    }
}

// A paid flag of 1 leaves the state as it was at the altars tried with it. A flag of 2 uses up the
// free draw of the middle altar but not that of the high one, and a job altar has none to use up.
TEST(AltarsTest, AGrantedDrawUsesUpOnlyTheFreeDrawThatItTook) {
    struct Case {
        Altar altar;
        std::uint8_t paidFlag;
        FreeDraws after;
    };
    const FreeDraws before{.juniorLeft = 2, .middleFlag = 1, .middleSeconds = 30, .highSeconds = 0};
    // Applies a change to a copy of the state before, so a case names only the fields that differ.
    const auto with = [&](auto change) {
        FreeDraws draws = before;
        change(draws);
        return draws;
    };
    const Case cases[] = {
        {Altar::Junior, 0, with([](FreeDraws& d) { d.juniorLeft = 1, d.juniorSeconds = 600; })},
        {Altar::Junior, 1, before},
        {Altar::Middle, 0, with([](FreeDraws& d) { d.middleFlag = 0; })},
        {Altar::Middle, 2, with([](FreeDraws& d) { d.middleFlag = 0; })},
        {Altar::Middle, 1, before},
        {Altar::High, 0, with([](FreeDraws& d) { d.highSeconds = 259200; })},
        {Altar::High, 2, before},
        {jobAltar(kJobSword), 0, before},
    };
    for (const Case& each : cases) {
        FreeDraws draws = before;
        draws.noteDraw(each.altar, each.paidFlag);
        // Printed as int, since an 8-bit number would come out as a character.
        EXPECT_EQ(draws, each.after) << int{static_cast<std::uint8_t>(each.altar)} << " " << int{each.paidFlag};
    }
}

// Goes from the altars through two reveals and back. The first order is altar 2 with paid flag 0
// and costs nothing; the second carries flag 1 and takes 300 crystals.
TEST_F(SummonTest, TheFreeDrawRevealsAHeroAndTheNextOneCostsCrystals) {
    // A copy, because the draws change g_pMyInfo in place.
    const CMyInfo before = *g_pMyInfo;
    // The altars show their state at the first tick of the countdowns.
    EXPECT_FALSE(sees(textKey("shop_mianfei")));
    stepSeconds(1.2f);
    EXPECT_EQ(count(textKey("shop_mianfei")), 2u);
    tap(paneButton(AltarView::kHighButton));
    screenshot("summon_altar_dialog");
    tap(paneButton(AltarDlg::kSingleButton));
    EXPECT_EQ(lastOrder(msg::Summon), std::pair(2, 0));
    EXPECT_FALSE(sees(itemTab()));
    // The music is down for the reveal and back at full volume once the result stands.
    EXPECT_LT(audio::musicVolume(), 1);
    stepSeconds(0.9f);
    screenshot("summon_gathering");
    stepSeconds(1.8f);
    screenshot("summon_reveal");
    waitFor(paneButton(CLayerSummon::kBackButton));
    screenshot("summon_result");
    EXPECT_EQ(audio::musicVolume(), 1);
    EXPECT_EQ(g_pMyInfo->crystals, before.crystals);
    // The frame remembers the hero just drawn, the last in the server's roster, for the guide to
    // use.
    EXPECT_EQ(frame().tutorialUnit(), account().units.back().uid);

    tap(paneButton(CLayerSummon::kAgainButton));
    EXPECT_EQ(lastOrder(msg::Summon), std::pair(2, 1));
    tap(paneButton(CLayerSummon::kShareButton));
    tap(button(CLayerSummonWXShareDlg::kShareButton).in<CLayerSummonWXShareDlg>());
    EXPECT_TRUE(sees(textKey("dragon_no_open")));
    screenshot("summon_share");
    tap(button(CLayerSummonWXShareDlg::kCancelButton).in<CLayerSummonWXShareDlg>());
    tap(paneButton(CLayerSummon::kBackButton));
    EXPECT_EQ(g_pMyInfo->crystals, before.crystals - 300);
    EXPECT_EQ(g_pMyInfo->units.size(), before.units.size() + 2);
    // The free draw started the high altar's 72 hours, and some seconds of them have passed.
    EXPECT_TRUE(sees("71:59:"));
    stepSeconds(3);
    screenshot("summon");
    tap(itemTab());
    EXPECT_FALSE(sees<CLayerSummon>());
}

// The second ten have to replace the icons of the first: the count stays at 10 while the roster
// grows by 20.
TEST_F(SummonTest, TenDrawsShowTenIconsAndJoinTheRoster) {
    const std::size_t owned = g_pMyInfo->units.size();
    draw(AltarView::kHighButton, AltarDlg::kTenButton);
    waitFor(paneButton(CLayerSummon::kTenAgainButton));
    stepSeconds(0.5f);
    screenshot("summon_ten");
    EXPECT_EQ(count(ofClass<CAvtIcon>()), 10u);
    EXPECT_FALSE(sees(paneButton(CLayerSummon::kAgainButton)));

    tap(paneButton(CLayerSummon::kTenAgainButton));
    waitFor(paneButton(CLayerSummon::kBackButton));
    EXPECT_EQ(count(ofClass<CAvtIcon>()), 10u);
    EXPECT_EQ(g_pMyInfo->units.size(), owned + 20);
    tap(paneButton(CLayerSummon::kBackButton));
    EXPECT_FALSE(sees<CAvtIcon>());
}

// After a single draw a touch on the hero opens the detail; after ten it has to hit an icon.
TEST_F(SummonTest, ATouchOnADrawnHeroOpensItsDetail) {
    // Counts back from the newest war soul in the server's roster, 0 being the last one drawn.
    const auto nameOfDrawn = [this](int fromLast) {
        return text(GetUnitInfoByid(account().units.rbegin()[fromLast].base.unitId)->name).in<CLayerDetail>();
    };
    draw(AltarView::kHighButton, AltarDlg::kSingleButton);
    // Full volume marks the end of the reveal, and the touch is made only then.
    waitUntil([] { return audio::musicVolume() == 1; });
    tap(Point(240, 400));
    EXPECT_TRUE(sees(nameOfDrawn(0)));
    state().delDetail();

    tap(paneButton(CLayerSummon::kTenButton));
    waitFor(paneButton(CLayerSummon::kTenAgainButton));
    tap(Point(20, 200));
    EXPECT_FALSE(sees<CLayerDetail>());
    tap(ofClass<CAvtIcon>().nth(3));
    // nth() counts from 0, so this is the fourth of ten, with six drawn after it.
    EXPECT_TRUE(sees(nameOfDrawn(6)));
    state().delDetail();

    // Ten more asked for without the crystals: the ten stay on the screen, but no longer open a detail.
    g_pMyInfo->crystals = 0;
    tap(paneButton(CLayerSummon::kTenAgainButton));
    tap(button("etc/knight_talent_cancel.png").in<CLayerReChargeDlg>());
    EXPECT_EQ(count(ofClass<CAvtIcon>()), 10u);
    tap(ofClass<CAvtIcon>().nth(3));
    EXPECT_FALSE(sees<CLayerDetail>());
}

// Feeds the reveal by hand, without a server, so the ten kinds and their order are known. The
// layer must be initialised and the reveal built and reset to ten before the first hero is
// collected.
TEST_F(SummonTest, OfTenTheLastHeroOfTheBestQualityIsShownAndAnUnknownOneLeavesAGap) {
    const Ref<LayerDlg> pane = LayerDlg::create();
    pane->initAnimLayer("pane");
    SummonReveal reveal(*pane);
    reveal.build();
    reveal.reset(DrawKind::Ten);
    std::uint32_t uid = 0;
    for (const std::uint32_t kind : {10004, 10010, 10007, 20010, 7, 10001, 10001, 10001, 10001, 10009}) {
        const bool complete = reveal.collect({.uid = ++uid, .base = {.unitId = kind}});
        // The fifth kind, 7, is the unknown one. It still counts, otherwise the tenth hero would
        // not complete the draw.
        EXPECT_EQ(complete, uid == 10);
    }
    EXPECT_EQ(reveal.shownUnit().uid, 4u);
}

// The countdowns of 2 and 3 seconds run out one after the other: after 2.4 seconds the middle
// altar shows free, after 3.6 the high one as well.
TEST_F(SummonTest, TheMiddleAltarShowsFreeWhenItsCountdownIsOutButDrawsFreeOnlyByItsFlag) {
    // They count a second before they show.
    setAltars({.middleSeconds = 2, .highSeconds = 3});
    stepSeconds(1.2f);
    EXPECT_TRUE(sees(text("00:00:01" + getStringByName("shop_houmianfei"))));
    EXPECT_TRUE(sees(text("00:00:02" + getStringByName("shop_houmianfei"))));
    EXPECT_FALSE(sees(textKey("shop_mianfei")));
    stepSeconds(1.2f);
    EXPECT_EQ(count(textKey("shop_mianfei")), 1u);
    EXPECT_FALSE(sees(text("00:00:00" + getStringByName("shop_houmianfei"))));
    stepSeconds(1.2f);
    EXPECT_EQ(count(textKey("shop_mianfei")), 2u);

    tap(paneButton(AltarView::kMiddleButton));
    EXPECT_TRUE(sees(textKey("shop_mianfei").in<AltarDlg>()));
    EXPECT_FALSE(sees(text("100").in<AltarDlg>()));
    EXPECT_TRUE(sees(text("1000").in<AltarDlg>()));
    screenshot("summon_middle_shown_free");
    // The dialog says free, but with the flag at 0 the draw costs 100. With 99 the recharge dialog
    // comes and no order leaves; with 100 the order goes out marked as paid.
    g_pMyInfo->crystals = 99;
    tap(paneButton(AltarDlg::kSingleButton));
    EXPECT_TRUE(sees<CLayerReChargeDlg>());
    EXPECT_TRUE(sent(msg::Summon).empty());
    tap(button("etc/knight_talent_cancel.png").in<CLayerReChargeDlg>());

    g_pMyInfo->crystals = 100;
    draw(AltarView::kMiddleButton, AltarDlg::kSingleButton);
    EXPECT_EQ(lastOrder(msg::Summon), std::pair(1, 1));
}

TEST_F(SummonTest, WithoutCrystalsNothingIsSent) {
    // One below the 600 that AltarsTest gets for ten at the high altar with an open free draw and
    // an updated price table.
    g_pMyInfo->crystals = 599;
    draw(AltarView::kHighButton, AltarDlg::kTenButton);
    EXPECT_TRUE(sees<CLayerReChargeDlg>());
    // The altar dialog has to close before the recharge dialog takes over, and no order may be
    // sent.
    EXPECT_FALSE(sees<AltarDlg>());
    EXPECT_TRUE(sent(msg::SummonTen).empty());
}

// The refusal has to end the draw of ten. If the reveal still waited for ten heroes, the single
// one that follows would be taken as the first of them and its result page would not come.
TEST_F(SummonTest, ARefusedTenDrawDoesNotSwallowTheNextSingleOne) {
    draw(AltarView::kHighButton, AltarDlg::kSingleButton);
    // Draws of ten are answered with msg::Summon packets as well; the first argument names the
    // request that gets them.
    server().forceReply(msg::SummonTen, {summonReply(SummonReply::kAltarClosed)});
    tap(paneButton(CLayerSummon::kTenButton));
    EXPECT_TRUE(sees(textKey("shop_noopen")));
    EXPECT_TRUE(sees(itemTab()));

    draw(AltarView::kMiddleButton, AltarDlg::kSingleButton);
    waitFor(paneButton(CLayerSummon::kAgainButton));
}

// The reply stops four bytes into the hero. Nothing may be taken from it: no request for the
// hero's details, no change of crystals, and both free draws still on show.
TEST_F(SummonTest, AReplyThatEndsBeforeItsHeroRevealsNothing) {
    const std::uint32_t crystals = g_pMyInfo->crystals;
    server().forceReply(msg::Summon, {Packet(msg::Summon).writeU8(Altar::High).writeU8(0).writeU8(0).writeU32(7)});
    draw(AltarView::kHighButton, AltarDlg::kSingleButton);
    stepSeconds(1);
    EXPECT_TRUE(sent(msg::UnitUpdate).empty());
    EXPECT_EQ(audio::musicVolume(), 1);
    EXPECT_EQ(g_pMyInfo->crystals, crystals);
    EXPECT_TRUE(sees(itemTab()));
    for (const int altar : {AltarView::kMiddleButton, AltarView::kHighButton, AltarView::kJobButton}) {
        EXPECT_TRUE(sees(paneButton(altar))) << altar;
    }
    EXPECT_EQ(count(textKey("shop_mianfei")), 2u);
    screenshot("summon_after_cut_short_reply");
    // The same altar has to work again right away.
    draw(AltarView::kHighButton, AltarDlg::kSingleButton);
    waitFor(paneButton(CLayerSummon::kBackButton));
}

// The server repeats the result, all in one frame and then in each frame of the reveal and after it.
TEST_F(SummonTest, ARepeatedResultRevealsTheFirstHeroOnce) {
    const ObjectUnitInfo first = account().units.at(0);
    const ObjectUnitInfo other = account().units.at(1);
    // Pushes one more result before each frame, at 30 frames to the second, so 1.5 seconds bring
    // 45 of them.
    const auto othersFor = [&](float seconds) {
        for (int frame = 0; frame < seconds * 30; ++frame) {
            server().push(summoned(other));
            step();
        }
    };
    server().forceReply(msg::Summon, std::vector<Packet>(floodCount(), summoned(first)));
    // Created after the replies are built, so the test's own packets do not count against the
    // limit of 64 MiB.
    const hostile::AllocationWatch watch;
    draw(AltarView::kHighButton, AltarDlg::kSingleButton);
    othersFor(1.5f);
    waitFor(paneButton(CLayerSummon::kBackButton));
    othersFor(1);
    EXPECT_LT(watch.peakGrowth(), std::ptrdiff_t{64} << 20);
    EXPECT_EQ(std::ranges::count(sounds(), "music/summon.mp3"), 1);
    // One request for details means that one hero was accepted, however many results came in.
    EXPECT_EQ(sent(msg::UnitUpdate).size(), 1u);
    EXPECT_EQ(frame().tutorialUnit(), first.uid) << "the hero shown is the first";

    // The next draw takes a result again.
    server().forceReply(msg::Summon, {summoned(other)});
    tap(paneButton(CLayerSummon::kAgainButton));
    waitFor(paneButton(CLayerSummon::kBackButton));
    EXPECT_EQ(frame().tutorialUnit(), other.uid);
}

// Each hero of ten comes many times over, and an eleventh after them: the draw shows the ten, each once.
TEST_F(SummonTest, TenDrawsTakeEachHeroOnceHoweverOftenItComes) {
    // Copies of one hero with uids of their own, 900000 to 900010: the reveal must tell heroes
    // apart by uid and not by kind.
    std::vector<ObjectUnitInfo> heroes(kTenDraws + 1, account().units.at(0));
    for (std::size_t hero = 0; hero < heroes.size(); ++hero) heroes[hero].uid = 900'000 + hero;
    std::vector<Packet> replies;
    // The repeats of a hero come in a row, 200 of each in a normal run, so the second hero arrives
    // only after 200 packets of the first.
    for (const ObjectUnitInfo& hero : heroes) replies.insert(replies.end(), floodCount() / 10, summoned(hero));
    server().forceReply(msg::SummonTen, std::move(replies));
    draw(AltarView::kHighButton, AltarDlg::kTenButton);
    waitFor(paneButton(CLayerSummon::kTenAgainButton));
    EXPECT_EQ(count(ofClass<CAvtIcon>()), 10u);
    std::vector<std::uint32_t> asked;
    for (Packet request : sent(msg::UnitUpdate)) asked.push_back(request.readU32());
    std::vector<std::uint32_t> drawn;
    for (std::size_t hero = 0; hero < kTenDraws; ++hero) drawn.push_back(heroes[hero].uid);
    // Compares the order as well: the ten uids as they came, without the eleventh.
    EXPECT_EQ(asked, drawn);
    EXPECT_EQ(std::ranges::count(sounds(), "music/summon.mp3"), 1);
}

// Of the codes, only a cut-short reply brings the altars back: another one that the game does not know of leaves
// them hidden, though it be the code once used for a cut-short reply.
TEST_F(SummonTest, AnUnknownCodeIsNoCutShortReply) {
    server().forceReply(msg::Summon, {summonReply(255)});
    draw(AltarView::kHighButton, AltarDlg::kSingleButton);
    stepSeconds(1);
    EXPECT_FALSE(sees(paneButton(AltarView::kJobButton)));
    EXPECT_TRUE(sent(msg::UnitUpdate).empty());
    EXPECT_EQ(audio::musicVolume(), 1);
    // Leaving the shop and coming back builds the way out: the altars are there again.
    tapBar(LAYER_DRAGON);
    tapBar(LAYER_SHOP);
    EXPECT_TRUE(sees(paneButton(AltarView::kJobButton)));
}

// With no reply at all the altars stay hidden, and the back button is what brings them back.
TEST_F(SummonTest, AfterATimeOutTheBackButtonLeadsToTheAltars) {
    server().ignoreNext(msg::Summon);
    draw(AltarView::kHighButton, AltarDlg::kSingleButton);
    EXPECT_FALSE(sees(paneButton(AltarView::kJobButton)));
    tap(paneButton(CLayerSummon::kBackButton));
    EXPECT_TRUE(sees(paneButton(AltarView::kJobButton)));
}

// The 55 tickets are enough for one single draw and one of ten, but not for another ten, which
// ends at the altars.
TEST_F(SummonTest, AJobAltarGivesHeroesOfItsJobUntilTheTicketsRunOut) {
    editAccount([](server::Account& account) { account.summonTickets = 55; });
    // Clears what the way into the shop has played, so that the check for silence covers the next
    // taps alone.
    forgetSounds();
    tap(paneButton(AltarView::kJobButton));
    screenshot("summon_jobs");
    tap(button(CLayerSummonJob::kFirstJobButton + int{kJobStaff}).in<CLayerSummonJob>());
    screenshot("summon_job_altar");
    EXPECT_TRUE(sounds().empty());
    tap(button(CLayerSummonPick::kSingleButton).in<CLayerSummonPick>());
    EXPECT_FALSE(sees<CLayerSummonJob>());
    // The altars, the jobs and the pick make no click of their own.
    EXPECT_THAT(sounds(), testing::Not(testing::Contains("music/menu_clic_on.mp3")));
    tap(paneButton(CLayerSummon::kTenButton));
    EXPECT_EQ(lastOrder(msg::SummonTen), std::pair(8, 1));
    const auto units = account().units;
    // The last eleven war souls are the single hero and the ten.
    EXPECT_TRUE(std::all_of(units.end() - 11, units.end(), [](auto& unit) { return unit.base.job == kJobStaff; }));

    tap(paneButton(CLayerSummon::kTenAgainButton));
    EXPECT_TRUE(sees(picture("etc/addmoney_hunluoquan.png")));
    EXPECT_TRUE(sees(paneButton(AltarView::kJobButton)));
}

TEST_F(SummonTest, TheFeaturedListCoversTheShop) {
    tap(paneButton(AltarView::kFeaturedButton));
    waitFor<CLayerUpInfo>();
    // The tap lands on the list that lies over the tab. Had it reached the tab, the summon pane
    // would be gone.
    tap(itemTab());
    EXPECT_TRUE(sees<CLayerSummon>());
}

TEST_F(SummonTest, TheFeaturedListGoesWithTheShop) {
    tap(paneButton(AltarView::kFeaturedButton));
    waitFor<CLayerUpInfo>();
    // The main bar takes taps above the list.
    tapBar(LAYER_DRAGON);
    // Gives the change of layers 30 frames to finish before the list is looked for.
    step(30);
    EXPECT_FALSE(find(ofClass<CLayerUpInfo>()));
    tapBar(LAYER_SHOP);
    tap(paneButton(AltarView::kFeaturedButton));
    tap(button(CLayerUpInfo::kBackButton));
    EXPECT_FALSE(sees<CLayerUpInfo>());
}

// Uses the fixture that lets a test enter the game with an account of its own. Only the guide for
// summoning is left open, so no other one can start in its place.
TEST_F(EnterMainTest, TheGuideLeadsANewcomerThroughTheFirstSummon) {
    enterAsNewcomer([](server::Account& account) {
        account.finishedGuides = kAllGuides & ~(1U << kGuideSummon);
        account.mapStars = {{1001, 3}, {1002, 3}};
    });
    frame().RefreshGuide();
    waitFor(textKey("MainToSoul"));
    tap(Point(240, 400));
    tapBar(LAYER_SHOP);
    EXPECT_TRUE(sees(textKey("yd_unit_req2")));
    screenshot("summon_guide");
    // While the guide runs, a tap outside its target is swallowed: the high altar opens no dialog,
    // the middle one does.
    tap(paneButton(AltarView::kHighButton));
    EXPECT_FALSE(sees<AltarDlg>());
    tap(paneButton(AltarView::kMiddleButton));
    tap(paneButton(AltarDlg::kSingleButton));
    waitFor(textKey("yd_unit_req3"));
    screenshot("summon_guide_result");
    tap(paneButton(CLayerSummon::kBackButton));
    waitFor(textKey("yd_unit_req7"));
    tap(Point(240, 400));

    // The guide counts as finished on the server before its remaining steps are played.
    EXPECT_EQ(account().finishedGuides, kAllGuides);

    // The lineup, the detail page and the picker take over, and put the new hero into the team.
    const std::uint32_t drawn = frame().tutorialUnit();
    // The power that the lineup shows, its lineups' bonuses included: before the newcomer takes a place in the team,
    // and once it stands there.
    constexpr int kTeamPower = 5040;
    std::vector<std::uint32_t> powers;
    for (int step = 5; step <= 10; ++step) {
        stepSeconds(1);
        // Stops the test at the first wrong step, as the taps after it would go to the wrong
        // places.
        ASSERT_EQ(guides().currentStep(), step);
        const Query power = tag(kTeamPower).in<CLayerSouls>();
        if (sees(power)) powers.push_back(std::stoul(textOf(power)));
        const Point target = Director::instance().touches().getFirstAllowedRect().center();
        // The allowed area measures its height from the bottom and tap() from the top, so y is
        // turned over.
        tap(Point(target.x, kDesignSize.height - target.y));
    }
    EXPECT_FALSE(guides().isRunning());
    EXPECT_TRUE(account().unit(drawn)->inTeam());
    // Two readings at least are needed, or the comparison below would set a single value against
    // itself.
    ASSERT_GE(powers.size(), 2u);
    EXPECT_GT(powers.back(), powers.front());
}

}  // namespace
}  // namespace kavo::test
