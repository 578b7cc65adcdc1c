// The activity dungeon that the map offers today, by touches: its difficulties, the day-by-day schedule, the map
// choice of one difficulty, and a stage's entry, whose challenges are won until a further one is offered for sale.
#include "Tour.h"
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

class DungeonTourTest : public Tour {};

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
        tap(button(CLayerActivityEnter::kStartButton).in<CLayerActivityEnter>());
        winBattle(*this);
        waitFor<ClayerActivityDetail>();
        stepSeconds(0.6f);
        tap(button(kFirstStage).in<ClayerActivityDetail>());
        waitFor<CLayerActivityEnter>();
    }
    const auto* left = widget<Label>(find<ClayerActivityDetail>(), ClayerActivityDetail::kCountLabelBase + kFirstStage);
    EXPECT_EQ(left->getString(), "0");
    visit(button(CLayerActivityEnter::kAddChallengeButton).in<CLayerActivityEnter>(), ofClass<CLayerBuyCount>(),
          "dungeon_buy_challenge", button(CLayerBuyCount::kBackButton).in<CLayerBuyCount>());
    tap(button(CLayerActivityEnter::kCloseButton).in<CLayerActivityEnter>());
    waitUntilGone<CLayerActivityEnter>();
    tap(button(ClayerActivityDetail::kCloseButton).in<ClayerActivityDetail>());
    waitUntilGone<ClayerActivityDetail>();

    backInLobby(ofClass<CLayerActivity>(), "the activity dungeon");
}

}  // namespace
}  // namespace kavo::test
