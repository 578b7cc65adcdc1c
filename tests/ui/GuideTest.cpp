/*
 * Drives the tutorial overlay through its manager and checks what the player sees and which taps
 * get past it to the game. A test creates a guide with the step number that ends it and the step
 * it starts from, declares the steps, and then moves along with next and finish. The guide is
 * complete once next reaches the end number. The manager behind guides() is shared, so the order
 * of calls decides which guide and step are current, and calls for another one are ignored.
 */
#include <gmock/gmock.h>

#include "armature/BatchNodeManager.h"
#include "render/Label.h"
#include "ui/Modal.h"
#include "ui/UiTest.h"
#include "ui/guide/CCombatTutorialMgr.h"
#include "ui/guide/CLayerLead.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/guide/Spotlight.h"

namespace kavo::test {
namespace {

// The rectangle lies across the middle of the 800 high screen, so its centre is inside it whether
// y counts up or down: 391.5 and 800 - 391.5 = 408.5 both fall between 368 and 415.
constexpr Rect kHighlight{150, 368, 187, 47};
constexpr Point kElsewhere{40, 700};

// The counter covers the whole design area beneath the overlay, so a tap is counted only if the
// guide lets it through.
class GuideTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        addSprite(scene(), "loading/1.png", {.at = kDesignSize.center()});
        addCounter(scene(), kDesignRect, m_taps);
    }

    // Bit n of the mask marks the guide with id n as done, and a mask of 0 marks none. The packet
    // goes straight to parseMsg, so these tests need no connection.
    static void receiveMask(std::uint32_t mask) {
        guides().parseMsg(Packet(msg::FinishedGuides).writeU32(mask).rewind(), msg::FinishedGuides.sub);
    }
    static void declareSteps(TUTORIAL_LEAD_ID id, int first, int last, Rect highlight = kHighlight) {
        for (int step = first; step <= last; ++step) {
            guides().declare(id, step, {}, {}, highlight, "Step " + std::to_string(step));
        }
    }
    // Dereferences what it finds, so call it only while the overlay exists.
    static Node& part(CLayerLead::Tag tag) { return *widget(guides().overlay(), tag); }

    bool reachesGame(Point point) {
        const int before = m_taps;
        tapAt(point);
        return m_taps > before;
    }

private:
    int m_taps = 0;
};

struct Battle : Node {
    void touchesMoved(Point point) {
        // A point repeated on successive frames is kept once, so the list does not depend on the
        // number of frames.
        if (moves.empty() || moves.back() != point) moves.push_back(point);
    }

    std::vector<Point> moves;
};

}  // namespace

TEST_F(GuideTest, LetsThroughOnlyTapsInItsHoleAndEndsWithFreeTouching) {
    receiveMask(0);
    // Step 1 comes first and 3 is the end number, so steps 1 and 2 are the ones shown.
    guides().create(kGuideShop, 3, 1);
    guides().declare(kGuideShop, 1, {}, {}, kHighlight,
                     "Heroes grow stronger with every battle. Tap here to see yours.");
    declareSteps(kGuideShop, 2, 2, {10, 80, 100, 40});
    // The guide holds back taps as soon as it is created, before a step is showing.
    EXPECT_FALSE(reachesGame(kHighlight.center()));

    // Neither call does anything: the guide stands at step 1, not 2, and the spa guide is not the
    // one running.
    guides().next(kGuideShop, 2);
    guides().next(kGuideSpa, 1);
    EXPECT_FALSE(guides().isStepShowing());
    guides().next(kGuideShop, 1);
    // Step 1 is still showing, so step 2 has to wait until it is finished.
    guides().next(kGuideShop, 2);
    EXPECT_EQ(guides().currentStep(), 1);
    // The hole is the highlight widened by 20 on each side: 150 - 20 = 130, 368 - 20 = 348, 187 +
    // 40 = 227 and 47 + 40 = 87.
    EXPECT_EQ(widget<Spotlight>(guides().overlay(), CLayerLead::kSpotlight)->hole(), Rect(130, 348, 227, 87));
    EXPECT_EQ(part(CLayerLead::kTextBox).getPosition().y, 435);
    // x 140 is inside the hole but left of the highlight, which starts at 150, so the widened
    // margin is for show and does not pass taps.
    EXPECT_FALSE(reachesGame({140, 390}));
    EXPECT_TRUE(reachesGame(kHighlight.center()));
    EXPECT_FALSE(guides().isLeadTouchInRect(kElsewhere));

    guides().finish(kGuideShop, 1);
    EXPECT_FALSE(reachesGame(kHighlight.center()));
    guides().next(kGuideShop, 2);
    EXPECT_EQ(part(CLayerLead::kTextBox).getPosition().y, 634);
    guides().arrowShow(kGuideShop, 2, 0, {338, 100, 4, 4}, "Skill is ready", ArrowSide::Above);
    guides().arrowShow(kGuideShop, 2, 1, {200, 300, 4, 4}, "Your heroes", ArrowSide::Right);
    // The target's centre is (340, 102) counted from the bottom, and the text sits 56 above it at
    // 158. centerOf counts y from the top, hence 800 - 158.
    EXPECT_EQ(centerOf(text("Skill is ready")), Point(340, 800 - 158));
    stepSeconds(0.6f);
    screenshot("toolkit_guide");

    // Keeps the overlay alive past the end of the guide, as a touch being handled could. Even so
    // it must stop blocking the game.
    const Ref<CLayerLead> heldByATouch = guides().overlay();
    guides().finish(kGuideShop);
    guides().next(kGuideShop, 3);
    EXPECT_TRUE(guides().isLeadHasDone(kGuideShop));
    EXPECT_EQ(guides().currentId(), kNoGuide);
    EXPECT_TRUE(reachesGame(kElsewhere));

    guides().create(kGuideSpa, 3, 1);
    EXPECT_TRUE(guides().isRunning(kGuideSpa));
}

