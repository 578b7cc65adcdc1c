/*
 * Chooses the screen from the global mode flags and map id, hangs it in a new scene and then sorts
 * the server's packets. The login exchange is answered even without a screen, while the other
 * replies need one that is still alive. They go to the screen's Outcome component and, in a world
 * boss battle, to WorldBoss as well.
 */
#include "battle/CStateCombat.h"

#include "battle/outcome/ClosingReplies.h"
#include "battle/outcome/Outcome.h"
#include "battle/tutorial/CLayerCombatSecondMap.h"
#include "battle/worldboss/WorldBoss.h"
#include "core/data/CGameInfo.h"
#include "core/net/CNetMsgHandler.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "core/net/Relogin.h"
#include "core/state/CStateMgr.h"
#include "scene/Scene.h"
#include "ui/circlescene.h"

namespace kavo {
namespace {

enum class Result : std::uint8_t { Ok = 0 };

Ref<CLayerCombat> createScreen() {
    // The staged battles are not dealt, so the map id is still that of the battle before.
    const bool isDealt = !g_bWorldBoss && !g_bOpenCG;
    if (isDealt && g_nCombatMapID == kFirstTutorialMap) return CLayerCombatFirstMap::create();
    if (isDealt && g_nCombatMapID == kSecondTutorialMap) return CLayerCombatSecondMap::create();
    return CLayerCombat::create();
}

void onLogin(Packet& packet) {
    // The server id is read only after an Ok result. The login ends by asking for the server list.
    if (packet.read<Result>() != Result::Ok) return;
    g_pGameInfo->serverId = packet.readU16();
    g_pNetMsgHandler->SendMsg(Packet(msg::ServerList));
}

// Another battle follows this one, such as the next tower floor, but only when the screen asked for it.
void onNextBattle(const CLayerCombat* screen, Packet& packet) {
    if (!screen || !screen->part<Outcome>().awaitsNextBattle()) return;
    if (packet.read<Result>() != Result::Ok) {
        showTip("qmv_dlg_zhandou_baoban");
        return;
    }
    // The state is requested again only if the start data was accepted; otherwise the present
    // screen stays.
    if (RecvGame_Start(packet)) g_pStateMgr->request(StateId::Combat);
}

void passToWorldBoss(WorldBoss& boss, Packet& packet) {
    // The first four replies are passed on at once. The other four are dropped until
    // `g_bWorldBossLoaded` is set.
    switch (packet.id()) {
        case msg::WorldBossInfo: boss.receive_getWorldBossInfo(packet); return;
        case msg::WorldBossAttack: boss.receive_attackWorldBoss(packet); return;
        case msg::WorldBossClearCooldown: boss.receive_clearCD(packet); return;
        case msg::WorldBossInspire: boss.receive_buyInspireLevel(packet); return;
        default: break;
    }
    if (!g_bWorldBossLoaded) return;
    switch (packet.id()) {
        case msg::WorldBossWalker: boss.receive_getWhoWalk(packet); break;
        case msg::WorldBossDamage: boss.receive_getWorldBossDamage(packet); break;
        case msg::WorldBossResult: boss.receive_getWorldBossResult(packet); break;
        case msg::WorldBossOwnResult: boss.receive_getWorldBossMyResult(packet); break;
        default: break;
    }
}

}  // namespace

void CStateCombat::Load() {
    m_screen = createScene().addChild(createScreen());
    m_screen->m_pOwnerState = this;
}

void CStateCombat::PaserMsg(Packet& packet) {
    switch (packet.id()) {
        case msg::Hello: g_pNetMsgHandler->SendMsg(loginRequest()); return;
        case msg::Login: onLogin(packet); return;
        default: break;
    }
    // The strong reference keeps the screen alive until the packet is handled. `onNextBattle`
    // tests for null itself, so it can come before the check.
    const Ref<CLayerCombat> screen = m_screen.lock();
    if (packet.id() == msg::BattleStart) onNextBattle(screen.get(), packet);
    if (!screen) return;
    if (packet.id() == msg::WeaponsGained) screen->part<Outcome>().receive_playerWeaponGet(packet);
    passClosingReply(screen->part<Outcome>(), packet);
    if (screen->state().m_bWorldBoss) passToWorldBoss(screen->part<WorldBoss>(), packet);
}

}  // namespace kavo
