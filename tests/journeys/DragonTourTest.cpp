// The dragon city by touches alone: the way in by a gate, the windows that the map's own buttons open, a city with
// its pages and a fight for it, the inner rings won fight by fight with the shield switched on at the centre, and the
// ranking's inner windows.
#include "Tour.h"
#include "base/Clock.h"
#include "dragoncity/boxes/CDragonBattlePrice.h"
#include "dragoncity/city/CDragonCityUI.h"
#include "dragoncity/city/EnemyPage.h"
#include "dragoncity/city/StatusPage.h"
#include "dragoncity/lists/CDragonChallengeUI.h"
#include "dragoncity/map/CDragonBigMap.h"
#include "dragoncity/purchase/CDragonBuyDragonCoin.h"
#include "dragoncity/purchase/CDragonBuyItem.h"
#include "dragoncity/rank/CDragonRankExplainUI.h"
#include "dragoncity/rank/CDragonRankUI.h"
#include "dragoncity/summon/CDragonSummonUI.h"
#include "server/Account.h"
#include "server/dragon/DragonCity.h"
#include "social/pvp/CLayerArena.h"

namespace kavo::test {
namespace {

constexpr int kEastGate = 1;
constexpr int kEastOuterCity = 10100;
constexpr int kEastSecondCity = 10200;
constexpr int kEastNorthernCity = 10301;
constexpr int kEastSouthBorder = 120400;
constexpr int kCentre = 500;
constexpr int kWestSouthBorder = 230400;
// From the tests' ten o'clock to one, when the dragon that flew at noon has set the land alight.
constexpr int kHoursUntilTheFire = 3;
// The buttons of an enemy's cell, the first cell's.
constexpr int kFirstBombButton = 1001;
constexpr int kFirstChallengeButton = 1002;
constexpr int kFirstHeadButton = 1014;
constexpr int kSkipButton = 400001;

class DragonTourTest : public Tour {
protected:
    void enterByTheEastGate() {
        enterLobby();
        tapBar(LAYER_DRAGON);
        waitFor<CDragonMainUI>();
        tap(button(kEastGate).in<CDragonEnter>());
        waitUntilGone<CDragonEnter>();
    }

    // The map keeps its edges in view, so a city near one lies off the middle of the screen.
    void openCity(int city) {
        tap(button(city).in<CDragonBigMap>());
        waitFor<CDragonCityUI>();
    }

    // Challenges the city's first defender with the playback skipped, and takes the spoils' first box.
    void winFirstDefender() {
        tap(button(kFirstChallengeButton).in<EnemyPage>());
        waitFor<CLayerArena>();
        tap(button(kSkipButton).in<CLayerArena>());
        waitFor<CDragonBattlePrice>();
        tap(button(CDragonBattlePrice::kFirstBox).in<CDragonBattlePrice>());
        waitFor(tag(CDragonBattlePrice::kTipOneOpened).in<CDragonBattlePrice>());
        tap(button(CDragonBattlePrice::kCloseButton).in<CDragonBattlePrice>());
        waitUntilGone<CDragonBattlePrice>();
        waitUntilGone<CLayerArena>();
    }

    // Photographs a city's defenders, and the player's standing there on the status page.
    void photographCity(const std::string& name) {
        waitFor(button(kFirstChallengeButton).in<EnemyPage>());
        photograph("dragon_" + name + "_defenders");
        tap(button(CDragonCityUI::kStatusTab).in<CDragonCityUI>());
        waitFor(button(StatusPage::kQuickBuyButton).in<StatusPage>());
        photograph("dragon_" + name + "_status");
    }

