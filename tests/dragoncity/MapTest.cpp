/*
 * Checks what the map shows for a player's position and a burning direction, how it scrolls, and
 * how long its controller lives. The tests change the city on the server, then set the clock and
 * request the state again, because the client learns of the change from that reply. Pictures are
 * counted by walking the territory's nodes, so cities off the screen are included. The last test
 * replaces the territory file itself and expects the packaged one in its place.
 */
#include <gmock/gmock.h>

#include "base/Clock.h"
#include "core/login/update/FileList.h"
#include "core/net/Requests.h"
#include "core/platform/WorkAbsolutePath.h"
#include "dragoncity/DragonFixture.h"
#include "dragoncity/boxes/CDragonBattlePrice.h"
#include "dragoncity/city/CDragonCityUI.h"
#include "dragoncity/lists/CDragonChallengeUI.h"
#include "dragoncity/lists/CDragonExchangeUI.h"
#include "dragoncity/lists/CDragonHelpUI.h"
#include "dragoncity/map/CDragonEnter.h"
#include "dragoncity/purchase/CDragonBuyDragonCoin.h"
#include "dragoncity/purchase/CDragonBuyItem.h"
#include "dragoncity/rank/CDragonRankExplainUI.h"
#include "dragoncity/rank/CDragonRankUI.h"
#include "dragoncity/summon/CDragonSummonUI.h"
#include "files/Assets.h"
#include "files/Files.h"
#include "ui/layout/FindWidget.h"
#include "widgets/MenuItem.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DragonMapTest : public DragonFixture {
protected:
    static Node& territory() { return *map().getChildByTag(CDragonBigMap::kBackground); }
    static Point scroll() { return territory().getPosition(); }

    // Unlike a query, these also see what is scrolled off the screen.
    static int shown(const std::string& file, const Node& node = territory()) {
        // A hidden node hides its children as well, so the whole branch counts as nothing.
        if (!node.isVisible()) return 0;
        int found = desktop::pictureOf(node) == "dragon/bigmap/" + file;
        for (const Ref<Node>& child : node.getChildren()) found += shown(file, *child);
        return found;
    }

    static std::vector<int> litRoads() {
        std::vector<int> numbers;
        // The road pictures are numbered from 1, unlike the entries of kCityLines.
        for (int number = 1; number <= static_cast<int>(kCityLines.size()); ++number) {
            if (shown("map_line_" + std::to_string(number) + ".png")) numbers.push_back(number);
        }
        return numbers;
    }

    static std::vector<int> closedCities() {
        std::vector<int> tags;
        for (const CitySite& site : kCitySites) {
            // A closed city stays on the map with its button disabled. The tags come out in the
            // order of kCitySites, on which the expected lists rely.
            if (!widget<MenuItem>(territory(), site.tag)->isEnabled()) tags.push_back(site.tag);
        }
        return tags;
    }

    // Has the dragon burn a direction, which it does from one in the afternoon.
    void burn(Face face) {
        // The order is dated by the summon that follows the start time. It takes effect once the
        // clock reaches three hours after the start, so the refresh must come after the edit.
        editCity([face](server::DragonCity& city) {
            city.orderedFace = face;
            city.orderedSummon = server::summonAt(kStartTime);
        });
        refreshAt(kStartTime + 3 * 3600);
    }

    void refreshAt(std::int64_t time) {
        // The clock is set before the request, so that the reply describes the city at that time;
        // the step then lets it arrive.
        wallclock::set(time);
        sendRequest(msg::DragonState);
        step();
    }
};

