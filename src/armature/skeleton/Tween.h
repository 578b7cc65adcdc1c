// A bone's player: walks its key frames, interpolates between them and switches its display at each key.
#pragma once

#include <cstddef>

#include "armature/ArmatureData.h"
#include "armature/skeleton/ProcessBase.h"

namespace kavo::VORA::VOArmature {

class Bone;

class Tween final : public ProcessBase {
public:
    // A bone that does not interpolate jumps from key pose to key pose.
    Tween(Bone& bone, bool interpolates) : m_bone(bone), m_interpolates(interpolates) {}

    // `keys` must be playable and outlive the movement.
    void play(const MovementBoneData& keys, PlaySettings settings);
    const Node& getTweenData() const { return m_tweenData; }

    // Easing -1 is a pure ease-in, 1 an ease-out and 2 both; values between blend the curve with the straight line.
    static float getEaseValue(float value, float easing);

private:
    void updateHandler() override;
    void enterNextPhase();
    void rewind();
    // Finds the span between two keys that holds `progress`; returns the eased ratio within it.
    float updateFrameData(float progress, bool applyKeys);
    void advanceSpan(float played, bool applyKeys);
    void setBetween(const Node& from, bool fromShown, const Node& to, bool toShown);
    Node tweenNodeTo(float ratio) const;
    void applyKeyFrame(const FrameData& key);

    Bone& m_bone;
    bool m_interpolates;
    const MovementBoneData* m_keys = nullptr;
    int m_duration = 1;  // key-frame time that a pass covers

    Node m_tweenData;
    Node m_from;
    Node m_between;
    float m_frameTweenEasing = 0;
    const FrameData* m_pendingKeyFrame = nullptr;
    const FrameData* m_nextKeyFrame = nullptr;
    std::size_t m_frameIndex = 0;
    int m_betweenDuration = 0;  // frames of the current span
    int m_totalDuration = 0;    // frames from the start of the pass to the end of the span
};

}  // namespace kavo::VORA::VOArmature
