/*
 * Builds a bone's displays once, shows at most one of them at a time and poses it on update. The
 * tween supplies an offset from the bone's rest pose, and the combined transform goes to the
 * display and, without the scale, to the child bones. A nested armature receives it through its
 * root sprite. Switching displays attaches and detaches sprites and tells the armature when the
 * drawing order must be worked out again.
 */
#include "armature/skeleton/Bone.h"

#include <algorithm>
#include <cmath>

#include "armature/ArmatureDataManager.h"
#include "armature/BatchNode.h"
#include "armature/BatchNodeManager.h"
#include "armature/skeleton/Armature.h"
#include "armature/skeleton/ContourSprite.h"
#include "base/Log.h"

namespace kavo::VORA::VOArmature {
namespace {

// Keeps the result within a byte and cuts off fractions: 200 * 0.5 gives 100, and 200 * 1.5 gives
// 255.
std::uint8_t tinted(int channel, float factor) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<float>(channel) * factor, 0.f, 255.f));
}

}  // namespace

Bone::Bone(Armature& armature, const BoneData& data)
    : m_armature(armature),
      m_data(data),
      m_tween(*this, armature.interpolates() && data.name.find("_notween") == std::string::npos),
      m_zOrder(data.zOrder) {
    // The list is filled before a display is shown, because m_shown points into it and growth
    // could move the elements.
    for (const DisplayData& display : data.displayDataList) m_displays.push_back(makeDisplay(display));
    changeDisplayByIndex(0);
}

Bone::~Bone() {
    if (m_shown) hide(*m_shown);
}

Bone::Display Bone::makeDisplay(const DisplayData& data) const {
    Display display{.data = &data};
    if (data.isArmature == DisplayData::kArmature) {
        display.armature = m_armature.createNested(data.displayName);
    } else if (data.isArmature == DisplayData::kSprite) {
        display.sprite = Sprite::createWithSpriteFrameName(data.displayName + ".png");
    }

    const auto texture = ArmatureDataManager::sharedArmatureDataManager()->getTextureData(data.displayName);
    if (!display.sprite || !texture) return display;
    // The vertical axis is flipped between pivot and anchor: for a picture of 100 by 50, pivot
    // (25, 10) gives anchor (0.25, 0.8). A size of zero would divide by zero, so the anchor is
    // then left alone.
    if (texture->width > 0 && texture->height > 0) {
        display.sprite->setAnchorPoint(
            {texture->pivotX / texture->width, (texture->height - texture->pivotY) / texture->height});
    }
    if (!texture->contourDatas.empty()) display.contourSprite = makeRef<ContourSprite>(texture->contourDatas);
    return display;
}

Sprite* Bone::getDisplay() const {
    if (!m_shown) return nullptr;
    return m_shown->armature ? m_shown->armature->getDisplay() : m_shown->sprite.get();
}

void Bone::changeDisplayByIndex(int index) {
    if (index == m_displayIndex) return;
    // Stored before the range check, so repeating a bad index does not log again, and the children
    // still move.
    m_displayIndex = index;

    const Sprite* previous = getDisplay();
    if (m_shown) hide(*std::exchange(m_shown, nullptr));
    if (index == kNoDisplay || m_displays.empty()) return;
    if (index < 0 || std::cmp_greater_equal(index, m_displays.size())) {
        logLine("bone ", getName(), " of ", m_armature.getName(), " has no display ", index);
        return;
    }

    m_shown = &m_displays[static_cast<std::size_t>(index)];
    show(*m_shown);
    // The new display takes over the old one's place in the drawing order, so this switch needs no
    // sort.
    if (Sprite* next = getDisplay(); next && previous) {
        next->setZOrder(previous->getZOrder());
        next->setVertexZ(previous->getVertexZ());
    } else {
        m_armature.setBonesIndexChanged();
    }
}

void Bone::show(Display& display) {
    m_orderOfArrival = m_armature.nextOrderOfArrival();
    if (display.armature) {
        display.armature->getAnimation().playByIndex(0);
        // The nested bones need numbers right after their root's, even when the root takes over an
        // old place.
        m_armature.setBonesIndexChanged();
    }
    if (!display.sprite) return;

    BatchNodeManager& batches = *BatchNodeManager::sharedBatchNodeManager();
    const std::string& imageFile = display.data->imageFile;
    BatchNode* batch = imageFile.empty() ? m_armature.getDisPlayBatchNode() : batches.getBatchNode(imageFile, "");
    if (batch) batch->addChild(display.sprite);
    if (kavo::Node* layer = batches.getCurrentLayer(); layer && display.contourSprite) {
        layer->addChild(display.contourSprite);
    }
}

// The display keeps its references, so it can be shown again later.
void Bone::hide(Display& display) {
    if (display.sprite) display.sprite->removeFromParent();
    if (display.contourSprite) display.contourSprite->removeFromParent();
    if (display.armature) display.armature->hideUntilUpdate();
}

void Bone::setZOrder(int z) {
    if (std::exchange(m_zOrder, z) != z) m_armature.setBonesIndexChanged();
}

void Bone::update(float dt, const Affine& parentTransform, const Tint& tint) {
    m_tween.update(dt);
    // The tween is updated even for a hidden bone, but its pose is not applied.
    if (m_displayIndex == kNoDisplay) return;

    const Node& pose = m_tween.getTweenData();
    const float skewX = m_data.skewX + pose.skewX;
    const float skewY = m_data.skewY + pose.skewY;
    // When skewX is the negative of skewY, the first four values form a plain rotation.
    const Affine local{std::cos(skewY), std::sin(skewY),   std::sin(skewX),
                       std::cos(skewX), m_data.x + pose.x, m_data.y + pose.y};
    // A bone's scale acts on its display alone; its children do not inherit it.
    const Affine childTransform = local.then(parentTransform);
    if (getDisplay()) updateDisplay(Affine{.a = pose.scaleX, .d = pose.scaleY}.then(childTransform), tint);

    for (Bone* child : m_childBones) child->update(dt, childTransform, tint);
    // Comes after updateDisplay, which has given the nested root sprite the transform that this
    // update starts from.
    if (Armature* nested = getChildArmature()) nested->updateNested(dt, tint);
}

void Bone::updateDisplay(const Affine& transform, const Tint& tint) {
    Sprite& sprite = *getDisplay();
    sprite.replaceTransform(transform);
    // The tint reaches a nested armature's bones through updateNested instead.
    if (m_shown->armature) return;

    sprite.setVisible(true);
    if (m_shown->contourSprite) m_shown->contourSprite->replaceTransform(transform);
    if (m_armature.sortsByDepth()) return;

    const Node& pose = m_tween.getTweenData();
    sprite.setOpacity(tinted(pose.alpha, tint.alpha));
    sprite.setColor({tinted(pose.red, tint.red), tinted(pose.green, tint.green), tinted(pose.blue, tint.blue)});
}

}  // namespace kavo::VORA::VOArmature
