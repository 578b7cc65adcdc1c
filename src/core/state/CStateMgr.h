// Owns the current game state and serves requests to change it. Also keeps the timers that run in every state.
#pragma once

#include <memory>

#include "core/state/Countdowns.h"
#include "core/state/IState.h"
#include "core/state/NoticeBoard.h"
#include "core/state/StateId.h"

namespace kavo {

class CStateMgr {
public:
    using StateFactory = Ref<IState> (*)(StateId id, StateId loadingTarget);

    static Ref<IState> createState(StateId id, StateId loadingTarget);

    explicit CStateMgr(StateFactory factory = createState) : m_factory(factory) {}

    void init() { request(StateId::Logo); }
    // Ends the current state and leaves none.
    void uninit();
    void update(bool paused, float dt);
    void PaserMsg(Packet& packet);

    // Served by the next `update`; of several requests the last one counts.
    void request(StateId id) { m_requestedId = id; }

    StateId currentId() const { return m_currentId; }
    StateId previousId() const { return m_previousId; }
    StateId requestedId() const { return m_requestedId; }
    IState* current() const { return m_current.get(); }

    // The current state if it is a `State`, else null.
    template <class State>
    State* currentAs() const {
        return dynamic_cast<State*>(current());
    }

private:
    void switchAccount();
    void serveRequest();
    void updateBoard(float dt);

    StateFactory m_factory;
    Ref<IState> m_current;
    StateId m_currentId = StateId::None;
    StateId m_previousId = StateId::None;
    StateId m_requestedId = StateId::None;
    NoticeBoard m_board;
    Countdowns m_countdowns;
};

inline std::unique_ptr<CStateMgr> g_pStateMgr;

}  // namespace kavo
