// A new player's first hour, by touches alone: nothing is set from outside, and the tables are the sample pack's.
#include <set>

#include "battle/CLayerCombat.h"
#include "battle/story/BossTalk.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/MapTables.h"
#include "core/login/CLayerLogin.h"
#include "core/state/CStateMgr.h"
#include "main/CLayerMain.h"
#include "main/CStateMain.h"
#include "main/system/CLayerJudge.h"
#include "opening/CLayerStartCG.h"
#include "opening/CLayerUnitSelect.h"
#include "support/GuideSteps.h"
#include "support/LoginSteps.h"
#include "world/MapIdKind.h"
#include "world/map/CLayerMap.h"
#include "world/map/CMapDetail.h"
#include "world/stage/CLayerMapQuest.h"
#include "world/stage/StoryPage.h"

namespace kavo::test {
namespace {

// Both the bound of the main loop and the map whose win has to bring the last guide that the test
// expects.
constexpr std::uint32_t kLastMap = 1015;
// The player looks at the screen this often.
constexpr float kReactionSeconds = 0.6f;
// The bound holds for one call of playUntil, not for the whole run: 1000 looks of 0.6 seconds give
// a map about 600 seconds of play before the player counts as stuck.
constexpr int kLooksPerMap = 1000;
constexpr int kRatingDeclineButton = 10;
const Point kAnywhere(240, 120);

// Plays as a loop of looks: playUntil lets time pass, asks whether the goal is reached, and
// otherwise has act() make at most one move for what the screen shows now. No plan is kept between
// looks, so a tap that came too early is simply tried again at the next one. Only m_guides and
// m_stepsSeen remember anything, and both live through the restart.
class FirstHourTest : public GameTest {
protected:
    void playOpening() {
        waitFor<CLayerLogin>();
        playThroughLogin(*this);
        // Up to 40 seconds' worth of frames, in place of the default wait.
        waitFor<CLayerStartCG>(40 * kFramesPerSecond);
        stepSeconds(1);
        tap(kAnywhere);
        tap(button(CLayerStartCG::kOkButton));
        tap(kAnywhere);
        stepSeconds(2);
        tap(button(CLayerUnitSelect::kOkButton));
        waitUntilGone<CLayerUnitSelect>();
        tap(kAnywhere);
        waitForState(StateId::Main);
    }

    // False when the player got stuck or lost the battle.
    bool playUntil(const std::function<bool()>& done) {
        for (int look = 0; look < kLooksPerMap && !sees(picture("combat/statistics_get_fightingfail_bg1.png"));
             ++look) {
            stepSeconds(kReactionSeconds);
            // Asked before acting, so a goal that already holds returns true without a further
            // touch.
            if (done()) return true;
            act();
        }
        screenshot("first_hour_stuck");
        return false;
    }

    static bool isFree() { return g_pStateMgr->currentId() == StateId::Main && !guides().isRunning(); }

    // In the order in which they began.
    std::vector<int> m_guides;

private:
    // A running guide comes first, in battle as well as outside it. In a state other than these,
    // such as a change of scene, the look passes without a touch.
    void act() {
        if (guides().isRunning()) {
            followGuide();
        } else if (g_pStateMgr->currentId() == StateId::Combat) {
            fight();
        } else if (isFree()) {
            goToNextMap();
        }
    }

    void followGuide() {
        const int guide = guides().currentId();
        // A guide lasts many looks but is noted once; it would be listed again only if another had
        // run in between.
        if (m_guides.empty() || m_guides.back() != guide) m_guides.push_back(guide);
        if (!guides().isStepShowing()) return;
        if (isFirstSightOf(guide, guides().currentStep())) {
            // The step is already in the set here, so numbering starts at 1: 100 + 1 gives "101",
            // cut to "01", and the twelfth gives "12".
            screenshot("first_hour_guide_" + std::to_string(100 + m_stepsSeen.size()).substr(1));
        }
        obeyGuideStep(*this);
    }

