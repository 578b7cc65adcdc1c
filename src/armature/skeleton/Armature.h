// One live skeleton: a tree of bones on a batch node, with the player of its movements.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "armature/ArmatureAnimationCallback.h"
#include "armature/skeleton/Animation.h"
#include "armature/skeleton/Bone.h"

namespace kavo::VORA::VOArmature {

class BatchNode;

class Armature : public Object {
public:
    // The name must be registered with the data manager. Null, with a log line, when its data or picture is missing
    // or its bones do not form a tree.
    static Ref<Armature> create(std::string_view name, std::string_view batchKey);
    bool init(std::string_view name, std::string_view batchKey, Armature* outer = nullptr);
    ~Armature() override;

    const std::string& getName() const { return m_armatureData->name; }
    Animation& getAnimation() { return *m_animation; }
    BatchNode* getDisPlayBatchNode() const { return m_batchNode.get(); }
    // The root sprite, which shows nothing; the first update takes its transform for the whole skeleton.
    Sprite* getDisplay() const { return m_rootSprite.get(); }
    Bone* getBone(std::string_view name) const;
    const std::vector<std::unique_ptr<Bone>>& getBones() const { return m_bones; }

    void setAnimationCallback(ArmatureAnimationCallback* callback) { m_animationCallback = callback; }
    void onMovementEvent(std::string_view type, std::string_view movementId);

    void setOverrideColor(float red, float green, float blue) { m_tint = {red, green, blue, m_tint.alpha}; }
    void setOverrideAlpha(float alpha) { m_tint.alpha = alpha; }
    void setZOrder(int z);
    int getZOrder() const { return m_armatureZOrder; }

    void update(float dt);

private:
    friend class Bone;

    // What its bones need of it.
    bool interpolates() const { return m_interpolates; }
    bool sortsByDepth() const;
    void setBonesIndexChanged() { m_bonesIndexChanged = true; }
    std::uint64_t nextOrderOfArrival() { return ++m_arrivals; }
    Ref<Armature> createNested(std::string_view name);
    void updateNested(float dt, const Tint& tint);
    void hideUntilUpdate();

    Bone* createBone(const BoneData& data, std::size_t depth);
    void internalSort();
    void uninit();
    void sortBones();
    void sortBoneList();
    void sortBoneHelper(int base, int& counter);

    std::shared_ptr<const ArmatureData> m_armatureData;
    std::optional<Animation> m_animation;
    Ref<BatchNode> m_batchNode;
    Ref<Sprite> m_rootSprite;
    Armature* m_outer = nullptr;  // the armature that this one is nested in
    ArmatureAnimationCallback* m_animationCallback = nullptr;

    std::vector<std::unique_ptr<Bone>> m_bones;
    std::vector<Bone*> m_topBones;
    std::vector<Bone*> m_boneList;  // in drawing order
    std::optional<Affine> m_rootTransform;
    Tint m_tint;
    bool m_interpolates = true;
    bool m_bonesIndexChanged = false;
    std::uint64_t m_arrivals = 0;

    // Unique among the live armatures, so that those of one z-order stack in a stable order.
    std::optional<int> m_internalZOrder;
    int m_armatureZOrder = 0;
};

}  // namespace kavo::VORA::VOArmature