    void showEnemyPage(CDragonCityUI::Tag tab) {
        tap(button(tab).in<CDragonCityUI>());
        waitFor(button(kFirstChallengeButton).in<EnemyPage>());
    }
};

TEST_F(DragonTourTest, TheGatesAndTheMapsButtonsOpenTheirWindows) {
    enterLobby();
    tapBar(LAYER_DRAGON);
    waitFor<CDragonMainUI>();
    photograph("dragon_gates");
    tap(button(kEastGate).in<CDragonEnter>());
    waitUntilGone<CDragonEnter>();
    photograph("dragon_map");

    visit(button(CDragonBigMap::kQuickBuyButton).in<CDragonBigMap>(), ofClass<CDragonBuyDragonCoin>(),
          "dragon_buy_coins");
    visit(button(CDragonBigMap::kRecordButton).in<CDragonBigMap>(), ofClass<CDragonChallengeUI>(), "dragon_records");

    backInLobby(ofClass<CDragonMainUI>(), "the dragon city");
}

TEST_F(DragonTourTest, ACityItsPagesAFightForItAndTheNextCity) {
    enterByTheEastGate();
    openCity(kEastOuterCity);
    waitFor(button(kFirstChallengeButton).in<EnemyPage>());
    photograph("dragon_city_defenders");
    visit(button(kFirstHeadButton).in<EnemyPage>(), ofClass<CLayerSouls>(), "dragon_city_lineup");

    tap(button(CDragonCityUI::kStatusTab).in<CDragonCityUI>());
    waitFor(button(StatusPage::kQuickBuyButton).in<StatusPage>());
    photograph("dragon_city_status");
    visit(button(StatusPage::kQuickBuyButton).in<StatusPage>(), ofClass<CDragonBuyItem>(), "dragon_buy_items");

    tap(button(CDragonCityUI::kEnemyTab).in<CDragonCityUI>());
    tap(button(kFirstBombButton).in<EnemyPage>());
    waitFor(textKey("bomb_attack_tip"));
    tap(button(EnemyPage::kChangeEnemiesButton).in<EnemyPage>());
    waitFor(textKey("refresh_succeed"));

    tap(button(kFirstChallengeButton).in<EnemyPage>());
    waitFor<CLayerArena>();
    tap(button(kSkipButton).in<CLayerArena>());
    waitFor<CDragonBattlePrice>();
    photograph("dragon_spoils");
    tap(button(CDragonBattlePrice::kFirstBox).in<CDragonBattlePrice>());
    waitFor(tag(CDragonBattlePrice::kTipOneOpened).in<CDragonBattlePrice>());
    photograph("dragon_spoils_opened");
    tap(button(CDragonBattlePrice::kCloseButton).in<CDragonBattlePrice>());
    waitUntilGone<CDragonBattlePrice>();
    waitUntilGone<CLayerArena>();

    // The won city is the player's now, and the next one inward lies above it, under the bar: drag it into view.
    drag(Point(240, 300), Point(240, 500));
    openCity(kEastSecondCity);
    photograph("dragon_city_next");
    tap(kCloseButton.in<CDragonCityUI>());
    waitUntilGone<CDragonCityUI>();

    backInLobby(ofClass<CDragonMainUI>(), "the dragon city");
}

TEST_F(DragonTourTest, TheInnerRingsAreWonFightByFightAndTheCentreRaisesItsShield) {
    // A veteran who already holds a city of the third ring, one fight from the border ring.
    server().editAccount(kPlayerAccount, [](server::Account& account) {
        auto& city = account.features.get<server::DragonCity>();
        city.position = {analyzeTag(kEastNorthernCity)};
        city.occupiedSince = kStartTime;
    });
    enterLobby();
    tapBar(LAYER_DRAGON);
    waitFor<CDragonMainUI>();
    waitFor(button(kEastSouthBorder).in<CDragonBigMap>());

    openCity(kEastSouthBorder);
    EXPECT_TRUE(sees(button(CDragonCityUI::kBorderEnemyTab).in<CDragonCityUI>()));
    photographCity("border_city");
    showEnemyPage(CDragonCityUI::kBorderEnemyTab);
    winFirstDefender();
    photograph("dragon_map_border_held");

    openCity(kCentre);
    EXPECT_TRUE(sees(button(CDragonCityUI::kCentreEnemyTab).in<CDragonCityUI>()));
    EXPECT_EQ(count(button(kFirstChallengeButton + 1000).in<EnemyPage>()), 0u);
    photographCity("centre");
    EXPECT_TRUE(sees(text(getStringByName("dragon_map_120400") + getStringByName("dragon_group_hl"))));
    showEnemyPage(CDragonCityUI::kCentreEnemyTab);
    winFirstDefender();
    photograph("dragon_map_centre_held");

    // The centre's holder shields it from the status page.
    openCity(kCentre);
    tap(button(CDragonCityUI::kStatusTab).in<CDragonCityUI>());
    waitFor(text(getStringByName("dragon_map_500") + getStringByName("dragon_group_sl")));
    tap(button(StatusPage::kShieldOffButton).in<StatusPage>());
    waitFor(button(StatusPage::kShieldOnButton).in<StatusPage>());
    EXPECT_FALSE(sees(button(StatusPage::kShieldOffButton).in<StatusPage>()));
    photograph("dragon_centre_shielded");
    tap(kCloseButton.in<CDragonCityUI>());
    waitUntilGone<CDragonCityUI>();

    // The holder orders the dragon against the west, and once it has flown the west burns.
    tap(button(CDragonMainUI::kSummonButton).in<CDragonMainUI>());
    waitFor<CDragonSummonUI>();
    tap(tag(CDragonSummonUI::kEastBox + static_cast<int>(kWest - kEast)).in<CDragonSummonUI>());
    tap(tag(CDragonSummonUI::kOrderButton).in<CDragonSummonUI>());
    waitFor(text(getStringByName("dragon_summon_face_3")).with(tag(CDragonSummonUI::kTarget)));
    photograph("dragon_summon_ordered");
    tap(button(CDragonSummonUI::kCloseButton).in<CDragonSummonUI>());
    waitUntilGone<CDragonSummonUI>();
    wallclock::set(kStartTime + kHoursUntilTheFire * 3600);
    tapBar(LAYER_LOBBY);
    waitFor<CLayerLobby2>();
    tapBar(LAYER_DRAGON);
    waitFor(button(kWestSouthBorder).in<CDragonBigMap>());
    stepSeconds(1);
    EXPECT_FALSE(find<MenuItem>(button(kWestSouthBorder).in<CDragonBigMap>())->isEnabled());
    EXPECT_TRUE(find<MenuItem>(button(kEastSouthBorder).in<CDragonBigMap>())->isEnabled());
    photograph("dragon_map_west_burned");

    backInLobby(ofClass<CDragonMainUI>(), "the dragon city");
}

TEST_F(DragonTourTest, TheRankingsRulesAndARankedPlayersTeam) {
    enterByTheEastGate();
    tap(button(CDragonMainUI::kRankButton).in<CDragonMainUI>());
    waitFor<CDragonRankUI>();
    visit(button(CDragonRankUI::kRulesButton).in<CDragonRankUI>(), ofClass<CDragonRankExplainUI>(),
          "dragon_rank_rules");
    visit(button("friendlist/social_friend_info.png").in<CDragonRankUI>(), ofClass<CLayerSouls>(),
          "dragon_rank_lineup");
    tap(kCloseButton.in<CDragonRankUI>());
    waitUntilGone<CDragonRankUI>();
    backInLobby(ofClass<CDragonMainUI>(), "the dragon city");
}

}  // namespace
}  // namespace kavo::test
