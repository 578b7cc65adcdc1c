/*
 * Takes the training screen through its whole course: a room is opened, a hero picked, the clock
 * moved by hand, and the hero received while a bar climbs to the new level. The fixture's tests
 * begin with open() or startTraining() and use the hero that prepare() grants; wallclock lets an
 * hour pass without waiting. Replies pushed by hand cover refusals and malformed data. The bar and
 * the closing sequence also have tests of their own.
 */
#include <gmock/gmock.h>

#include "base/Clock.h"
#include "core/data/tables/GameTables.h"
#include "equipment/dialogs/CDlgReSureTip.h"
#include "equipment/training/HeroTraining.h"
#include "main/lobby/CLayerLobby2.h"
#include "render/Label.h"
#include "roster/list/CLayerSoulList.h"
#include "roster/list/SoulGrid.h"
#include "server/player/Roster.h"
#include "support/MainTest.h"
#include "ui/layout/SetWidgets.h"
#include "ui/widgets/CCNodePastry.h"

namespace kavo::test {
namespace {

// Names without a number continue from the one before, so kUpgrade is 2 and kAccelerate 5. Room
// slots lie 100 apart: the first has its box at 100 and its countdown at 105, the third at 300 and
// 305.
enum Tag {
    kBack = 1,
    kUpgrade,
    kLevel = 4,
    kAccelerate,
    kCountdown = 7,
    kReceive = 15,
    kFirstSlotCountdown = 105,
    kBar = 1002
};
enum PickerTag { kPickerBack = 100020, kPickerOk };

class TrainingTest : public MainTest {
protected:
    void prepare(server::Account& account) override { m_pupil = server::grantUnit(account, g_tables, 10009)->uid; }

    static Query own(int wanted) { return button(wanted).in<HeroTraining>(); }
    static Query box(int index) { return own(100 * (index + 1)); }
    const ObjectUnitInfo& pupil() const { return *g_pMyInfo->GetObjectUnitInfoByid(m_pupil); }

    // The reference does not own the screen: once the back button has closed it, use the one from
    // a new open().
    HeroTraining& open() {
        HeroTraining* screen = state().screen<CLayerLobby2>()->addChild(HeroTraining::create(), 100);
        step();
        return *screen;
    }
    bool asks(const std::string& part) {
        return waitFor<CDlgReSureTip>().getNodePastry()->getString().find(part) != std::string::npos;
    }
    void agree() { tap(button(2).in<CDlgReSureTip>()); }
    void openRoom(int index) {
        tap(box(index));
        agree();
    }
    void pickPupil() {
        tap(box(0));
        scrollTo(button(SoulGrid::cellTag(m_pupil)));
        tap(button(SoulGrid::cellTag(m_pupil)));
        tap(button(kPickerOk).in<CLayerSoulList>());
    }
    HeroTraining& startTraining() {
        HeroTraining& screen = open();
        openRoom(0);
        pickPupil();
        return screen;
    }
    std::string shown(int wanted) { return textOf(tag(wanted).with(ofClass<Label>()).in<HeroTraining>()); }
    void waitForEmptyRoom() { waitFor(picture("herotrain/knight_school_room_01.png")); }

    static bool shows(const HeroTraining& screen, FigureState state) {
        // The cast gives null for an animation that is not a figure, and hidden figures do not
        // count.
        return std::ranges::any_of(screen.anims(), [state](const Ref<CAnim>& anim) {
            const auto* figure = dynamic_cast<const CAvatar*>(anim.get());
            return figure && figure->isVisible() && figure->state() == state;
        });
    }

