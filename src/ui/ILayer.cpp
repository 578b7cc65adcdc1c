/*
 * Runs the life of a screen's animations. `m_anims` holds the owning references, while
 * `m_oneShots` and `m_replayEffects` only mark some of them by raw pointer, so `removeAnim` has to
 * clear all three. Each frame `update` advances the visible ones; their events come back through
 * `onAnimEvent`, which finishes one-shots itself and passes the other events to `callback_anim`.
 */
#include "ui/ILayer.h"

#include <algorithm>

#include "actions/Actions.h"
#include "armature/BatchNodeManager.h"
#include "armature/CEffect.h"
#include "render/TextureCache.h"
#include "ui/Modal.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/LoadXml.h"

namespace kavo {
namespace {

constexpr int kRippleZ = 1500;

// A named movement takes precedence. Without one, `loop` only chooses between playing the default
// once and looping it.
void start(CEffect& effect, std::string_view movement, int loop) {
    effect.setVisible(true);
    if (!movement.empty()) {
        effect.play(movement, loop);
    } else if (loop == CAnim::kOnce) {
        effect.play();
    } else {
        effect.playloop();
    }
}

// These screens load many large pictures that nothing else uses.
bool leavesTexturesBehind(std::string_view animLayerName) {
    return animLayerName == "LayerArena" || animLayerName == "LayerJS";
}

}  // namespace

ILayer::ILayer() = default;

ILayer::~ILayer() {
    m_anims.clear();
    BatchNodeManager::sharedBatchNodeManager()->removeBatchNodes(this);
    if (leavesTexturesBehind(m_animLayerName)) {
        // The base class would release the children only after this body, and until then their
        // textures would still count as used and survive the next line.
        removeAllChildren();
        TextureCache::instance().removeUnusedTextures();
    }
}

void ILayer::buildScreen(const ScreenLayout& layout) {
    initWithColor(layout.background);
    if (!layout.animLayer.empty()) initAnimLayer(std::string(layout.animLayer));
    m_menu = addMenu(this, layout.menuZ);
    // The menu has to exist by now, as the layout's buttons go into it.
    LoadXml(layout.file, this, menu(), layout.tagBase);
    scheduleUpdate();
}

bool ILayer::initAnimLayer(std::string name) {
    m_animLayerName = std::move(name);
    // The qualified call bypasses overrides, so a derived screen's extra refreshing does not run
    // while the name is being set.
    ILayer::refreshAnimLayer();
    return true;
}

void ILayer::refreshAnimLayer() {
    BatchNodeManager::sharedBatchNodeManager()->initWithLayer(this, m_animLayerName);
}

void ILayer::adoptAnim(const Ref<CAnim>& anim) {
    anim->setLayer(this);
    // Adopting an animation again must not list it twice, or it would advance twice per frame.
    if (std::ranges::find(m_anims, anim) == m_anims.end()) m_anims.push_back(anim);
}

void ILayer::removeAnim(const CAnim* anim) {
    std::erase_if(m_oneShots, [anim](const OneShot& shot) { return shot.anim == anim; });
    std::erase(m_replayEffects, anim);
    const auto found = std::ranges::find(m_anims, anim, &Ref<CAnim>::get);
    if (found == m_anims.end()) return;
    // This may be the last reference. Moving it out lets the animation die at the end of the
    // function, when the list is consistent again, and not in the middle of the erase.
    const Ref<CAnim> removed = std::move(*found);
    m_anims.erase(found);
}

CEffect* ILayer::addEffect(std::string_view name, const EffectSetup& setup) {
    const BatchLayerScope keepCurrentLayer;
    // Effects are created on the current animation layer, so this screen has to be made current
    // even if another has opened since.
    ILayer::refreshAnimLayer();
    CEffect* effect = addAnim(CEffect::create(name));
    effect->setPosition(setup.at);
    effect->setZOrder(setup.z);
    effect->setScale(setup.scale);
    if (setup.additive) effect->setAlphaBlend();
    // A screen that was not made by `buildScreen` may not be scheduled yet, and its effect would
    // stand still.
    scheduleUpdate();
    return effect;
}

CEffect* ILayer::loopEffect(std::string_view name, const EffectSetup& setup) {
    CEffect* effect = addEffect(name, setup);
    start(*effect, setup.movement, CAnim::kLoop);
    return effect;
}

CEffect* ILayer::addReplayEffect(std::string_view name, const EffectSetup& setup) {
    CEffect* effect = addEffect(name, setup);
    m_replayEffects.push_back(effect);
    return effect;
}

void ILayer::playEffect(std::string_view name, const EffectSetup& setup, std::function<void()> onComplete) {
    CEffect* effect = addEffect(name, setup);
    // Without a named movement it is enough that the effect has any; a named one must exist in it.
    if (setup.movement.empty() ? effect->getMovmentNames().empty() : !effect->hasMovement(setup.movement)) {
        // It would never complete, and whoever waits for it must not wait for ever.
        removeAnim(effect);
        // Runs as an action and not inside this call, so the caller does not have to expect its
        // callback before `playEffect` returns.
        if (onComplete) runAction(act::call(std::move(onComplete)));
        return;
    }
    // Listed before it starts, so that an event raised during the start already finds its entry.
    m_oneShots.push_back({effect, std::move(onComplete)});
    start(*effect, setup.movement, CAnim::kOnce);
}

CEffect* ILayer::addTitleEffect(int z) {
    return loopEffect("biaotikuang_eft", {.at = {0, 710}, .z = z, .additive = true});
}

void ILayer::onAnimEvent(CAnim* anim, std::string_view type, std::string_view movementId) {
    const auto shot = std::ranges::find(m_oneShots, anim, &OneShot::anim);
    if (CAnim::isComplete(type) && std::ranges::count(m_replayEffects, anim) != 0) anim->setVisible(false);
    // Events of a one-shot do not reach `callback_anim`; those before completion are dropped.
    if (shot == m_oneShots.end()) {
        callback_anim(anim, type, movementId);
    } else if (CAnim::isComplete(type)) {
        // Moved out first, because `removeAnim` erases the entry that holds it. By the time it
        // runs the effect is gone from the lists, so it may start another one.
        const auto onComplete = std::move(shot->onComplete);
        removeAnim(anim);
        if (onComplete) onComplete();
    }
}

void ILayer::update(float dt) {
    // A callback may add and remove animations, or close the screen.
    const NodeHold hold(this);
    // Iterates over a weak copy, as callbacks may change `m_anims`. An animation destroyed on the
    // way reads as null and is skipped; one that is added waits for the next frame.
    const std::vector<WeakRef<CAnim>> anims(m_anims.begin(), m_anims.end());
    for (const WeakRef<CAnim>& anim : anims) {
        if (anim && anim->isVisible()) anim->update(dt);
    }
}

bool ILayer::ccTouchBegan(const Touch& touch) {
    // The ripple takes the touch's place in this screen and stands at that place on the scene.
    if (Node* scene = runningScene()) {
        addSprite(scene, "etc/mousehover.png", {.at = convertToNodeSpace(touch.location), .z = kRippleZ})
            ->runAction(act::sequence({act::fadeOut(0.5f), act::removeSelf()}));
    }
    return true;
}

}  // namespace kavo
