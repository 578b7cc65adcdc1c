// One bone of a live armature. It turns its tween's pose into the transform and colour of the display it shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "armature/ArmatureData.h"
#include "armature/skeleton/Tween.h"
#include "base/Ref.h"

namespace kavo {
class Sprite;
}

namespace kavo::VORA::VOArmature {

class Armature;

// Multiplies the colour and opacity of a whole skeleton.
struct Tint {
    float red = 1;
    float green = 1;
    float blue = 1;
    float alpha = 1;
};

class Bone {
public:
    // Shows its first display. The armature owns the bone and keeps `data` alive.
    Bone(Armature& armature, const BoneData& data);
    ~Bone();

    const std::string& getName() const { return m_data.name; }
    Tween& getTween() { return m_tween; }
    void addChildBone(Bone& child) { m_childBones.push_back(&child); }

    // `kNoDisplay` hides the bone and freezes its children. Any other index that the bone lacks shows nothing.
    void changeDisplayByIndex(int index);
    // The sprite shown, or the root sprite of the nested armature shown.
    Sprite* getDisplay() const;
    Armature* getChildArmature() const { return m_shown ? m_shown->armature.get() : nullptr; }
    // Grows with each display that a bone of the armature shows.
    std::uint64_t getOrderOfArrival() const { return m_orderOfArrival; }

    void setZOrder(int z);
    int getZOrder() const { return m_zOrder; }

    // Also updates the child bones.
    void update(float dt, const Affine& parentTransform, const Tint& tint);

private:
    struct Display {
        const DisplayData* data = nullptr;
        Ref<Sprite> sprite;
        Ref<Sprite> contourSprite;
        Ref<Armature> armature;
    };

    Display makeDisplay(const DisplayData& data) const;
    void show(Display& display);
    void hide(Display& display);
    void updateDisplay(const Affine& transform, const Tint& tint);

    Armature& m_armature;
    const BoneData& m_data;
    Tween m_tween;
    std::vector<Display> m_displays;
    std::vector<Bone*> m_childBones;
    Display* m_shown = nullptr;
    int m_displayIndex = kNoDisplay;
    int m_zOrder;
    std::uint64_t m_orderOfArrival = 0;
};

}  // namespace kavo::VORA::VOArmature
