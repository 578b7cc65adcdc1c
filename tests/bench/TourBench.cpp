// A veteran's long tour of the game, twice over: every entry of the main bar, the dragon city's windows, every lobby
// button and every entry of the social hub, each screen shown for a second and left again. The pictures of each
// screen stay in the texture cache only while there is room, so the tour holds to the memory budget however far it
// goes.
#include "bench/FrameTimes.h"
#include "journeys/Tour.h"
#include "render/Texture.h"
#include "render/TextureCache.h"

namespace kavo::test {
namespace {

constexpr int kLaps = 2;

class TourBench : public Tour {
protected:
    void show() {
        stepSeconds(1);
        device().draw();
    }

    void lap() {
        for (const BarCase& bar : kBarEntries) {
            tapBar(bar.entry);
            waitFor(bar.screen());
            show();
            backInLobby(bar.screen(), bar.name);
        }
        tapBar(LAYER_DRAGON);
        waitFor<CDragonMainUI>();
        // The side of the city to enter by is chosen once.
        if (find(button(1).in<CDragonEnter>())) {
            tap(button(1).in<CDragonEnter>());
            waitUntilGone<CDragonEnter>();
        }
        for (const CDragonMainUI::Tag opener : {CDragonMainUI::kHelpButton, CDragonMainUI::kRankButton,
                                                CDragonMainUI::kExchangeButton, CDragonMainUI::kSummonButton}) {
            tap(button(opener).in<CDragonMainUI>());
            show();
            tap(kCloseButton);
            stepSeconds(1);
        }
        backInLobby(ofClass<CDragonMainUI>(), "the dragon city");
        for (const ButtonCase& lobbyButton : kLobbyButtons) {
            tap(button(lobbyButton.tag).in<CLayerLobby2>());
            waitFor(lobbyButton.screen());
            show();
            backInLobby(lobbyButton.screen(), "lobby button " + std::to_string(lobbyButton.tag));
        }
        for (const HubCase& hub : kHubEntries) {
            tapBar(LAYER_SOCIAL);
            tap(node(hubRow(hub.entry)));
            waitFor(hub.screen());
            show();
            backInLobby(hub.screen(), hub.name);
        }
    }
};

TEST_F(TourBench, HoldsToTheMemoryBudget) {
    device().surface();
    enterLobby();
    for (int round = 1; round <= kLaps && !HasFailure(); ++round) {
        lap();
        const TextureCache& cache = TextureCache::instance();
        std::printf("after lap %d        %zu textures alive, %zu pictures in the cache, %zu MiB of them drawn\n", round,
                    Texture::liveCount(), cache.size(), cache.residentBytes() >> 20);
    }
    EXPECT_LE(peakMemoryMiB(), kMemoryBudgetMiB);
}

}  // namespace
}  // namespace kavo::test
