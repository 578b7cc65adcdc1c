// The activity dungeon that the map offers today, by touches: its difficulties, the day-by-day schedule, the map
// choice of one difficulty, and a stage's entry, whose challenges are won until a further one is offered for sale.
#include "Tour.h"
#include "core/data/CMyInfo.h"
#include "render/Label.h"
#include "support/BattleSteps.h"
#include "world/activity/CLayerActivity.h"
#include "world/activity/CLayerActivityEnter.h"
#include "world/activity/CLayerBuyCount.h"
#include "world/activity/CLayerList.h"
#include "world/activity/ClayerActivityDetail.h"

namespace kavo::test {
namespace {

constexpr int kFirstStage = 1;
constexpr int kFreeChallenges = 3;

class DungeonTourTest : public Tour {
protected:
    // Wins the stage whose entry is open, and opens the entry again from the map choice.
    void winAndComeBack() {
        tap(button(CLayerActivityEnter::kStartButton).in<CLayerActivityEnter>());
        winBattle(*this);
        waitFor<ClayerActivityDetail>();
        stepSeconds(0.6f);
        tap(button(kFirstStage).in<ClayerActivityDetail>());
        waitFor<CLayerActivityEnter>();
    }

    std::string challengesLeft() const {
        return widget<Label>(find<ClayerActivityDetail>(), ClayerActivityDetail::kCountLabelBase + kFirstStage)
            ->getString();
    }
};

TEST_F(DungeonTourTest, TodaysDungeonItsMapChoiceAStagesEntryAndTheSchedule) {
    enterLobby();
    tapBar(LAYER_MAP);
    waitFor<CLayerMap>();
    tap(button(CLayerMap::kActivityButton).in<CLayerMap>());
    waitFor<CLayerActivity>();
    tap(picture("activity/map_nandu_1.png"));
    photograph("dungeon");

    visit(button(CLayerActivity::kScheduleButton).in<CLayerActivity>(), ofClass<CLayerList>(), "dungeon_schedule",
          button("etc/main_back.png").in<CLayerList>());

    tap(button(CLayerActivity::kStartButton).in<CLayerActivity>());
    waitFor<ClayerActivityDetail>();
    photograph("dungeon_map_choice");
    tap(button(kFirstStage).in<ClayerActivityDetail>());
    waitFor<CLayerActivityEnter>();
    photograph("dungeon_stage_entry");
    // Only a win uses a challenge up, and a purchase is offered only once none is left.
    for (int won = 0; won < kFreeChallenges; ++won) {
        SCOPED_TRACE("win " + std::to_string(won + 1));
        winAndComeBack();
    }
    EXPECT_EQ(challengesLeft(), "0");
    tap(button(CLayerActivityEnter::kStartButton).in<CLayerActivityEnter>());
    waitFor(textKey("lead_get_warrenterror4"));
    EXPECT_EQ(g_pStateMgr->currentId(), StateId::Main);
    const Query addChallenge = button(CLayerActivityEnter::kAddChallengeButton).in<CLayerActivityEnter>();
    visit(addChallenge, ofClass<CLayerBuyCount>(), "dungeon_buy_challenge",
          button(CLayerBuyCount::kBackButton).in<CLayerBuyCount>());

    // The bought challenge costs crystals and is good for one more win.
    const std::uint32_t crystals = g_pMyInfo->crystals;
    tap(addChallenge);
    tap(button(CLayerBuyCount::kOkButton).in<CLayerBuyCount>());
    waitFor(textKey("lead_get_buysuccess"));
    EXPECT_EQ(challengesLeft(), "1");
    waitUntil([&] { return g_pMyInfo->crystals < crystals; });
    winAndComeBack();
    EXPECT_EQ(challengesLeft(), "0");
    tap(button(CLayerActivityEnter::kCloseButton).in<CLayerActivityEnter>());
    waitUntilGone<CLayerActivityEnter>();
    tap(button(ClayerActivityDetail::kCloseButton).in<ClayerActivityDetail>());
    waitUntilGone<ClayerActivityDetail>();

    backInLobby(ofClass<CLayerActivity>(), "the activity dungeon");
}

}  // namespace
}  // namespace kavo::test