// The box goes high for what lies low on the screen and in the middle otherwise, unless that would put its panel over
// the control: then it takes the other height.
TEST_F(GuideTest, TheTextBoxKeepsClearOfTheControlThatTheStepPointsAt) {
    const struct {
        Rect target;
        Rect highlight;
        float textY;
    } cases[] = {
        {{20, 530, 160, 110}, {}, 435},          // a world-map node, with nothing highlighted
        {{150, 330, 100, 40}, {}, 634},          // above the divide, but where the middle box would lie
        {{49, 164, 20, 20}, {}, 634},            // low on the screen
        {{20, 530, 160, 110}, kHighlight, 435},  // the highlight is what the hole is around
        {{}, {}, 634},                           // no rectangle
    };
    receiveMask(0);
    // Five cases use steps 1 to 5, well short of the end number 9, so the guide does not complete
    // within the loop.
    guides().create(kGuideShop, 9, 1);
    int step = 1;
    for (const auto& [target, highlight, textY] : cases) {
        guides().declare(kGuideShop, step, target, {}, highlight, "Step");
        guides().next(kGuideShop, step);
        EXPECT_EQ(part(CLayerLead::kTextBox).getPosition().y, textY) << step;
        guides().finish(kGuideShop, step++);
    }
}

// The guide speaks in a book face of its own, which the pack brings, and its longest words fit its box.
// Each set's pictures and label are made with the overlay, hidden between steps and shown again where a step asks.
TEST_F(GuideTest, ArrowsAreMadeOnceAndPlacedByTheirSide) {
    receiveMask(0);
    guides().create(kGuideShop, 3, 1);
    declareSteps(kGuideShop, 1, 2);
    guides().next(kGuideShop, 1);
    guides().arrowShow(kGuideShop, 1, 0, {338, 100, 4, 4}, "Skill is ready", ArrowSide::Above);
    // Held weakly, so the later check that it is still set proves that step 2 reuses this label
    // instead of making another.
    const WeakRef<Label> label = find<Label>(text("Skill is ready"));
    ASSERT_TRUE(label);
    EXPECT_EQ(centerOf(picture("cg/system_help_bg2_1.png")), Point(340, 800 - 140));

    guides().finish(kGuideShop, 1);
    guides().next(kGuideShop, 2);
    EXPECT_FALSE(sees(picture("cg/system_help_bg2_1.png")));
    EXPECT_FALSE(sees(text("Skill is ready")));
    guides().arrowShow(kGuideShop, 2, 0, {300, 400, 0, 0}, "Your heroes", ArrowSide::Left);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), "Your heroes");
    // With an empty rectangle the offsets start at its corner (300, 400): the label goes 111 to
    // the left and the picture behind it 93.
    EXPECT_EQ(label->getPosition(), Point(300 - 111, 400));
    EXPECT_EQ(centerOf(picture("cg/system_help_bg2_2.png")), Point(300 - 93, 800 - 400));
}

