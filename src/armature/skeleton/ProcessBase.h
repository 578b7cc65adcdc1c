// The frame counter under a movement: first a blend from the pose in force, then one pass or endless passes.
#pragma once

namespace kavo::VORA::VOArmature {

struct PlaySettings {
    int durationTo = 0;
    int durationTween = 0;
    bool loop = false;
    int tweenEasing = 0;
};

class ProcessBase {
public:
    ProcessBase();
    ProcessBase(const ProcessBase&) = delete;
    ProcessBase& operator=(const ProcessBase&) = delete;
    virtual ~ProcessBase() = default;

    void update(float dt);
    virtual void pause() { m_isPause = true; }
    virtual void resume() { m_isPause = false; }
    virtual void stop();

    bool getIsComplete() const { return m_isComplete; }

protected:
    enum class Phase { BlendToSingleFrame, BlendToOnce, BlendToLoop, Once, Looping };

    void play(const PlaySettings& settings, bool singleFrame);
    // Runs after each step of the counter; `m_currentPrecent` is 1 or more when the phase is over.
    virtual void updateHandler() = 0;

    bool isBlending() const { return m_phase != Phase::Once && m_phase != Phase::Looping; }
    // Carries the frames by which the blend overran into the single pass; returns that pass's progress.
    float beginSinglePass();
    void beginLooping();
    void beginNextPass();
    void complete();

    Phase m_phase = Phase::BlendToLoop;
    float m_currentPrecent = 0;
    float m_currentFrame = 0;
    int m_rawDuration = 0;    // frames of the current phase
    int m_durationTween = 1;  // frames of a pass
    int m_tweenEasing = 0;

private:
    float m_animationInternal;  // seconds a frame
    bool m_isPause = true;
    bool m_isComplete = true;
};

}  // namespace kavo::VORA::VOArmature
