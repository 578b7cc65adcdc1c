// The first state: shows the logo for seven seconds, then leads to the version check or straight to the login.
#pragma once

#include "core/state/IState.h"

namespace kavo {

class CStateLogo : public IState {
private:
    void Load() override;
    void MainStep(bool paused, float dt) override;

    float m_elapsed = 0;
};

}  // namespace kavo