    std::uint32_t m_pupil = 0;
};

TEST_F(TrainingTest, AHeroTrainsForAnHourAndIsReceivedWithItsLevels) {
    HeroTraining& screen = startTraining();
    waitUntil([&] { return shows(screen, FigureState::Attacking); });
    waitUntil([&] { return shows(screen, FigureState::Hurt); });
    screenshot("training");

    // The hour is split in two. With one point a second from a start of 1, the first half brings
    // 1801 points and level 4, with nothing to receive yet; the full hour brings 3601.
    wallclock::advance(1800);
    tap(own(kBack));
    HeroTraining& reopened = open();
    EXPECT_EQ(shown(kLevel), "4");
    EXPECT_FALSE(sees(own(kReceive)));
    wallclock::advance(1800);
    tap(own(kReceive));
    // The label goes back to the old level and climbs to 5 with the bar. During the climb a tap on
    // the room must not open the picker.
    EXPECT_EQ(shown(kLevel), "1");
    tap(box(0));
    EXPECT_FALSE(sees<CLayerSoulList>());

    waitUntil([&] { return shows(reopened, FigureState::Winning); });
    waitUntil([&] { return shown(kLevel) == "5"; });
    EXPECT_THAT(shownMovements(reopened), testing::Contains("levelup_zhandou_eft"));
    stepSeconds(1.6f);
    screenshot("training_end");
    // 3601 points are 86 percent of the way through level 5.
    EXPECT_FLOAT_EQ(waitFor(tag(kBar)).getScaleX(), 86 * 1.16f / 100);
    EXPECT_THAT(shownMovements(reopened), testing::IsSupersetOf({"xunlianjieshu_eft", "xunlianjieshu1_eft"}));
    waitForEmptyRoom();
    EXPECT_EQ(pupil().exp, 3601u);
    EXPECT_FALSE(sees(tag(kBar)));

    tap(box(0));
    tap(button(kPickerBack).in<CLayerSoulList>());
    EXPECT_EQ(sent(msg::StartTraining).size(), 1u);
}

// The first second is counted as soon as the room is shown.
TEST_F(TrainingTest, TheCountdownStartsOneSecondDownAndOffersTheHeroOnceTheTimeIsOver) {
    startTraining();
    // On a whole second, so that the steps below stay inside the seconds that they count.
    wallclock::set(wallclock::seconds());
    // One room: the hero, slot 0, course 1, 3600 seconds long with 0 of them gone.
    push(Packet(msg::TrainingRooms).writeU8(1).writeU32(m_pupil).writeU8(0).writeU8(1).writeU32(3600).writeU32(0));
    EXPECT_EQ(shown(kCountdown), "00:59:59");
    EXPECT_EQ(shown(kFirstSlotCountdown), "00:59:59");
    // The display runs one second ahead of the clock: 3600 - 3598 leaves 2 and shows 1. At 3600
    // seconds it stays at zero instead of going below, and one more second swaps accelerating for
    // receiving.
    wallclock::advance(3598);
    step(2);
    EXPECT_EQ(shown(kCountdown), "00:00:01");
    wallclock::advance(1);
    step(2);
    EXPECT_EQ(shown(kCountdown), "00:00:00");
    EXPECT_EQ(shown(kFirstSlotCountdown), "00:00:00");
    wallclock::advance(1);
    step(2);
    EXPECT_TRUE(sees(own(kAccelerate)));
    EXPECT_EQ(shown(kCountdown), "00:00:00");
    wallclock::advance(1);
    step(2);
    EXPECT_TRUE(sees(own(kReceive)));
    EXPECT_FALSE(sees(own(kAccelerate)));
}

TEST_F(TrainingTest, RoomsOpenInOrderAndCoursesRiseToTheFourth) {
    HeroTraining& screen = open();
    const std::uint32_t crystals = g_pMyInfo->crystals;
    tap(box(2));
    EXPECT_TRUE(sees(textKey("tutorial_train6", 2)));
    openRoom(0);
    EXPECT_THAT(shownMovements(screen), testing::IsSupersetOf({"lingquchenggong_eft", "kaiqichenggong_eft"}));
    tap(box(1));
    EXPECT_TRUE(asks("100"));
    stepSeconds(3);
    screenshot("training_offer");
    agree();
    for (const char* question : {"Junior to Middle", "Middle to High", "High to Super"}) {
        tap(own(kUpgrade));
        EXPECT_TRUE(asks(question));
        agree();
    }
    EXPECT_TRUE(heard("music/update.mp3"));
    EXPECT_TRUE(sees(picture("herotrain/knight_school_super2.png")));
    EXPECT_FALSE(sees(own(kUpgrade)));
    // The crystals were read before the first room was opened, so 450 is the sum for both rooms
    // and the three upgrades.
    EXPECT_EQ(g_pMyInfo->crystals, crystals - 450);

    screen.onPageDownClicked();
    // The next page has four locked rooms under the same tags as the first page, with countdowns
    // that are visible but blank.
    EXPECT_EQ(count(picture("herotrain/knight_school_lock.png")), 4u);
    for (int slot = 0; slot < 4; ++slot) {
        const auto* countdown = widget<Label>(&screen, kFirstSlotCountdown + 100 * slot);
        EXPECT_TRUE(countdown->isVisible());
        EXPECT_EQ(countdown->getString(), "");
    }
    screen.onPageUpClicked();
    EXPECT_FALSE(widget(&screen, kFirstSlotCountdown)->isVisible());
}

TEST_F(TrainingTest, ThePickerWithholdsOnlyHeroesWhoStillTrain) {
    const std::uint32_t leader = g_pMyInfo->unitInSlot(1)->uid;
    const std::uint32_t second = g_pMyInfo->unitInSlot(2)->uid;
    open();
    const std::int64_t now = wallclock::seconds();
    // The first room is empty. The leader has 600 seconds from now, while the second hero's 600
    // ran out 100 seconds ago, so the picker offers that one although it has not been received.
    g_pMyInfo->trainingRooms = {{0, 0, 1}, {leader, 1, 1, 600, now}, {second, 2, 1, 600, now - 700}};
    tap(box(0));
    waitFor(button(SoulGrid::cellTag(second)));
    EXPECT_FALSE(sees(button(SoulGrid::cellTag(leader))));
    tap(button(kPickerBack).in<CLayerSoulList>());
    EXPECT_TRUE(g_vecSeluid.empty());
}

TEST_F(TrainingTest, AcceleratingCostsCrystalsAndEndsTheTrainingAtOnce) {
    startTraining();
    // Read after the room is opened, so that the difference is the price of accelerating alone.
    const std::uint32_t crystals = g_pMyInfo->crystals;
    tap(own(kAccelerate));
    EXPECT_EQ(shown(kCountdown), "00:00:00");
    EXPECT_EQ(g_pMyInfo->crystals, crystals - 12);
    waitForEmptyRoom();
    EXPECT_EQ(pupil().exp, 3601u);
}

TEST_F(TrainingTest, TheCountdownOfAnotherRoomLeavesAnEmptyOneAlone) {
    startTraining();
    openRoom(1);
    wallclock::advance(4000);
    step(2);
    EXPECT_FALSE(sees(own(kReceive)));
    tap(box(0));
    EXPECT_TRUE(sees(own(kReceive)));
}

TEST_F(TrainingTest, EveryRefusalHasItsTip) {
    open();
    // The tip depends on the message as well as on the number: 3 gives one tip for starting and
    // another for accelerating or finishing.
    const std::tuple<MessageId, int, const char*> cases[]{
        {msg::StartTraining, 1, "dlg_train_cd"},          {msg::StartTraining, 2, "dlg_no_unit"},
        {msg::StartTraining, 3, "dlg_no_unit_train"},     {msg::StartTraining, 4, "dlg_unknown"},
        {msg::StartTraining, 6, "dlg_train_unit_norecv"}, {msg::StartTraining, 7, "dlg_train_unit_maxlv"},
        {msg::UpgradeTrainingRoom, 1, "dlg_unknown"},     {msg::AccelerateTraining, 3, "dlg_no_train"},
        {msg::FinishTraining, 1, "dlg_train_cd"},         {msg::FinishTraining, 2, "dlg_no_unit"},
        {msg::FinishTraining, 3, "dlg_no_train"},
    };
    for (const auto& [id, result, key] : cases) {
        push(Packet(id).writeU8(result));
        EXPECT_TRUE(sees(textKey(key))) << toString(id) << ' ' << result;
    }
    push(Packet(msg::FinishTraining).writeU8(4));
    EXPECT_FALSE(sees(textKey("dlg_unknown")));

    openRoom(0);
    editAccount([](server::Account& account) { account.crystals = 0; });
    openRoom(1);
    waitFor(picture("etc/addmoney_shuijing.png"));
}

TEST_F(TrainingTest, OddRepliesDoNoHarm) {
    Packet rooms(msg::TrainingRooms);
    // The first room has course 9, above the fourth and highest, and 5000 seconds gone of 0; the
    // second claims slot 200. The remaining time must stop at zero instead of wrapping, and no
    // upgrade may be offered.
    rooms.writeU8(2).writeU32(m_pupil).writeU8(0).writeU8(9).writeU32(0).writeU32(5000);
    server().forceReply(rooms.writeU32(m_pupil).writeU8(200).writeU8(1).writeU32(60).writeU32(5000));
    open();
    stepSeconds(2);
    EXPECT_EQ(shown(105), "00:00:00");
    EXPECT_FALSE(sees(own(kUpgrade)));

    // This success ends before its points, so the hero keeps the 1 it started with.
    push(Packet(msg::FinishTraining).writeU8(0).writeU8(0));
    EXPECT_EQ(pupil().exp, 1u);

    // More gained than there is in all: the bar starts from nothing.
    push(Packet(msg::FinishTraining).writeU8(0).writeU8(0).writeU32(100).writeU32(5000).writeU32(m_pupil));
    EXPECT_EQ(shown(kLevel), "1");
    waitForEmptyRoom();
}

// A level just completed shows as a full bar, and the next one starts almost empty.
TEST_F(TrainingTest, TheBarIsFullAtTheEndOfALevel) {
    HeroTraining& screen = open();
    ProgressSlideCtrl bar(screen);
    bar.setVisible(true);
    // A full bar has scale 1.16. Position 230 is 30 into its hundred, and 30 * 0.0116 = 0.348,
    // while 100 counts as the end of its hundred and not as the start of the next.
    const std::pair<std::uint32_t, float> cases[]{{0, 0}, {1, 0.0116f}, {100, 1.16f}, {101, 0.0116f}, {230, 0.348f}};
    for (const auto& [position, scale] : cases) {
        bar.setProNum(0, position, 1, 1, false);
        EXPECT_FLOAT_EQ(widget(screen, kBar)->getScaleX(), scale) << position;
    }
}

TEST(EndSequenceTest, TheClosingEffectsWaitForBothTheBarAndTheLevelUp) {
    using enum EndSequence::Step;
    using Cue = EndSequence::Cue;
    // Each row expects the cue of its last step. In the second the bar is done while the level-up
    // still plays, so nothing is cued; the third adds the level-up's end and gets the effects. A
    // repeated ClosingDone cues no second redraw, and a LevelUpDone without LevelUpPlaying before
    // it keeps BarDone from giving the cue.
    const std::pair<std::vector<EndSequence::Step>, Cue> cases[]{
        {{Sliding, BarDone}, Cue::PlayClosingEffects},
        {{Sliding, LevelUpPlaying, BarDone}, Cue::None},
        {{Sliding, LevelUpPlaying, BarDone, LevelUpDone}, Cue::PlayClosingEffects},
        {{Sliding, LevelUpPlaying, LevelUpDone}, Cue::None},
        {{Sliding, LevelUpPlaying, LevelUpDone, BarDone}, Cue::PlayClosingEffects},
        {{Sliding, BarDone, ClosingDone}, Cue::Redraw},
        {{Sliding, BarDone, ClosingDone, ClosingDone}, Cue::None},
        {{Sliding, LevelUpDone, BarDone}, Cue::None},
    };
    for (const auto& [steps, expected] : cases) {
        EndSequence sequence;
        Cue cue = sequence.setCurUnitStep(Started, 1);
        for (const EndSequence::Step step : steps) cue = sequence.setCurUnitStep(step, 1);
        EXPECT_EQ(cue, expected) << testing::PrintToString(steps);
    }
}

}  // namespace
}  // namespace kavo::test
