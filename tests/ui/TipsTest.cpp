/*
 * Checks the short-lived overlays that circlescene puts over the current scene: tips, the busy
 * circle and the power counter. The tests advance time in steps just short of a limit and just
 * past it, so the checks bracket the moment when something goes. The circle's timeout is read from
 * the global m_bOverTime. Two tests also change the scene, to see what an overlay does when the
 * scene it was put on is left.
 */
#include <gmock/gmock.h>

#include "core/state/CStateMgr.h"
#include "render/Surface.h"
#include "render/text/TextTexture.h"
#include "scene/Director.h"
#include "ui/UiTest.h"
#include "ui/circlescene.h"
#include "ui/overlays/BusyCircle.h"
#include "ui/overlays/PowerCounter.h"
#include "ui/widgets/CCStrokeLabel.h"

namespace kavo::test {

using testing::ElementsAre;
using TipsTest = UiTest;

TEST_F(TipsTest, ATipReplacesTheOneBeforeRisesAndGoes) {
    circlescene::createquicktip("First");
    // When a level is given, the text comes from the key "openlv" and the string passed in is not
    // used.
    circlescene::createquicktiplow("Ignored", 5);
    EXPECT_FALSE(sees("First"));
    stepSeconds(1.9f);
    EXPECT_EQ(centerOf(textKey("openlv", 5)), Point(240, 250));
    stepSeconds(0.2f);
    EXPECT_FALSE(scene().getChildByTag(circlescene::kQuickTipTag));
}

// The level's text is made in a buffer of 200 bytes; a character that would not fit whole is left out.
TEST_F(TipsTest, ALevelTipIsCutAt199Bytes) {
    std::string accents;
    for (int i = 0; i < 120; ++i) accents += "é";
    writeAsset("string.xml", "<t><s name=\"openlv\" text=\"%d!" + accents + "\"/></t>");
    circlescene::createquicktip("Ignored", 5);
    const auto* tip = scene().getChildByTag<CCStrokeLabel>(circlescene::kQuickTipTag);
    ASSERT_TRUE(tip);
    // "5!" takes 2 bytes and each accented letter 2 more. 98 letters make 198 bytes, and one more
    // would need 200.
    EXPECT_EQ(tip->getString(), "5!" + accents.substr(0, 196));
}

// One word of a million letters is broken at the tip's width, and cut where the outlined picture would grow too tall.
TEST_F(TipsTest, ATipOfOneEndlessWordIsBrokenAtItsWidthAndCut) {
    circlescene::createquicktip(std::string(1'000'000, 'W'));
    const auto* tip = scene().getChildByTag<CCStrokeLabel>(circlescene::kQuickTipTag);
    ASSERT_TRUE(tip);
    EXPECT_LE(tip->getContentSize().width, 464);
    EXPECT_GT(tip->getContentSize().height, 1000);
    EXPECT_LE(tip->getContentSize().height, TextTexture::kMaxSide + 4);
    EXPECT_TRUE(dynamic_cast<const Sprite*>(tip->getChildren().back().get()));
    const Surface& surface = device().surface();
    Director::instance().render();
    const Image screen = surface.readPixels();
    int gold = 0;
    for (int y = 0; y < screen.height(); y += 5) {
        for (int x = 0; x < screen.width(); x += 5) gold += screen.at(x, y).r > 200 && screen.at(x, y).b < 100 ? 1 : 0;
    }
    // Every fifth pixel is sampled both ways, which gives width * height / 25 samples, and more
    // than a tenth of them must be gold. A picture that failed to draw would leave the count far
    // lower.
    EXPECT_GT(gold, screen.width() * screen.height() / 25 / 10);
}

TEST_F(TipsTest, ATransparentCircleBlocksWithoutATimeLimit) {
    int taps = 0;
    addCounter(scene(), kDesignRect, taps);
    circlescene::showcircle(2);
    // Makes the circle transparent and lifts its limit of 2 seconds, so it still blocks after 3.
    // Only hidecircle lets taps through again.
    circlescene::hidecircle2();
    stepSeconds(3);
    tapAt({10, 10});
    EXPECT_EQ(BusyCircle::current()->getOpacity(), 0);
    EXPECT_FALSE(m_bOverTime);

    circlescene::hidecircle();
    tapAt({10, 10});
    EXPECT_EQ(taps, 1);
}

TEST_F(TipsTest, ACircleLeftBehindByAChangeOfSceneComesBackWithANewDeadline) {
    circlescene::showcircle(2);
    g_pStateMgr->request(StateId::Login);
    stepSeconds(3);
    // The circle's 2 seconds have passed, but it was left with the old scene and so does not time
    // out.
    EXPECT_FALSE(m_bOverTime);

    circlescene::showcircle(2);
    EXPECT_TRUE(sees<BusyCircle>());
    stepSeconds(2.1f);
    EXPECT_TRUE(m_bOverTime);
}

TEST_F(TipsTest, ThePowerCounterEndsOnTheNewValue) {
    EXPECT_THAT(powerCountSteps(1003, 1000), ElementsAre(1003, 1002, 1001, 1000));
    EXPECT_THAT(powerCountSteps(100, 110), ElementsAre(100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110));
    // A step that lands on the new value shows it, and the new value comes once more when the next would pass it.
    const auto tail = [](int from, int to, std::ptrdiff_t n) {
        const std::vector<int> values = powerCountSteps(from, to);
        return std::pair{std::ssize(values), std::vector(values.end() - n, values.end())};
    };
    EXPECT_EQ(tail(100, 139, 3), std::pair(std::ptrdiff_t{41}, std::vector{138, 139, 139}));
    // The step is the difference divided by 20 in whole numbers, here 50: 1000 to 2000 gives 21
    // values and the repeated last one makes 22. From 1000 to 2013 the step is 50 as well, so the
    // count reaches 2000 and then ends on 2013.
    EXPECT_EQ(tail(1000, 2000, 3), std::pair(std::ptrdiff_t{22}, std::vector{1950, 2000, 2000}));
    EXPECT_EQ(tail(1000, 2013, 2), std::pair(std::ptrdiff_t{22}, std::vector{2000, 2013}));
    EXPECT_EQ(tail(2000, 1000, 2), std::pair(std::ptrdiff_t{22}, std::vector{1000, 1000}));
    EXPECT_EQ(powerCountSteps(1000, 2000)[1], 1050);
    // The difference of 4000000000 does not fit in a 32-bit int.
    EXPECT_EQ(powerCountSteps(-2000000000, 2000000000).back(), 2000000000);

    // An unchanged value shows no counter.
    circlescene::createzhandoulitip(5, 5);
    EXPECT_FALSE(sees<PowerCounter>());
    addSprite(scene(), "loading/1.png", {.at = kDesignSize.center()});
    circlescene::createzhandoulitip(1, 2);
    circlescene::createzhandoulitip(9000, 12013);
    circlescene::createquicktip("A tip that is too long for a single line is wrapped, so that all of it can be read.");
    stepSeconds(1.4f);
    // The second call took over the panel of the first instead of adding another.
    EXPECT_EQ(count(ofClass<PowerCounter>()), 1u);
    EXPECT_TRUE(sees(picture("etc/battle_addatk_3.png")));
    screenshot("toolkit_tips");
    const WeakRef<PowerCounter> panel = find<PowerCounter>();
    stepSeconds(0.5f);
    EXPECT_FALSE(sees<PowerCounter>());

    // The panel is made once and counts again on the next scene.
    g_pStateMgr->request(StateId::Login);
    stepSeconds(0.1f);
    circlescene::createzhandoulitip(7, 8);
    // The weak reference is still set, so the panel was only taken off the scene and not
    // destroyed.
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->getParent(), &scene());
    // The panel must not keep a scale left over from its previous run.
    EXPECT_EQ(panel->getScale(), 1);
}

}  // namespace kavo::test
