// The events that an armature reports about the movement it plays, and their receiver.
#pragma once

#include <string_view>

namespace kavo::VORA::VOArmature {

class Armature;

inline constexpr std::string_view kMovementStart = "start";
inline constexpr std::string_view kMovementLoopComplete = "loopComplete";
inline constexpr std::string_view kMovementComplete = "complete";

class ArmatureAnimationCallback {
public:
    virtual void onMovementEvent(Armature* armature, std::string_view type, std::string_view movementId) = 0;

protected:
    ~ArmatureAnimationCallback() = default;
};

}  // namespace kavo::VORA::VOArmature
