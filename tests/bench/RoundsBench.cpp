// Goes from the lobby to a battle on the world map and back fifty times: after the second round, which fills the
// caches, every further round must leave as many nodes and textures alive as it found.
#include "bench/FrameTimes.h"
#include "render/Texture.h"
#include "scene/Node.h"
#include "world/MapFixture.h"

namespace kavo::test {
namespace {

constexpr int kRounds = 50;
constexpr std::uint32_t kStage = 3008;
const Query kDare = button("map/mapquest/map_dare.png");

struct Alive {
    std::size_t nodes = 0;
    std::size_t textures = 0;

    static Alive now() { return {Node::liveCount(), Texture::liveCount()}; }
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
    }
};

TEST_F(RoundsBench, LobbyBattleLobbyLeavesNothingBehind) {
    openMapAfter(kStage - 1, [](server::Account& account) { account.stamina = 10'000; });
    tapBar(LAYER_LOBBY);
    stepSeconds(2);
    Alive second;
    for (int round = 1; round <= kRounds; ++round) {
        playRound();
        const Alive alive = Alive::now();
        if (round <= 3 || round % 10 == 0) {
            std::printf("after round %2d     %zu nodes, %zu textures alive\n", round, alive.nodes, alive.textures);
        }
        if (round == 2) second = alive;
        if (HasFailure()) break;
    }
    const Alive last = Alive::now();
    EXPECT_LE(last.nodes, second.nodes);
    EXPECT_LE(last.textures, second.textures);
    EXPECT_LE(peakMemoryMiB(), kMemoryBudgetMiB);
}

}  // namespace
}  // namespace kavo::test