TEST_F(GuideTest, SpeaksInThePacksBookFaceWithinItsBox) {
    const std::string words = getStringByName("tutorial19");
    receiveMask(0);
    guides().create(kGuideShop, 2, 1);
    guides().declare(kGuideShop, 1, {}, {}, kHighlight, words);
    guides().next(kGuideShop, 1);

    const Label* label = find<Label>(text(words));
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->isTruncated());
    // Text drawn with Arial's own glyphs would measure the same, so a difference shows that
    // another face is in use.
    EXPECT_NE(Label::measure(words, label->getFontName(), 18), Label::measure(words, "Arial", 18));
}

TEST_F(GuideTest, RefusesDoneGuidesAndReviewsThatAreNotCurrent) {
    // No mask has come from the server yet, so the guide is not recorded as done.
    guides().sendState(kGuideStones);
    EXPECT_FALSE(guides().isLeadHasDone(kGuideStones));

    receiveMask(1u << kGuideFirstMap);
    // The first is marked done in the mask, the second is no guide at all, and the third is a
    // review that was not made current by setCurrentId.
    for (const TUTORIAL_LEAD_ID refused : {kGuideFirstMap, kNoGuide, kReviewHeroStrengthen}) {
        guides().create(refused, 2, 1);
        EXPECT_FALSE(guides().isRunning()) << refused;
    }

    const WeakRef<LayerDlg> notice = openOnScene(LayerDlg::create(), kNoticePageModal);
    guides().create(kGuideSecondMap, 17, 1);
    // Refused, because another guide is already running.
    guides().create(kGuideShop, 2, 1);
    EXPECT_TRUE(guides().isRunning(kGuideSecondMap));
    // Starting the guide closed the open notice, which cleared the weak reference.
    EXPECT_FALSE(notice);

    // Taking the overlay away stops the blocking but does not count as finishing the guide.
    guides().overlay()->removeFromParent();
    EXPECT_FALSE(guides().isLeadHasDone(kGuideSecondMap));
    EXPECT_TRUE(reachesGame(kElsewhere));
}

TEST_F(GuideTest, ReviewsRunToTheirEndByTaps) {
    for (const auto& [review, steps] : {std::pair{kReviewWeaponStrengthen, 2}, {kReviewStones, 3}}) {
        int lastStepEnded = 0;
        guides().setCurrentId(review);
        // Finishing a step before the review has been created must not disturb the run that
        // follows.
        declareSteps(review, 0, 0);
        guides().finish(review);
        guides().create(review, steps, 0);
        declareSteps(review, 0, steps - 1);
        guides().funcDeclare(review, steps - 1, [&] { ++lastStepEnded; });
        guides().nextWithCover(review, 0);

        for (int i = 0; i < steps; ++i) {
            EXPECT_TRUE(sees("Step " + std::to_string(i)));
            // Under a cover a tap ends the step and is used up by it, even inside the highlight.
            // The next step then shows without a call from here.
            EXPECT_FALSE(reachesGame(kHighlight.center()));
        }
        EXPECT_EQ(lastStepEnded, 1);
        EXPECT_FALSE(guides().isRunning());
        EXPECT_TRUE(reachesGame(kElsewhere));
    }
}

TEST_F(GuideTest, ACoverWaitsForItsDelayAndMayEndByItself) {
    guides().create(kGuideFirstMap, 18, 1);
    declareSteps(kGuideFirstMap, 1, 3, {});
    guides().nextWithCover(kGuideFirstMap, 1, {.delay = 1, .waitForDelay = true});
    stepSeconds(0.5f);
    screenshot("toolkit_guide_cover");
    // This tap comes at 0.5 seconds, inside the delay of 1, so it is dropped and step 1 still
    // shows at 1.2.
    tapAt(kElsewhere);
    stepSeconds(0.7f);
    EXPECT_TRUE(sees("Step 1"));

    tapAt(kElsewhere);
    stepSeconds(0.8f);
    EXPECT_TRUE(sees("Step 2"));
    // No tap is made on step 2: it is there after 0.8 seconds and has given way to step 3 by 1.1.
    stepSeconds(0.3f);
    EXPECT_TRUE(sees("Step 3"));
}

