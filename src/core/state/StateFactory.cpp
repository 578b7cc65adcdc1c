// The one place that knows the class of every state.
#include "core/state/CStateMgr.h"

namespace kavo {

Ref<IState> CStateMgr::createState(StateId, StateId) {
    return nullptr;
}

}  // namespace kavo
