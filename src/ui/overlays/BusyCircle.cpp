/*
 * Keeps track of one waiting overlay through a weak global and controls when its dimming and
 * effect show. The time limit and the delayed appearance both run as actions on the overlay, so
 * stopping its actions cancels both.
 */
#include "ui/overlays/BusyCircle.h"

#include "actions/Actions.h"
#include "armature/BatchNodeManager.h"
#include "armature/CEffect.h"
#include "ui/Modal.h"

namespace kavo {
namespace {

constexpr Modal kOverlay{.z = 2999, .priority = LayerDlg::kTopmostPriority};
constexpr std::uint8_t kDimOpacity = 225;
constexpr float kShowDelay = 1;

// The scene owns the overlay, so a change of scene ends it together with its time limit.
WeakRef<BusyCircle> g_parent;

}  // namespace

BusyCircle* BusyCircle::current() {
    return g_parent && g_parent->getParent() == runningScene() ? g_parent.get() : nullptr;
}

BusyCircle* BusyCircle::open(float seconds, std::function<void()> onTimeOut) {
    if (current()) return current();
    // An overlay can still hang on a scene that is not running; it is removed before the global
    // that refers to it is overwritten.
    close();
    g_parent = openOnScene(makeInitialized<BusyCircle>(), kOverlay);
    if (g_parent) g_parent->runAction(act::after(seconds, std::move(onTimeOut)));
    return g_parent.get();
}

void BusyCircle::close() {
    // The global is emptied first, so code set off by the removal finds no overlay, and the strong
    // reference keeps the object alive until the removal is done.
    if (const Ref<BusyCircle> overlay = std::exchange(g_parent, nullptr).lock()) overlay->removeFromParent();
}

bool BusyCircle::init() {
    const BatchLayerScope keepCurrentLayer;
    initAnimLayer("circletipeff");
    m_effect = loopEffect(kEffectName, {.at = {240, 370}, .z = 999, .movement = "idle"});
    return LayerDlg::init();
}

void BusyCircle::showAfterDelay() {
    setOpacity(0);
    m_effect->setVisible(false);
    runAction(act::after(kShowDelay, [this] { circledelayshow(); }));
}

void BusyCircle::circledelayshow() {
    setOpacity(kDimOpacity);
    m_effect->setVisible(true);
}

void BusyCircle::becomeTransparent() {
    // Otherwise a pending circledelayshow would bring the dimming back.
    stopAllActions();
    setOpacity(0);
}

void BusyCircle::becomeOpaque() {
    stopAllActions();
    setOpacity(255);
    setBlendFunc(kOpaqueBlend);
    m_effect->setVisible(true);
}

}  // namespace kavo
