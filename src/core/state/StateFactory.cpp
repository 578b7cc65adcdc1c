// The one place that knows the class of every state.
#include "core/state/CStateLoading.h"
#include "core/state/CStateLogo.h"
#include "core/state/CStateMgr.h"

namespace kavo {

Ref<IState> CStateMgr::createState(StateId id, StateId loadingTarget) {
    switch (id) {
        case StateId::Logo: return makeRef<CStateLogo>();
        case StateId::Loading: return makeRef<CStateLoading>(loadingTarget);
        default: return nullptr;
    }
}

}  // namespace kavo
