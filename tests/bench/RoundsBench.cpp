// Goes from the lobby to a battle on the world map and back fifty times: after the second round, which fills the
// caches, every further round must leave as many nodes and textures alive as it found.
#include "bench/FrameTimes.h"
#include "render/Texture.h"
#include "render/TextureCache.h"
#include "scene/Node.h"
#include "world/MapFixture.h"

namespace kavo::test {
namespace {

constexpr int kRounds = 50;
constexpr std::uint32_t kStage = 3008;
const Query kDare = button("map/mapquest/map_dare.png");

// The cache keeps each picture once shown, and some pictures are first shown late, as a loading screen or a drop comes
// up that no round before showed; it is counted apart from the textures that the screens hold.
struct Alive {
    std::size_t nodes = 0;
    std::size_t textures = 0;
    std::size_t cached = 0;

    static Alive now() {
        const std::size_t cached = TextureCache::instance().size();
        return {Node::liveCount(), Texture::liveCount() - cached, cached};
    }
};

class RoundsBench : public MapFixture {
protected:
    void playRound() {
        tapBar(LAYER_MAP);
        step(2);
        openStage(kStage);
        tap(kDare);
        winBattle();
        waitFor(stageName(kStage + 1).in<CLayerMapQuest>());
        stepSeconds(1);
        tapBar(LAYER_LOBBY);
        stepSeconds(2);
        device().draw();
    }
};

TEST_F(RoundsBench, LobbyBattleLobbyLeavesNothingBehind) {
    device().surface();
    openMapAfter(kStage - 1, [](server::Account& account) { account.stamina = 10'000; });
    tapBar(LAYER_LOBBY);
    stepSeconds(2);
    Alive second;
    for (int round = 1; round <= kRounds; ++round) {
        playRound();
        const Alive alive = Alive::now();
        if (round <= 3 || (round % 10 == 0 && round < kRounds)) {
            std::printf("after round %2d     %zu nodes and %zu textures alive, besides %zu pictures in the cache\n",
                        round, alive.nodes, alive.textures, alive.cached);
        }
        if (round == 2) second = alive;
        if (HasFailure()) break;
    }
    const Alive last = Alive::now();
    std::printf("after round %2d     %zu nodes and %zu textures alive, besides %zu pictures in the cache\n", kRounds,
                last.nodes, last.textures, last.cached);
    EXPECT_LE(last.nodes, second.nodes);
    EXPECT_LE(last.textures, second.textures);
    EXPECT_LE(peakMemoryMiB(), kMemoryBudgetMiB);
}

}  // namespace
}  // namespace kavo::test
