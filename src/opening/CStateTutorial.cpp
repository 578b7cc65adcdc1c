/*
 * Shows the story screen first, then lets packets move the player on. An accepted battle start
 * puts the battle layer in the story's place, and later packets go to that battle until its
 * closing reply is reported to the server as a finished step.
 */
#include "opening/CStateTutorial.h"

#include "battle/outcome/ClosingReplies.h"
#include "battle/outcome/Outcome.h"
#include "battle/tutorial/CLayerCombatTutorial.h"
#include "core/CSingleton.h"
#include "core/net/Requests.h"
#include "opening/CLayerStartCG.h"
#include "opening/CLayerStartCGMgr.h"
#include "opening/OpeningMessages.h"
#include "roster/team/LineupChange.h"
#include "scene/Scene.h"

namespace kavo {
namespace {

constexpr int kScreenZ = 999;
constexpr std::uint32_t kIntroductoryMap = 100;

}  // namespace

void CStateTutorial::Load() {
    Scene& scene = createScene();
    if (const Ref<CLayerStartCG> story = CSingleton<CLayerStartCGMgr>::getMe()->takeLayer()) {
        scene.addChild(story, kScreenZ)->m_pOwnerState = this;
    }
    m_bLoaded = true;
}

void CStateTutorial::PaserMsg(Packet& packet) {
    // Without a loaded scene there is nothing to which a battle could be added, so earlier packets
    // are dropped.
    if (!m_bLoaded) return;
    switch (packet.id()) {
        case msg::ChangeLineup: takeLineupChange(packet); break;
        case msg::BattleStart: onBattleStart(packet); break;
        default: passToBattle(packet); break;
    }
}

void CStateTutorial::onBattleStart(Packet& packet) {
    // A second start would deal new cards into the running battle.
    if (m_pCombat || packet.readU8() != 0) return;
    // The result byte has been consumed above, so this reads on from the byte behind it.
    if (readOpeningBattleStart(packet) != kIntroductoryMap) return;

    CLayerCombat* battle = scene()->addChild(CLayerCombatTutorial::create(), kScreenZ);
    // Without its battle the story stays, and the player can still go on to the lobby.
    if (!battle) return;
    battle->m_pOwnerState = this;
    m_pCombat = battle;
    if (const Ref<CLayerStartCG> story = CSingleton<CLayerStartCGMgr>::getMe()->getLayer()) story->removeFromParent();
}

void CStateTutorial::passToBattle(Packet& packet) {
    const Ref<CLayerCombat> battle = m_pCombat.lock();
    // The local strong reference keeps the battle alive while it handles the reply.
    if (battle && passClosingReply(battle->part<Outcome>(), packet)) {
        g_pNetMsgHandler->SendMsg(stepReport(kOpeningBattleDone));
    }
}

}  // namespace kavo
