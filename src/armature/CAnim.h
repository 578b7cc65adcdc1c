// One skeletal animation on a screen: an armature, played by movement name, on a batch node of its own.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "armature/ArmatureAnimationCallback.h"
#include "base/Geometry.h"
#include "base/Ref.h"

namespace kavo {

namespace VORA::VOArmature {
class BatchNode;
struct ArmatureFileInfo;
}  // namespace VORA::VOArmature

class Action;
class ILayer;
using VORA::VOArmature::Armature;
using VORA::VOArmature::BatchNode;

// It appears on the current batch layer (see `BatchNodeManager`) and disappears when its last owner, as a rule that
// screen's animation list, lets go. Without an armature every operation does nothing.
class CAnim : public Object, public VORA::VOArmature::ArmatureAnimationCallback {
public:
    // Values for `play`'s `loop`. Any positive value repeats.
    static constexpr int kOnce = 0;
    static constexpr int kLoop = 1;
    static constexpr int kAsAuthored = -1;

    // Never null: an animation whose files are missing has no armature.
    static Ref<CAnim> create(std::string_view armatureName, std::string_view fileBase);
    ~CAnim() override;

    // A name or file base too long for the engine's 255-byte paths leaves the object without an armature.
    void createAnim(std::string_view armatureName, std::string_view fileBase);

    // The screen whose `callback_anim` receives the movement events.
    virtual void setLayer(ILayer* layer);
    ILayer* getLayer() const { return m_layer.get(); }
    void onMovementEvent(Armature* armature, std::string_view type, std::string_view movementId) override;
    static bool isComplete(std::string_view type) { return type == VORA::VOArmature::kMovementComplete; }
    static bool isLoopComplete(std::string_view type) { return type == VORA::VOArmature::kMovementLoopComplete; }

    // Playing does not show a hidden animation, and screens advance only the visible ones.
    void play();
    void playloop();
    // A name that the armature lacks is ignored.
    void play(std::string_view name, int loop);
    void stop();
    // The movement events are sent from here; their receiver may let go of the animation.
    virtual void update(float dt);

    std::vector<std::string> getMovmentNames() const;
    bool hasMovement(std::string_view name) const;

    virtual void setVisible(bool visible);
    bool isVisible() const;
    // Adds the picture's light to what is behind it.
    void setAlphaBlend();
    void setOverrideAlpha(float alpha);
    void setOverrideColor(float red, float green, float blue);
    void setOverrideColor(float brightness) { setOverrideColor(brightness, brightness, brightness); }

    virtual void setPosition(Point position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    Point getPosition() const;
    virtual void setZOrder(int z);
    int getZOrder() const;
    // Shows only when set before the first `update`.
    virtual void setScale(float scaleX, float scaleY);
    void setScale(float scale) { setScale(scale, scale); }
    float getScaleX() const;
    float getScaleY() const;

    // Actions run on the batch node.
    void runAction(const Ref<Action>& action);
    void stopAllAction();

    Armature* getArmature() const { return m_armature.get(); }
    BatchNode* getDisPlayBatchNode() const;

private:
    void playFirstMovement(int loop);
    void releaseFiles();

    std::shared_ptr<const VORA::VOArmature::ArmatureFileInfo> m_fileInfo;
    Ref<Armature> m_armature;
    WeakRef<ILayer> m_layer;
};

}  // namespace kavo
