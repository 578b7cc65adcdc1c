/*
 * Takes the eye's position when it starts and blends towards the end point, so a progress of 0.5
 * puts it halfway.
 */
#include "battle/CMoveCamera.h"

#include "scene/Node.h"

namespace kavo {

Ref<Action> CMoveCamera::create(float duration, float x, float y, float z) {
    return makeRef<CMoveCamera>(duration, Vector3{x, y, z});
}

void CMoveCamera::onStart() {
    m_startEye = target().getCamera().eye;
}

void CMoveCamera::update(float progress) {
    target().getCamera().eye = m_startEye + (m_endEye - m_startEye) * progress;
}

}  // namespace kavo