TEST_F(DragonMapTest, ShowsThePlayersCityAndTheWaysOnward) {
    openDragonCity(120400);
    EXPECT_EQ(centerOf(cityButton(120400)), Point(240, 400));
    // The three lit roads lead from 120400 to 230400, 140400 and the centre, and there is one
    // arrow for each.
    EXPECT_THAT(litRoads(), ElementsAre(26, 27, 31));
    EXPECT_EQ(shown("down.png"), 3);
    EXPECT_NEAR(centerOf(picture("dragon/bigmap/contest_here.png")).y, 335, 6);
    screenshot("dragon_map");

    burn(kEast);
    // The fire in the east closes the way to 140400, so one road and one arrow go out while those
    // to 230400 and the centre stay.
    EXPECT_THAT(litRoads(), ElementsAre(27, 31));
    EXPECT_EQ(shown("down.png"), 2);
    EXPECT_EQ(shown("contest_here.png"), 2) << "the marker and one glow";
    screenshot("dragon_map_burned");

    editCity([](server::DragonCity& city) { city.position = {analyzeTag(kCentreTag)}; });
    // Going back to the start time also puts the fire out, so the missing roads are due to the
    // centre alone, from which no way leads on.
    refreshAt(kStartTime);
    EXPECT_THAT(litRoads(), IsEmpty());
    EXPECT_EQ(shown("down.png"), 0);
    screenshot("dragon_map_centre");
}

TEST_F(DragonMapTest, EveryWindowIsAClearWhiteLayer) {
    openDragonCity(0);
    // The references keep the windows alive through the loop. The first three belong to the
    // running controller, the others are created here without being opened.
    const std::vector<Ref<Node>> windows{
        &map(),
        dragon().windows().mainUI.get(),
        dragon().windows().enterDlg.get(),
        CDragonCityUI::create(),
        CDragonChallengeUI::create(),
        CDragonExchangeUI::create(),
        CDragonHelpUI::create(),
        CDragonRankUI::create(),
        CDragonRankExplainUI::create(kDragonWeekRank),
        CDragonSummonUI::create(),
        CDragonBattlePrice::create(),
        CDragonBuyItem::create(),
        CDragonBuyDragonCoin::create(),
    };
    for (std::size_t index = 0; index < windows.size(); ++index) {
        const Node* window = windows[index].get();
        ASSERT_TRUE(window) << index;
        EXPECT_EQ(withAlpha(window->getColor(), window->getOpacity()), withAlpha(kWhite, 0)) << index;
    }
}

TEST_F(DragonMapTest, ANewcomerIsPointedToTheGatesThatDoNotBurn) {
    openDragonCity(0);
    // A newcomer may enter by any of the four gates. Three have an arrow pointing down; the
    // northern one has right.png to its left, as checked below.
    EXPECT_EQ(shown("down.png"), 3);
    burn(kWest);
    EXPECT_EQ(shown("down.png"), 2);
    // A player without a city gets no marker, and the burning gate no glow.
    EXPECT_EQ(shown("contest_here.png"), 0);

    dragon().FirstEnterArea({kNorth, kOuterRing});
    EXPECT_EQ(scroll(), Point(-564, -848));
    EXPECT_LT(centerOf(picture("dragon/bigmap/right.png")).x, centerOf(cityButton(40100)).x);
    screenshot("dragon_map_north");
}

TEST_F(DragonMapTest, BurnedCitiesAreClosedUntilTheFireIsOut) {
    openDragonCity(20200);
    burn(kSouth);
    // Besides the four southern cities, the fire closes the two inner cities on the south's
    // borders, 120400 and 230400.
    EXPECT_THAT(closedCities(), ElementsAre(20100, 20200, 20301, 20302, 120400, 230400));
    // Standing in the burning city makes no difference: its button sends no request either.
    tap(cityButton(20200));
    EXPECT_THAT(sent(msg::DragonEnemies), IsEmpty());

    refreshAt(kStartTime + 5 * 3600);
    EXPECT_THAT(closedCities(), IsEmpty());
}

