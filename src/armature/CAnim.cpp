/*
 * Ties one armature to its loaded files, its batch node and the screen that hears its movement
 * events. Playback and colours go to the armature, scale to its display, and position, visibility,
 * blending and actions to the batch node. update drives the armature, whose events come back
 * through onMovementEvent and go on to the layer, which is held weakly. The held file info keeps
 * the files loaded until releaseFiles gives it up.
 */
#include "armature/CAnim.h"

#include <algorithm>

#include "actions/Action.h"
#include "armature/ArmatureDataManager.h"
#include "armature/BatchNode.h"
#include "armature/skeleton/Armature.h"
#include "render/Sprite.h"
#include "ui/ILayer.h"

namespace kavo {
namespace {

using VORA::VOArmature::Animation;

int g_batchKeyCounter = 0;

// The names and paths are made in buffers of 255 bytes; the longest path adds ".plist" to the file base.
constexpr std::size_t kMaxNameBytes = 254;
constexpr std::size_t kLongestEnding = std::string_view(".plist").size();

bool fitsItsBuffers(std::string_view armatureName, std::string_view fileBase) {
    // Six bytes are kept for ".plist", so a file base may have 248 bytes at most.
    return armatureName.size() <= kMaxNameBytes && fileBase.size() + kLongestEnding <= kMaxNameBytes;
}

}  // namespace

Ref<CAnim> CAnim::create(std::string_view armatureName, std::string_view fileBase) {
    Ref<CAnim> anim = makeRef<CAnim>();
    anim->createAnim(armatureName, fileBase);
    return anim;
}

CAnim::~CAnim() {
    releaseFiles();
}

void CAnim::createAnim(std::string_view armatureName, std::string_view fileBase) {
    // An object that has its armature keeps it; after a failed attempt createAnim may be called
    // again.
    if (m_armature || !fitsItsBuffers(armatureName, fileBase)) return;

    // Armature::create gets a name and no path, so the files must be in the store by then.
    m_fileInfo = ArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(armatureName, fileBase);
    // A key of its own gives the object a batch node of its own, which it can then move and hide.
    m_armature = Armature::create(armatureName, "anim_keyname_VRKN_" + std::to_string(g_batchKeyCounter++));
    if (m_armature) {
        m_armature->setAnimationCallback(this);
    } else {
        releaseFiles();
    }
}

void CAnim::releaseFiles() {
    if (!m_fileInfo) return;
    // The order matters: the name is copied while the info is held, and the hold is dropped before
    // the call, which unloads nothing while the count is above 1.
    const std::string armatureName = m_fileInfo->armatureName;
    m_fileInfo.reset();
    ArmatureDataManager::sharedArmatureDataManager()->removeUnusedArmatureFileInfo(armatureName);
}

void CAnim::setLayer(ILayer* layer) {
    m_layer = layer;
}

void CAnim::onMovementEvent(Armature* armature, std::string_view type, std::string_view movementId) {
    if (m_armature != armature) return;
    // The lock keeps the layer alive during the call, and a layer that is gone gets no event.
    if (const Ref<ILayer> layer = m_layer.lock()) layer->onAnimEvent(this, type, movementId);
}

void CAnim::play() {
    playFirstMovement(kOnce);
}

void CAnim::playloop() {
    playFirstMovement(kLoop);
}

void CAnim::playFirstMovement(int loop) {
    if (m_armature) m_armature->getAnimation().playByIndex(0, Animation::kAsAuthored, Animation::kAsAuthored, loop);
}

void CAnim::play(std::string_view name, int loop) {
    if (m_armature) m_armature->getAnimation().play(name, Animation::kAsAuthored, Animation::kAsAuthored, loop);
}

void CAnim::stop() {
    if (m_armature) m_armature->getAnimation().stop();
}

void CAnim::update(float dt) {
    // A receiver may drop the last outside reference during the update; this one puts off the
    // destructor until the method returns.
    const Ref<CAnim> held = this;
    if (m_armature) m_armature->update(dt);
}

std::vector<std::string> CAnim::getMovmentNames() const {
    return m_armature ? m_armature->getAnimation().getMovmentNames() : std::vector<std::string>();
}

bool CAnim::hasMovement(std::string_view name) const {
    return m_armature && std::ranges::count(m_armature->getAnimation().getMovmentNames(), name) > 0;
}

// The methods below take an armature to imply a batch node and test m_armature alone.
BatchNode* CAnim::getDisPlayBatchNode() const {
    return m_armature ? m_armature->getDisPlayBatchNode() : nullptr;
}

void CAnim::setVisible(bool visible) {
    if (m_armature) getDisPlayBatchNode()->setVisible(visible);
}

bool CAnim::isVisible() const {
    return m_armature && getDisPlayBatchNode()->isVisible();
}

void CAnim::setAlphaBlend() {
    if (m_armature) getDisPlayBatchNode()->setBlendFunc(kAdditiveBlend);
}

void CAnim::setOverrideAlpha(float alpha) {
    if (m_armature) m_armature->setOverrideAlpha(alpha);
}

void CAnim::setOverrideColor(float red, float green, float blue) {
    if (m_armature) m_armature->setOverrideColor(red, green, blue);
}

void CAnim::setPosition(Point position) {
    if (m_armature) getDisPlayBatchNode()->setPosition(position);
}

Point CAnim::getPosition() const {
    return m_armature ? getDisPlayBatchNode()->getPosition() : Point();
}

void CAnim::setZOrder(int z) {
    if (!m_armature) return;
    m_armature->setZOrder(z);
    getDisPlayBatchNode()->setZOrder(z);
}

int CAnim::getZOrder() const {
    return m_armature ? getDisPlayBatchNode()->getZOrder() : 0;
}

void CAnim::setScale(float scaleX, float scaleY) {
    if (m_armature) m_armature->getDisplay()->setScale(scaleX, scaleY);
}

float CAnim::getScaleX() const {
    return m_armature ? m_armature->getDisplay()->getScaleX() : 1;
}

float CAnim::getScaleY() const {
    return m_armature ? m_armature->getDisplay()->getScaleY() : 1;
}

// An action that moves the node shows in getPosition, while one that scales it does not show in
// getScaleX, which reads the display.
void CAnim::runAction(const Ref<Action>& action) {
    if (m_armature) getDisPlayBatchNode()->runAction(action);
}

void CAnim::stopAllAction() {
    if (m_armature) getDisPlayBatchNode()->stopAllActions();
}

}  // namespace kavo