TEST_F(GuideTest, StepsThatEndAtOnceLetTheFollowingOnesGoOn) {
    guides().create(kGuideSecondMap, 17, 8);
    declareSteps(kGuideSecondMap, 8, 11);
    guides().next(kGuideSecondMap, 8);
    // Finishing step 8 carries the guide through 9 and 10 to 11, where it stops and waits.
    guides().finish(kGuideSecondMap);
    EXPECT_TRUE(sees("Step 11"));
    EXPECT_TRUE(reachesGame(kHighlight.center()));
}

TEST_F(GuideTest, AnEndCallbackMayCompleteAGuideWithNegativeSteps) {
    guides().create(kGuideShop, 0, -1);
    declareSteps(kGuideShop, -1, -1);
    // The callback runs inside finish and ends the guide from there, since 0 is the end number.
    // finish must cope with the guide being gone when the callback returns.
    guides().funcDeclare(kGuideShop, -1, [] { guides().next(kGuideShop, 0); });
    guides().next(kGuideShop, -1);
    EXPECT_TRUE(sees("Step -1"));
    guides().finish(kGuideShop);
    EXPECT_TRUE(reachesGame(kElsewhere));
}

TEST_F(GuideTest, TheScreenBelowStaysTheOneThatNewEffectsGoTo) {
    ILayer* screen = show(makeRef<ILayer>());
    ASSERT_TRUE(screen->initAnimLayer("LayerMain"));
    guides().create(kGuideShop, 2, 1);
    ASSERT_TRUE(guides().isRunning());
    // The overlay lies on top, yet effects must keep going to the screen below, both while it is
    // up and after it is removed.
    EXPECT_EQ(BatchNodeManager::sharedBatchNodeManager()->getCurrentLayer(), screen);

    guides().overlay()->removeFromParent();
    EXPECT_EQ(BatchNodeManager::sharedBatchNodeManager()->getCurrentLayer(), screen);
}

TEST_F(GuideTest, TheFingerShowsADrag) {
    guides().create(kGuideShop, 2, 1);
    guides().declare(kGuideShop, 1, {49, 164, 20, 20}, {170, 164, 20, 20}, {}, "Drag");
    guides().nextWithMove(kGuideShop, 1);
    stepSeconds(0.5f);
    // Halfway between the centres of the two rectangles, (59 + 180) / 2 = 119.5. The finger's y is
    // their common centre 174 plus 66.5.
    EXPECT_NEAR(part(CLayerLead::kFinger).getPosition().x, 119.5, 0.01);
    EXPECT_NEAR(part(CLayerLead::kFinger).getPosition().y, 240.5, 0.01);
    EXPECT_EQ(part(CLayerLead::kTextBox).getPosition().y, 634);
}

TEST_F(GuideTest, TheCardGestureDrivesTheScriptedBattleAndHoldsBackTouches) {
    Battle* battle = show(makeRef<Battle>());
    CSingleton<CCombatTutorialMgr>::getMe()->setBattle(battle);
    guides().create(kGuideShop, 2, 1);
    declareSteps(kGuideShop, 1, 1);
    guides().next(kGuideShop, 1);
    guides().eftShow(kGuideShop, 1, {}, GuideEffect::CardGesture);
    stepSeconds(0.5f);
    // While a battle is set, the gesture is sent to it as moves in place of the finger, and taps
    // are held back even in the highlight.
    EXPECT_THAT(battle->moves, testing::ElementsAre(Point(10000, 10000), Point(59, 174)));
    EXPECT_FALSE(part(CLayerLead::kFinger).isVisible());
    EXPECT_FALSE(reachesGame(kHighlight.center()));

    // The tutorial manager is not told that the battle has left the scene. The next gesture must
    // notice by itself and fall back to the finger.
    battle->removeFromParent();
    stepSeconds(1.5f);
    guides().eftShow(kGuideShop, 1, {}, GuideEffect::CardGesture);
    EXPECT_TRUE(part(CLayerLead::kFinger).isVisible());
    EXPECT_TRUE(reachesGame(kHighlight.center()));
}

}  // namespace kavo::test
