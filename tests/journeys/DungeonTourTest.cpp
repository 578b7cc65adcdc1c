// The activity dungeon that the map offers today, by touches: its difficulties, the day-by-day schedule, the map
// choice of one difficulty, and a stage's entry with the purchase of a further challenge.
#include "Tour.h"
#include "core/net/MessageIds.h"
#include "world/activity/CLayerActivity.h"
#include "world/activity/CLayerActivityEnter.h"
#include "world/activity/CLayerBuyCount.h"
#include "world/activity/CLayerList.h"
#include "world/activity/ClayerActivityDetail.h"

namespace kavo::test {
namespace {

constexpr int kFirstStage = 1;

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
    // A veteran has today's challenges still; a purchase is offered only once they are used up, which takes more
    // battles than a tour has time for.
    push(Packet(msg::MapChallenges).writeU8(0).writeU32(0).writeU32(0));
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
