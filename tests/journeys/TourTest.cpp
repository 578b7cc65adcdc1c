// A veteran's tour of the game by touches alone: from the lobby, every entry of the main bar, every lobby button,
// every entry of the social hub and of the system menu, and the dragon city's bar. Each screen is photographed and
// left again, and the tour goes on only from where it started.
#include "Tour.h"

namespace kavo::test {
namespace {

class TourTest : public Tour {};

TEST_F(TourTest, ReachesEveryScreenByTouchesAndComesBack) {
    enterLobby();
    photograph("lobby");

    for (const BarCase& bar : kBarEntries) {
        tapBar(bar.entry);
        waitFor(bar.screen());
        photograph(bar.name);
        backInLobby(bar.screen(), bar.name);
    }

    tapBar(LAYER_DRAGON);
    waitFor<CDragonMainUI>();
    // A veteran has not yet chosen the side of the city to enter by.
    tap(button(1).in<CDragonEnter>());
    waitUntilGone<CDragonEnter>();
    for (const auto& [opener, name] :
         {std::pair{CDragonMainUI::kHelpButton, "help"}, std::pair{CDragonMainUI::kRankButton, "ranking"},
          std::pair{CDragonMainUI::kExchangeButton, "exchange"}, std::pair{CDragonMainUI::kSummonButton, "summon"}}) {
        visitDragonWindow(opener, name);
    }
    backInLobby(ofClass<CDragonMainUI>(), "the dragon city");

    for (const ButtonCase& lobbyButton : kLobbyButtons) {
        const std::string name = "lobby_" + std::to_string(lobbyButton.tag);
        tap(button(lobbyButton.tag).in<CLayerLobby2>());
        waitFor(lobbyButton.screen());
        photograph(name);
        backInLobby(lobbyButton.screen(), name);
    }

    for (const HubCase& hub : kHubEntries) {
        tapBar(LAYER_SOCIAL);
        tap(node(hubRow(hub.entry)));
        waitFor(hub.screen());
        photograph(std::string("social_") + hub.name);
        backInLobby(hub.screen(), hub.name);
    }
}

}  // namespace
}  // namespace kavo::test
