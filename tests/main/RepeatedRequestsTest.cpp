// Requests that the game repeats for as long as it waits for the server. A server that stays silent, or keeps
// answering with nothing new, hears from it every few seconds, not on every frame.
#include <functional>
#include <optional>

#include "battle/BattleReturn.h"
#include "core/net/CNetMsgHandler.h"
#include "core/net/RequestPacer.h"
#include "shop/events/CLayerSM.h"
#include "support/MainTest.h"

namespace kavo::test {
namespace {

Packet offers(std::uint32_t seconds) {
    return Packet(msg::MysteryShopOffers).writeU8(0).writeU32(seconds).writeU8(0);
}

struct Waiting {
    const char* name;
    MessageId request;
    // What the server says to each of those requests; nothing at all when empty.
    std::optional<Packet> answer;
    // How many parts of the game wait and ask, each on its own.
    int askers;
    // Makes the game wait.
    std::function<void(MainTest&)> start;
};

void PrintTo(const Waiting& waiting, std::ostream* out) {
    *out << waiting.name;
}

const auto runOutTheMysteryShop = [](MainTest& test) { test.push(offers(1)); };

class RepeatedRequestsTest : public MainTest, public testing::WithParamInterface<Waiting> {};

TEST_P(RepeatedRequestsTest, AreSpacedOutWhileTheServerLeavesThemUnanswered) {
    constexpr int kSeconds = 12;
    constexpr int kMostRequestsBySeconds = 400;
    const Waiting& waiting = GetParam();
    for (int request = 0; request < kMostRequestsBySeconds; ++request) {
        if (waiting.answer) {
            server().forceReply(*waiting.answer);
        } else {
            server().ignoreNext(waiting.request);
        }
    }
    waiting.start(*this);
    EXPECT_TRUE(server().settle(*g_pNetMsgHandler));
    server().forgetRequests();

    stepSeconds(kSeconds);
    const int perAsker = kSeconds / RequestPacer::kSeconds;
    const auto asked = static_cast<int>(sent(waiting.request).size());
    EXPECT_GE(asked, waiting.askers * perAsker);
    EXPECT_LE(asked, waiting.askers * (perAsker + 1));
}

INSTANTIATE_TEST_SUITE_P(
    , RepeatedRequestsTest,
    testing::Values(Waiting{"MysteryShopOffersOfASilentServer", msg::MysteryShopOffers, {}, 1, runOutTheMysteryShop},
                    Waiting{"MysteryShopOffersThatAreAlwaysDue", msg::MysteryShopOffers, offers(0), 1,
                            runOutTheMysteryShop},
                    // The shop's own countdown and the main state's copy of it.
                    Waiting{"OffersOfTheOpenMysteryShop",
                            msg::MysteryShopOffers,
                            {},
                            2,
                            [](MainTest& test) {
                                test.show(CLayerSM::create());
                                runOutTheMysteryShop(test);
                            }},
                    Waiting{"MapResults", msg::MapResults, {}, 1, [](MainTest&) { g_bMapResAccept = false; }}),
    [](const testing::TestParamInfo<Waiting>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavo::test
