// Every message id, with payloads that no honest server would send, at each screen of the main state. The game must
// neither crash, nor hang, nor reserve memory on a count's word, and must still take touches afterwards.
#include "core/state/CStateMgr.h"
#include "files/Assets.h"
#include "main/LobbyButtons.h"
#include "support/HostileServer.h"
#include "support/LongRun.h"
#include "support/MainTest.h"
#include "ui/guide/CLeadMgr.h"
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
        const std::vector<Ref<Node>> before = burst(hostile::allMessageIds(), payloads);
        if (HasFatalFailure()) return;
        tellTheFinishedGuides();
        expectStillPlayable(before);
    }

    // Pushes the ids with each payload, and gives what was on the scene, and the dialogs, before the burst.
    std::vector<Ref<Node>> burst(std::span<const MessageId> ids, const std::vector<hostile::Payload>& payloads) {
        std::vector<Ref<Node>> before = scene().getChildren();
        const std::vector<Ref<Node>> dialogs = hostile::dialogsIn(scene());
        before.insert(before.end(), dialogs.begin(), dialogs.end());
        const AllocationWatch watch;
        const hostile::Burst burst = hostile::pushEach(*this, ids, payloads);
        [&] { ASSERT_FALSE(HasFailure()); }();
        // A message that left the link unreadable may not have reached the game before it linked again.
        EXPECT_GE(burst.delivered + burst.relinks, burst.pushed);
        EXPECT_LT(watch.largestBlock(), AllocationWatch::kLargestSensibleBlock);
        EXPECT_LT(watch.growth(), std::ptrdiff_t{64} << 20);
        return before;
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

    // A whole "finished guides" reply of noise is the server's word that guides are still to do, but the guides of
    // maps that the veteran has cleared do not start again. The burst ends with what the server truly holds, as its
    // next answer would.
    void tellTheFinishedGuides() {
        push(Packet(msg::FinishedGuides).writeU32(account().finishedGuides));
        ASSERT_TRUE(guides().isLeadHasDone(kGuideFirstMap));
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
            SCOPED_TRACE(testing::Message() << "round " << round << ", going to screen " << static_cast<int>(screen));
            if (state().currentTag() != screen) tapBar(screen);
            waitUntil([&] { return state().currentTag() == screen; });
            survive(isLongRun() ? hostile::manyPayloads(seedFor(round) * 16, 4) : hostile::payloads(seedFor(round)));
            if (HasFatalFailure()) return;
        }
    }
    // Such as the picture of VIP level 255.
    assets::forgetMissing();
}

class HostileScreenTest : public HostileServerTest, public testing::WithParamInterface<ButtonCase> {
protected:
    // In `./check` each screen hears every so many ids, a different share each, so that the screens of the lobby
    // together hear all of them.
    static constexpr std::size_t kIdStride = 4;

    static std::vector<MessageId> idsFor(int tag) {
        const std::span<const MessageId> all = hostile::allMessageIds();
        if (isLongRun()) return {all.begin(), all.end()};
        std::vector<MessageId> ids;
        for (std::size_t index = static_cast<std::size_t>(tag) % kIdStride; index < all.size(); index += kIdStride)
            ids.push_back(all[index]);
        return ids;
    }
};

// Read as zeros, a reply that ends before its mask would start every guide again.
TEST_F(HostileServerTest, AShortFinishedGuidesReplyKeepsTheMask) {
    for (const Packet& reply : {Packet(msg::FinishedGuides), Packet(msg::FinishedGuides).writeU8(0).writeU16(0)}) {
        push(reply);
        EXPECT_TRUE(guides().isLeadHasDone(kGuideFirstMap));
    }
    push(Packet(msg::FinishedGuides).writeU32(0));
    EXPECT_FALSE(guides().isLeadHasDone(kGuideFirstMap));
}

// A screen that a lobby button opens hears the burst, and is then left by its close button, or else by the bar.
TEST_P(HostileScreenTest, AScreenOfTheLobbySurvivesABurstAndStillCloses) {
    const ButtonCase& opener = GetParam();
    const Query screen = opener.screen();
    tap(button(opener.tag).in<CLayerLobby2>());
    waitFor(screen);
    const std::uint32_t seed = 4000U + static_cast<std::uint32_t>(opener.tag);
    const std::vector<Ref<Node>> before =
        burst(idsFor(opener.tag), isLongRun() ? hostile::manyPayloads(seed * 16, 4) : hostile::payloads(seed));
    if (HasFatalFailure()) return;
    ASSERT_EQ(g_pStateMgr->currentId(), StateId::Main);
    tellTheFinishedGuides();
    closeWhatOpened(before);

    if (find(kCloseButton.in(screen))) {
        tap(kCloseButton.in(screen));
    } else {
        tapBar(LAYER_SHOP);
    }
    waitUntilGone(screen);
    expectStillPlayable(before);
    assets::forgetMissing();
}

INSTANTIATE_TEST_SUITE_P(Buttons, HostileScreenTest, testing::ValuesIn(kLobbyButtons),
                         [](const auto& info) { return "Tag" + std::to_string(info.param.tag); });

}  // namespace
}  // namespace kavo::test
