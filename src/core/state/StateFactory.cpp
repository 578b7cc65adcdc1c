// The one place that knows the class of every state.
#include "battle/CStateCombat.h"
#include "core/login/CStateLogin.h"
#include "core/state/CStateCheckVer.h"
#include "core/state/CStateLoading.h"
#include "core/state/CStateLogo.h"
#include "core/state/CStateMgr.h"
#include "main/CStateMain.h"
#include "opening/CStateCG.h"
#include "opening/CStateTutorial.h"

namespace kavo {

// Builds a new object on each call, so a state that is entered again starts over from its first
// phase. `loadingTarget` counts only for `StateId::Loading`; the other states ignore it.
Ref<IState> CStateMgr::createState(StateId id, StateId loadingTarget) {
    switch (id) {
        case StateId::Logo: return makeRef<CStateLogo>();
        case StateId::CheckVersion: return makeRef<CStateCheckVer>();
        case StateId::Login: return makeRef<CStateLogin>();
        case StateId::Loading: return makeRef<CStateLoading>(loadingTarget);
        case StateId::Combat: return makeRef<CStateCombat>();
        case StateId::Main: return makeRef<CStateMain>();
        case StateId::Tutorial: return makeRef<CStateTutorial>();
        case StateId::OpeningMovie: return makeRef<CStateCG>();
        // `StateId::None` ends up here too, so a caller has to expect null. An id without a case
        // above also yields null.
        default: return nullptr;
    }
}

}  // namespace kavo