TEST_F(DragonMapTest, ScrollsWithinItsEdgesAndADragOpensNoCity) {
    openDragonCity(kCentreTag);
    // Six points are enough for a drag: the map moves from -460 to -454 and the city under the
    // finger is not opened.
    drag({240, 400}, {246, 400});
    EXPECT_EQ(scroll(), Point(-454, -368));
    EXPECT_THAT(sent(msg::DragonEnemies), IsEmpty());

    for (int pull = 0; pull < 2; ++pull) drag({440, 160}, {40, 600});
    EXPECT_EQ(scroll(), Point(-920, -848));
    // The way back needs three pulls: each moves the map by up to 400 points across, so two would
    // cover 800 of the 920.
    for (int pull = 0; pull < 3; ++pull) drag({40, 600}, {440, 160});
    EXPECT_EQ(scroll(), Point(0, 90));

    tap(button(CDragonBigMap::kMyPosButton).in<CDragonBigMap>());
    EXPECT_EQ(scroll(), Point(-460, -368));
    drag({240, 400}, {245, 400});
    EXPECT_EQ(sent(msg::DragonEnemies).size(), 1u) << "a finger that slips by 5 points still taps";
}

TEST_F(DragonMapTest, EachVisitHasAControllerOfItsOwn) {
    openDragonCity(10100);
    // One is taken off per step: 45 less 30 leaves 15. The later second of steps is longer than
    // that, and the unsigned count must stop at 0 and not wrap.
    dragon().data().m_nCountdown = 45;
    step(30);
    EXPECT_EQ(dragon().data().m_nCountdown, 15u);
    tapBar(LAYER_DRAGON);
    // Tapping the bar while already in the city neither starts a new visit nor asks for the state
    // again.
    EXPECT_EQ(sent(msg::DragonState).size(), 1u);
    stepSeconds(1);
    EXPECT_EQ(dragon().data().m_nCountdown, 0u);

    tapBar(LAYER_LOBBY);
    EXPECT_FALSE(g_pDragonMain);
    EXPECT_FALSE(sees<CDragonBigMap>());

    tapBar(LAYER_DRAGON);
    // The count covers the whole test, so the second request shows that the new visit loaded its
    // own data.
    EXPECT_EQ(sent(msg::DragonBombLog).size(), 2u);
    state().finish();
    EXPECT_FALSE(g_pDragonMain);
}

// An update installed a territory of 40 layers of 64 x 64 cells, far more than a map may hold.
TEST_F(DragonMapTest, AnInstalledTerritoryBeyondTheBoundsGivesWayToThePackagedOneAndIsFetchedAgain) {
    const std::string territoryFile = "dragon/bigmap/map_bg_line.tmx";
    std::string cells = "0";
    // One layer has 64 * 64 = 4096 cells, so the 40 layers come to 163840.
    for (int cell = 1; cell < 64 * 64; ++cell) cells += ",0";
    std::string map = R"(<map orientation="orthogonal" width="64" height="64" tilewidth="140" tileheight="158">)"
                      R"(<tileset firstgid="1" tilewidth="140" tileheight="158">)"
                      R"(<image source="map_bg_line.png"/></tileset>)";
    for (int layer = 0; layer < 40; ++layer) map += R"(<layer><data encoding="csv">)" + cells + "</data></layer>";
    const std::string installed = WorkAbsolutePath::unpackedAssetsPath() + territoryFile;
    files::makeFolders(WorkAbsolutePath::unpackedAssetsPath() + "dragon/bigmap");
    ASSERT_TRUE(files::replace(installed, map + "</map>"));
    ASSERT_TRUE(
        saveFileList(localFileListPath(), {{.name = territoryFile, .digest = "0123456789abcdef0123456789abcdef"}}));
    // Must precede entering the city, as the map picks its territory file when it is built.
    WorkAbsolutePath::useUnpackedAssets(true);

    openDragonCity(kCentreTag);
    // The packaged territory measures 1400 points across, whereas 64 cells of 140 would give 8960.
    EXPECT_EQ(territory().getContentSize(), Size(1400, 1580));
    EXPECT_EQ(assets::find(territoryFile), assets::packagedFolder() + territoryFile);
    // The damaged file stays in the list with an empty digest, so it no longer counts as up to
    // date.
    EXPECT_THAT(Loadmymd5version(localFileListPath()), ElementsAre(testing::Field(&CheckFileDef::digest, "")));
    screenshot("dragon_map_damaged_update");
    tap(cityButton(kCentreTag));
    EXPECT_EQ(sent(msg::DragonEnemies).size(), 1u);
}

}  // namespace
}  // namespace kavo::test
