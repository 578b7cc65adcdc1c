// Every message id, with payloads that no honest server would send, at each screen of the main state. The game must
// neither crash, nor hang, nor reserve memory on a count's word, and must still take touches afterwards.
#include "core/state/CStateMgr.h"
#include "files/Assets.h"
#include "support/HostileServer.h"
#include "support/LongRun.h"
#include "support/MainTest.h"
#include "ui/overlays/BusyCircle.h"

namespace kavo::test {
namespace {

using hostile::AllocationWatch;

class HostileServerTest : public MainTest {
protected:
    // Pushes every id with each payload at the screen that is open, and then sees that the main bar still answers.
    void survive(const std::vector<hostile::Payload>& payloads, Where where = Where::current()) {
        SCOPED_TRACE(testing::Message() << "on screen " << static_cast<int>(state().currentTag()) << ", from line "
                                        << where.line());
        std::vector<Ref<Node>> before = scene().getChildren();
        const std::vector<Ref<Node>> dialogs = hostile::dialogsIn(scene());
        before.insert(before.end(), dialogs.begin(), dialogs.end());
        const AllocationWatch watch;
        const hostile::Burst burst = hostile::pushEach(*this, hostile::allMessageIds(), payloads);
        ASSERT_FALSE(HasFailure());
        EXPECT_EQ(burst.delivered, burst.pushed);
        EXPECT_LT(watch.largestBlock(), AllocationWatch::kLargestSensibleBlock);
        EXPECT_LT(watch.growth(), std::ptrdiff_t{64} << 20);
        expectStillPlayable(before);
    }

    void expectStillPlayable(const std::vector<Ref<Node>>& before) {
        ASSERT_EQ(g_pStateMgr->currentId(), StateId::Main);
        closeWhatOpened(before);
        const LayerTag next = state().currentTag() == LAYER_SHOP ? LAYER_LOBBY : LAYER_SHOP;
        tapBar(next);
        waitUntil([&] { return state().currentTag() == next; });
    }

    void closeWhatOpened(const std::vector<Ref<Node>>& before) {
        hostile::closeWhatOpened(scene(), before);
        BusyCircle::close();
        step();
    }

    // Bursts a few apart, since they differ in what they say.
    static std::uint32_t seedFor(int round) { return 1000U + static_cast<std::uint32_t>(round); }
};

TEST_F(HostileServerTest, EveryScreenOfTheMainBarSurvivesEveryMessage) {
    const std::vector<LayerTag> screens =
        isLongRun() ? std::vector<LayerTag>{LAYER_LOBBY, LAYER_SOULS, LAYER_MAP, LAYER_DRAGON, LAYER_SOCIAL, LAYER_SHOP}
                    : std::vector<LayerTag>{LAYER_LOBBY, LAYER_MAP, LAYER_SOCIAL};
    const int rounds = isLongRun() ? 20 : 1;
    for (int round = 0; round < rounds; ++round) {
        for (const LayerTag screen : screens) {
            if (state().currentTag() != screen) tapBar(screen);
            waitUntil([&] { return state().currentTag() == screen; });
            survive(isLongRun() ? hostile::manyPayloads(seedFor(round) * 16, 4) : hostile::payloads(seedFor(round)));
            if (HasFatalFailure()) return;
        }
    }
    // Such as the picture of VIP level 255.
    assets::forgetMissing();
}

}  // namespace
}  // namespace kavo::test
