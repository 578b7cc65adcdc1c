// Stands for two seconds between a battle and the state before or after it.
#pragma once

#include "core/state/IState.h"
#include "core/state/StateId.h"

namespace kavo {

class CStateLoading : public IState {
public:
    explicit CStateLoading(StateId target) : m_target(target) {}

private:
    void Load() override;
    void MainStep(bool paused, float dt) override;

    StateId m_target;
    float m_elapsed = 0;
};

}  // namespace kavo
