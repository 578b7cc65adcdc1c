// The dragon city's map by touches alone: the way in by a gate, and the windows that the map's own buttons open.
#include "Tour.h"
#include "dragoncity/lists/CDragonChallengeUI.h"
#include "dragoncity/map/CDragonBigMap.h"
#include "dragoncity/purchase/CDragonBuyDragonCoin.h"

namespace kavo::test {
namespace {

class DragonTourTest : public Tour {};

TEST_F(DragonTourTest, TheGatesAndTheMapsButtonsOpenTheirWindows) {
    enterLobby();
    tapBar(LAYER_DRAGON);
    waitFor<CDragonMainUI>();
    photograph("dragon_gates");
    tap(button(1).in<CDragonEnter>());
    waitUntilGone<CDragonEnter>();
    photograph("dragon_map");

    visit(button(CDragonBigMap::kQuickBuyButton).in<CDragonBigMap>(), ofClass<CDragonBuyDragonCoin>(),
          "dragon_buy_coins");
    visit(button(CDragonBigMap::kRecordButton).in<CDragonBigMap>(), ofClass<CDragonChallengeUI>(), "dragon_records");

    backInLobby(ofClass<CDragonMainUI>(), "the dragon city");
}

}  // namespace
}  // namespace kavo::test
