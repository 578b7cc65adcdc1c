// What the first-level dispatch does to the busy circle and the quick tips.
#include "core/data/CMyInfo.h"
#include "core/net/CNetMsgMgr.h"
#include "support/SceneTest.h"
#include "ui/circlescene.h"
#include "ui/overlays/BusyCircle.h"

namespace kavo::test {
namespace {

class DispatchOverlays : public SceneTest {
protected:
    // Hands the packet straight to the parser, so its effects can be checked at once, without a
    // server or a frame in between.
    static void receive(Packet message) { g_pNetMsgMgr->PaserMsg(message); }
};

TEST_F(DispatchOverlays, TheWaitForTheFirstHeroEndsWithTheFullTeam) {
    circlescene::showcircle();
    for (std::uint32_t uid = 1; uid <= kTeamSize; ++uid) {
        // Checked before each hero, the last one included: the circle must outlast kTeamSize - 1
        // messages and go with the final one.
        EXPECT_NE(BusyCircle::current(), nullptr);
        receive(Packet(msg::ChooseFirstHero).writeU8(0) << ObjectUnitInfo{.uid = uid});
    }
    EXPECT_EQ(BusyCircle::current(), nullptr);
    EXPECT_EQ(g_pMyInfo->units.size(), kTeamSize);
}

TEST_F(DispatchOverlays, ACooperationRewardNamesOnlyWhatWasWon) {
    receive(Packet(msg::DispatchReward).writeU32(9).writeU32(500));
    EXPECT_TRUE(sees(formatKey("dp_reward", 500)));
    // With two more values the longer text appears, and it prints the 0 as well.
    receive(Packet(msg::DispatchReward).writeU32(9).writeU32(500).writeU32(0).writeU32(3));
    EXPECT_TRUE(sees(formatKey("dp_reward2", 500, 0, 3)));
}

}  // namespace
}  // namespace kavo::test
