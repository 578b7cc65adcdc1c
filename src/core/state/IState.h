// The base of every game state. A state starts up over three frames, then runs `MainStep` in every frame.
// Screens point to their state through a `WeakRef`, because they outlive it by a frame.
#pragma once

#include <vector>

#include "base/Ref.h"

namespace kavo {

class Packet;
class Scene;
struct structBoard;

class IState : public Object {
public:
    // Runs the current phase and moves on to the next.
    void update(bool paused, float dt);

    // Runs `UnInit`. The scene stays on display, without input or timers, until the next state shows its own.
    void finish();

    // Null until `Load` has created it.
    Scene* scene() const { return m_scene.get(); }

    // A message from the server, with its cursor at the start of the payload.
    virtual void PaserMsg(Packet&) {}
    virtual void ResetWeather() {}
    // The next lines of the notice board, which only the main state has room for.
    virtual void ShowBoard(const std::vector<structBoard>&) {}

protected:
    virtual void PreLoad() {}
    virtual void Load() {}
    // Puts the scene on display; an override calls this too.
    virtual void Init();
    virtual void PostLoad() {}
    virtual void MainStep(bool /*paused*/, float /*dt*/) {}
    virtual void UnInit() {}

    // Gives the state a new, empty scene.
    Scene& createScene();

private:
    enum class Phase { PreLoad, Load, PostLoad, Running, Finished };

    Phase m_phase = Phase::PreLoad;
    Ref<Scene> m_scene;
};

}  // namespace kavo
