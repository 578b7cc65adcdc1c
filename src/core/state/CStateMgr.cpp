#include "core/state/CStateMgr.h"

#include <utility>

#include "core/data/CGameInfo.h"
#include "core/login/CStateLogin.h"
#include "core/platform/ShellValues.h"
#include "core/state/LoadingPictures.h"

namespace kavo {
namespace {

bool entersBattleFromPlay(StateId from, StateId to) {
    return to == StateId::Combat && (from == StateId::Main || from == StateId::Combat);
}

bool needsLoading(StateId from, StateId to) {
    return entersBattleFromPlay(from, to) || (from == StateId::Login && to == StateId::Combat) ||
           (from == StateId::Combat && to == StateId::Main);
}

}  // namespace

void CStateMgr::uninit() {
    if (m_current) m_current->finish();
    m_current.reset();
}

void CStateMgr::update(bool paused, float dt) {
    if (g_bSwitchAccount.exchange(false)) switchAccount();
    serveRequest();
    if (m_current) m_current->update(paused, dt);
    updateBoard(dt);
    m_countdowns.update(*g_pGameInfo, dt);
}

void CStateMgr::PaserMsg(Packet& packet) {
    if (m_current) m_current->PaserMsg(packet);
}

void CStateMgr::switchAccount() {
    if (auto* login = currentAs<CStateLogin>()) {
        login->ShowServerLayer(false);
    } else {
        request(StateId::Login);
    }
}

void CStateMgr::serveRequest() {
    const StateId target = std::exchange(m_requestedId, StateId::None);
    // A battle may follow a battle.
    if (target == StateId::None || (target == m_currentId && target != StateId::Combat)) return;

    m_previousId = std::exchange(m_currentId, target);
    if (needsLoading(m_previousId, target)) {
        m_currentId = StateId::Loading;
        g_bCombatLoading = entersBattleFromPlay(m_previousId, target);
    }
    uninit();
    m_current = m_factory(m_currentId, target == m_currentId ? StateId::None : target);
}

void CStateMgr::updateBoard(float dt) {
    auto& queue = g_pGameInfo->boardQueue;
    if (!m_board.advance(dt) || queue.empty()) return;
    m_board.paserBoard(std::move(queue.front()));
    queue.pop_front();
    if (m_current) m_current->ShowBoard(m_board.lines());
}

}  // namespace kavo