    bool isFirstSightOf(int guide, int step) {
        // The state is tested first, so a step met in battle is not marked as seen and can still
        // be photographed later in the main state.
        return g_pStateMgr->currentId() == StateId::Main && m_stepsSeen.emplace(guide, step).second;
    }

    // The order matters: a finished battle wants its result closed, a talk wants a tap to go on,
    // and only then is the button for automatic play looked at. It is left alone once its picture
    // shows that the battle plays itself.
    void fight() {
        const CLayerCombat* battle = find<CLayerCombat>();
        if (!battle) return;
        if (battle->state().m_bResultSent) {
            tapIfShown(picture("combat/statistics_get_continue.png")) ||
                tapIfShown(picture("combat/statistics_get_close.png"));
        } else if (battle->part<BossTalk>().isShown()) {
            tap(Point(240, 400));
        } else if (!sees(picture("combat/worldboss/social_zidongzhandou1.png"))) {
            tapIfShown(picture("combat/worldboss/social_zidongzhandou.png"));
        }
    }

    void goToNextMap() {
        const std::uint32_t cleared = g_pMyInfo->newestMapId;
        // A newest map without stars is still to be won. With 1003 newest, the target is 1003 at
        // zero stars and 1004 from one star on.
        const std::uint32_t next = g_pMyInfo->GetStarByMapid(cleared) == 0 ? cleared : cleared + 1;
        if (tapIfShown(button(kRatingDeclineButton).in<CLayerJudge>()) || tapIfShown(ofClass<StoryPage>())) return;
        // Asked from the innermost screen outwards, one tap per look: the bar leads to the map,
        // the map to its chapter, the chapter to a focus, and the focus to the stage.
        if (sees<CLayerMapQuest>()) {
            tap(button(static_cast<int>(next)).in<CLayerMapQuest>());
        } else if (sees<CMapDetail>()) {
            tap(button(static_cast<int>(GetFocusidBymapid(next))).in<CMapDetail>());
        } else if (sees<CLayerMap>()) {
            tap(picture("map/chapter_1.png"));
        } else {
            tap(node(*mainFrame()->barButton(LAYER_MAP)));
        }
    }

    bool tapIfShown(const Query& query) {
        if (!sees(query)) return false;
        tap(query);
        return true;
    }

    std::set<std::pair<int, int>> m_stepsSeen;
};

TEST_F(FirstHourTest, FromRegistrationToTheFifteenthMapAndThroughARestart) {
    playOpening();
    for (std::uint32_t map = kFirstStoryMap; map <= kLastMap; ++map) {
        ASSERT_TRUE(playUntil([map] { return g_pMyInfo->GetStarByMapid(map) > 0; }))
            << "On the way through map " << map << ", at step " << guides().currentStep() << " of guide "
            << guides().currentId() << ":\n"
            << describeScreen();
    }
    // Winning the last map is not the end: its guide must have begun and also finished, which
    // isFree() tells.
    ASSERT_TRUE(playUntil([this] { return m_guides.back() == kGuideWeaponStrengthen && isFree(); }))
        << describeScreen();
    // Compares the whole list, so a guide that is missing, repeated or out of order fails too.
    EXPECT_EQ(m_guides, (std::vector<int>{kGuideFirstMap, kGuideHeroLevelUp, kGuideSecondMap, kGuideSummon, kGuideEquip,
                                          kGuideWeaponStrengthen}));

    const auto progress = [] {
        const CMyInfo& me = *g_pMyInfo;
        // std::tuple deduces plain value types here, so this holds copies that stay unchanged
        // while the game restarts.
        return std::tuple(me.name, me.level, me.gold, me.crystals, me.newestMapId, me.units.size(), me.teams);
    };
    const auto before = progress();
    device().restart();
    playThroughLogin(*this);
    waitForState(StateId::Main);
    // Gives a guide that would wrongly start again the time to do so before isFree() is asked.
    stepSeconds(3);
    EXPECT_EQ(progress(), before);
    EXPECT_TRUE(isFree());
}

}  // namespace
}  // namespace kavo::test
