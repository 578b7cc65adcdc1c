// Every message id, with payloads that no honest server would send, in the middle of a battle. The battle must neither
// crash nor hang, and must still take moves afterwards.
#include "battle/BattleFixture.h"
#include "battle/BattleStart.h"
#include "battle/outcome/Outcome.h"
#include "core/net/MessageIds.h"
#include "files/Assets.h"
#include "support/HostileServer.h"
#include "support/LongRun.h"

namespace kavo::test {
namespace {

using hostile::AllocationWatch;

class HostileServerTest : public BattleFixture {
protected:
    // The battle is the one that was dealt, and it is neither closing nor giving way to another.
    void expectBattleGoesOn(const std::array<std::uint8_t, kDealtCardCount>& cards, int mapId) {
        EXPECT_EQ(g_pStateMgr->currentId(), StateId::Combat);
        EXPECT_EQ(g_pStateMgr->requestedId(), StateId::None);
        EXPECT_FALSE(part<Outcome>().isGameEnding());
        EXPECT_FALSE(isOver());
        EXPECT_EQ(g_ucCard, cards);
        EXPECT_EQ(g_nCombatMapID, mapId);
    }
};

// Replies to requests that this battle never made: to leave it, to report its win, or for the next tower floor.
TEST_F(HostileServerTest, RepliesThatBelongToNoRequestLeaveTheBattleAlone) {
    enterBattle(1003);
    walkToFight();
    const auto cards = g_ucCard;
    const int mapId = g_nCombatMapID;

    Packet wholeStart(msg::BattleStart);
    wholeStart.writeU8(0).writeU32(1004).writeU32(0);
    for (std::size_t i = 0; i < kDealtCardCount + 2 * g_usRandom.size(); ++i) wholeStart.writeU8(7);
    for (int i = 0; i < 3 + 2 + 6 + 2 + 1 + 2 + 2; ++i) wholeStart.writeU32(0);
    const std::vector<Packet> replies = {
        Packet(msg::QuitBattle),
        Packet(msg::QuitBattlePaying).writeU8(0),
        Packet(msg::BattleResult).writeU8(0).writeU32(500),
        Packet(msg::BattleStart).writeU8(0).writeU32(1004).writeU8(9),
        wholeStart,
    };
    for (const Packet& reply : replies) {
        SCOPED_TRACE(toString(reply.id()));
        push(reply);
        step(2 * kFramesPerSecond);
        expectBattleGoesOn(cards, mapId);
    }
    playUntil([this] { return isOver(); });
}

TEST_F(HostileServerTest, ABattleSurvivesEveryMessage) {
    enterBattle(1003);
    walkToFight();
    const auto cards = g_ucCard;
    const int rounds = isLongRun() ? 10 : 1;
    for (int round = 0; round < rounds && !isOver(); ++round) {
        SCOPED_TRACE(round);
        const AllocationWatch watch;
        const std::uint32_t seed = 2000U + 16U * static_cast<std::uint32_t>(round);
        const hostile::Burst burst = hostile::pushEach(
            *this, hostile::allMessageIds(), isLongRun() ? hostile::manyPayloads(seed, 4) : hostile::payloads(seed));
        ASSERT_FALSE(HasFailure());
        // A hello with a key of noise may see its link replaced before the count is read.
        EXPECT_GE(burst.delivered + burst.relinks, burst.pushed);
        // Nothing that the battle hears asks to leave it, since it asked for nothing.
        EXPECT_TRUE(burst.leavers.empty()) << toString(burst.leavers.front());
        EXPECT_LT(watch.largestBlock(), AllocationWatch::kLargestSensibleBlock);
        EXPECT_EQ(g_ucCard, cards);
    }
    // The fight goes on by touches until it is over.
    playUntil([this] { return isOver(); });
    assets::forgetMissing();
}

}  // namespace
}  // namespace kavo::test
