/*
 * Drives each frame and changes scenes between frames of logic. Other threads reach it through
 * `post`, whose queue has a mutex; the rest of its state has no lock. A scene requested while
 * another runs waits in `m_nextScene` until `update` has finished its other work.
 */
#include "scene/Director.h"

#include <algorithm>

#include "base/Clock.h"
#include "render/Renderer.h"

namespace kavo {

SystemObject::SystemObject() {
    Director::instance().m_systemObjects.push_back(this);
}

SystemObject::~SystemObject() {
    // The slot is only emptied, because the director may be walking the list.
    auto& objects = Director::instance().m_systemObjects;
    std::replace(objects.begin(), objects.end(), this, static_cast<SystemObject*>(nullptr));
}

Director& Director::instance() {
    // Never destroyed: nodes that statics hold still reach it while the process exits.
    static Director& director = *new Director;
    return director;
}

void Director::runScene(Ref<Scene> scene) {
    if (m_runningScene) {
        // A further request in the same frame replaces this one, so the last one wins.
        m_nextScene = std::move(scene);
    } else {
        switchScene(std::move(scene));
    }
}

void Director::switchScene(Ref<Scene> next) {
    if (next == m_runningScene) return;
    if (m_runningScene) {
        // Its owner may have stopped it already.
        if (m_runningScene->isRunning()) m_runningScene->onExit();
        // Comes after `onExit`, so the nodes' exit hooks still find their actions and timers.
        m_runningScene->cleanup();
    }
    m_runningScene = std::move(next);
    if (m_runningScene) m_runningScene->onEnter();
}

void Director::setProjection(float fieldOfViewDegrees, float nearPlane, float farPlane) {
    Renderer::instance().setProjection(fieldOfViewDegrees, nearPlane, farPlane);
}

void Director::update(float dt) {
    wallclock::advance(dt);
    if (!m_animating) return;

    runPostedJobs();
    std::erase(m_systemObjects, nullptr);
    // Walks by index, because an update may create a system object and so regrow the list; the
    // newcomer gets its turn in this same pass.
    for (std::size_t i = 0; i < m_systemObjects.size(); ++i) {
        if (m_systemObjects[i]) m_systemObjects[i]->update(m_paused, dt);
    }
    if (!m_paused) m_scheduler.update(dt);
    // Emptied before the switch, so that a scene requested from `onEnter` stays pending for the
    // next frame.
    if (m_nextScene) switchScene(std::exchange(m_nextScene, nullptr));
}

void Director::render() {
    Renderer& renderer = Renderer::instance();
    renderer.beginFrame();
    if (m_runningScene) m_runningScene->visit(renderer);
    renderer.endFrame();
}

void Director::post(std::function<void()> job) {
    const std::lock_guard lock(m_jobsMutex);
    m_jobs.push_back(std::move(job));
}

void Director::runPostedJobs() {
    std::vector<std::function<void()>> jobs;
    {
        const std::lock_guard lock(m_jobsMutex);
        jobs.swap(m_jobs);
    }
    // Runs without the lock, so a job may itself post; that new job waits for the next frame.
    for (const auto& job : jobs) job();
}

void Director::purge() {
    m_nextScene.reset();
    // Goes before the touches are reset, because exiting layers still take themselves off the
    // dispatcher.
    switchScene(nullptr);
    m_touches = {};
    m_notifications.clear();
    m_paused = false;
    m_animating = true;
    m_ended = false;

    const std::lock_guard lock(m_jobsMutex);
    m_jobs.clear();
}

}  // namespace kavo
