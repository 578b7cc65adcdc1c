// An armature's player: starts the bones' tweens for a movement, counts its passes and reports its events.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "armature/ArmatureData.h"
#include "armature/skeleton/ProcessBase.h"

namespace kavo::VORA::VOArmature {

class Armature;

class Animation final : public ProcessBase {
public:
    // Takes the movement's own value for a duration or the loop flag, as `kNoEasing` does for the easing.
    static constexpr int kAsAuthored = -1;

    Animation(Armature& armature, std::shared_ptr<const AnimationData> data);

    // A movement that the animation lacks is ignored.
    void play(std::string_view movementName, int durationTo = kAsAuthored, int durationTween = kAsAuthored,
              int loop = kAsAuthored, int tweenEasing = kNoEasing);
    void playByIndex(std::size_t index, int durationTo = kAsAuthored, int durationTween = kAsAuthored,
                     int loop = kAsAuthored, int tweenEasing = kNoEasing);
    void pause() override;
    void resume() override;
    void stop() override;

    const std::vector<std::string>& getMovmentNames() const { return m_data->movNames; }
    std::size_t getMovementCount() const { return m_data->movNames.size(); }
    const std::string& getMovementId() const { return m_movementId; }

private:
    void updateHandler() override;
    // Returns the event that marks the change.
    std::string_view enterNextPhase();

    Armature& m_armature;
    std::shared_ptr<const AnimationData> m_data;
    std::string m_movementId;
};

}  // namespace kavo::VORA::VOArmature
