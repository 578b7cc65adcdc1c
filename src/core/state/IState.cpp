/*
 * Drives a state through its phases, one for each call of `update`, until `finish` ends it for
 * good.
 */
#include "core/state/IState.h"

#include "scene/Director.h"

namespace kavo {

void IState::update(bool paused, float dt) {
    switch (m_phase) {
        case Phase::PreLoad:
            PreLoad();
            m_phase = Phase::Load;
            break;
        case Phase::Load:
            Load();
            // Shares the frame with `Load`, because it displays the scene that `Load` has created.
            Init();
            m_phase = Phase::PostLoad;
            break;
        case Phase::PostLoad:
            PostLoad();
            m_phase = Phase::Running;
            break;
        case Phase::Running: MainStep(paused, dt); break;
        case Phase::Finished: break;
    }
}

void IState::finish() {
    UnInit();
    m_phase = Phase::Finished;
    // A state that ends before `Load` has no scene to shut down.
    if (!m_scene) return;
    if (m_scene->isRunning()) m_scene->onExit();
    m_scene->cleanup();
}

void IState::Init() {
    if (m_scene) Director::instance().runScene(m_scene);
}

Scene& IState::createScene() {
    m_scene = Scene::create();
    return *m_scene;
}

}  // namespace kavo
