// An action that moves a node's camera eye in a straight line, which tilts the node.
#pragma once

#include "actions/Action.h"
#include "render/Camera.h"

namespace kavo {

class CMoveCamera : public Action {
public:
    static Ref<Action> create(float duration, float x, float y, float z);
    CMoveCamera(float duration, Vector3 eye) : Action(duration), m_endEye(eye) {}

    void update(float progress) override;

private:
    void onStart() override;

    Vector3 m_startEye;
    Vector3 m_endEye;
};

}  // namespace kavo
