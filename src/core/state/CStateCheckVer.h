// The state between the logo and the login in which the updater runs. The updater's screen ends it.
#pragma once

#include "core/state/IState.h"

namespace kavo {

class CStateCheckVer : public IState {
private:
    void Load() override;
};

}  // namespace kavo
