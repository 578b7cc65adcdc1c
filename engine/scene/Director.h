// Runs the frames and owns the running scene. The shell calls `update` and `render` once each per frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "input/TouchDispatcher.h"
#include "scene/Notifications.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"

namespace kavo {

// Is called at the start of every frame for as long as it lives, before the scheduler and also while paused.
class SystemObject {
public:
    SystemObject();
    SystemObject(const SystemObject&) = delete;
    SystemObject& operator=(const SystemObject&) = delete;
    virtual ~SystemObject();

    virtual void update(bool paused, float dt) = 0;
};

class Director {
public:
    static Director& instance();

    Scheduler& scheduler() { return m_scheduler; }
    TouchDispatcher& touches() { return m_touches; }
    Notifications& notifications() { return m_notifications; }

    // Null until the first scene runs.
    Scene* getRunningScene() const { return m_runningScene.get(); }
    // The first scene runs at once; a later one replaces the running scene at the end of the frame's update.
    void runScene(Ref<Scene> scene);

    void setProjection(float fieldOfViewDegrees, float nearPlane, float farPlane);
    // The time that a frame should take, in seconds.
    float getAnimationInterval() const { return m_animationInterval; }
    void setAnimationInterval(float seconds) { m_animationInterval = seconds; }

    // One frame of logic: posted jobs, system objects, the scheduler, then a pending change of scene.
    void update(float dt);
    void render();

    // While paused, the scheduler stands still.
    bool isPaused() const { return m_paused; }
    void setPaused(bool paused) { m_paused = paused; }

    // While the animation is stopped, as it is in the background, `update` only lets the wall clock run.
    bool isAnimating() const { return m_animating; }
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }

    // Runs the job on the main thread at the start of the next frame. Safe to call from any thread.
    void post(std::function<void()> job);

    // Asks the shell to leave its loop.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }
    // Drops the scenes and all that is pending, leaving the director as it was before the launch.
    void purge();

private:
    friend class SystemObject;

    Director() = default;
    void runPostedJobs();
    void switchScene(Ref<Scene> next);

    Scheduler m_scheduler;
    TouchDispatcher m_touches;
    Notifications m_notifications;
    std::vector<SystemObject*> m_systemObjects;
    Ref<Scene> m_runningScene;
    Ref<Scene> m_nextScene;

    std::mutex m_jobsMutex;
    std::vector<std::function<void()>> m_jobs;

    float m_animationInterval = 1.0f / 30;
    bool m_paused = false;
    bool m_animating = true;
    bool m_ended = false;
};

}  // namespace kavo
