/*
 * Keeps the layers in the order they were added and a record of each finger that is down. A touch
 * that begins is offered to the one-by-one layers, and those that accept it become its claimants;
 * later events of that finger go to the claimants and then, unless one swallowed it, to the
 * all-at-once layers. Handlers may add or remove layers or end touches while they run, so the
 * walks use copied lists and records, and each layer is checked again before its turn.
 */
#include "input/TouchDispatcher.h"

#include <algorithm>

#include "scene/Layer.h"
#include "widgets/EditBox.h"

namespace kavo {
namespace {

// An earlier handler of the same touch may have closed or disabled the layer.
bool takesTouches(const WeakRef<Layer>& layer) {
    return layer && layer->isRunning() && layer->isTouchEnabled();
}

}  // namespace

void TouchDispatcher::addLayer(Layer& layer) {
    // Adding a layer again moves it to the end rather than listing it twice.
    removeLayer(layer);
    m_layers.emplace_back(&layer);
}

void TouchDispatcher::removeLayer(const Layer& layer) {
    std::erase_if(m_layers, [&layer](const WeakRef<Layer>& entry) { return !entry || entry == &layer; });
}

// A lower priority number comes first. The backward walk and the stable sort put the layer added
// last ahead of others with equal priority.
std::vector<WeakRef<Layer>> TouchDispatcher::layersInOrder(TouchMode mode) const {
    std::vector<WeakRef<Layer>> layers;
    for (auto entry = m_layers.rbegin(); entry != m_layers.rend(); ++entry) {
        if (takesTouches(*entry) && (*entry)->getTouchMode() == mode) layers.push_back(*entry);
    }
    std::stable_sort(layers.begin(), layers.end(), [](const auto& left, const auto& right) {
        return left->getTouchPriority() < right->getTouchPriority();
    });
    return layers;
}

// The pointer lasts only until m_fingers changes, so it must be looked up again after a handler
// has run.
TouchDispatcher::Finger* TouchDispatcher::findFinger(int id) {
    for (Finger& finger : m_fingers) {
        if (finger.touch.id == id) return &finger;
    }
    return nullptr;
}

TouchDispatcher::Finger TouchDispatcher::takeFinger(Finger& finger) {
    const auto index = &finger - m_fingers.data();
    Finger taken = std::move(finger);
    m_fingers.erase(m_fingers.begin() + index);
    return taken;
}

bool TouchDispatcher::isAllowed(Point location) const {
    return m_allowed[0].contains(location) || m_allowed[1].contains(location);
}

void TouchDispatcher::touchBegan(Point location, int id) {
    // A finger still recorded under this id is cancelled first, so that no id is held twice.
    touchCancelled(id);
    if (EditBox* box = EditBox::focused(); box && !box->worldBox().contains(location)) box->endEditing();

    const Touch touch{id, location, location, location};
    m_fingers.push_back({touch});
    if (isAllowed(location)) offerToTargeted(touch);
    if (const Finger* finger = findFinger(id)) tellTouchSets(Finger(*finger), &Layer::ccTouchesBegan);
}

void TouchDispatcher::offerToTargeted(const Touch& touch) {
    for (const WeakRef<Layer>& layer : layersInOrder(TouchMode::OneByOne)) {
        if (!takesTouches(layer)) continue;
        const NodeHold hold(layer.get());
        if (!layer->ccTouchBegan(touch)) continue;

        Finger* finger = findFinger(touch.id);
        // A handler that ended or cancelled this touch leaves no record to claim.
        if (!finger) return;
        finger->claimants.push_back(layer);
        finger->swallowed = layer->swallowsTouches();
        if (finger->swallowed) return;
    }
}

void TouchDispatcher::touchMoved(Point location, int id) {
    Finger* moving = findFinger(id);
    // A move ignored while moves are off is not recorded either: after x = 10, 20 and 30, an end
    // at 30 reports a delta of 20.
    if (!moving || !m_movesEnabled) return;
    moving->touch.previousLocation = std::exchange(moving->touch.location, location);
    const Finger finger = *moving;
    tellClaimants(finger, &Layer::ccTouchMoved);
    tellTouchSets(finger, &Layer::ccTouchesMoved);
}

void TouchDispatcher::touchEnded(Point location, int id) {
    Finger* ending = findFinger(id);
    if (!ending) return;
    Finger finger = takeFinger(*ending);
    finger.touch.previousLocation = std::exchange(finger.touch.location, location);
    tellClaimants(finger, &Layer::ccTouchEnded);
    tellTouchSets(finger, &Layer::ccTouchesEnded);
}

void TouchDispatcher::touchCancelled(int id) {
    Finger* cancelled = findFinger(id);
    if (!cancelled) return;
    const Finger finger = takeFinger(*cancelled);
    if (isAllowed(finger.touch.location)) tellClaimants(finger, &Layer::ccTouchCancelled);
    tellTouchSets(finger, &Layer::ccTouchesCancelled);
}

void TouchDispatcher::tellClaimants(const Finger& finger, void (Layer::*handler)(const Touch&)) const {
    Touch touch = finger.touch;
    // Both points are replaced, so the delta is zero while the finger is outside.
    if (!isAllowed(touch.location)) touch.location = touch.previousLocation = kOutside;
    for (const WeakRef<Layer>& layer : finger.claimants) {
        if (!takesTouches(layer)) continue;
        const NodeHold hold(layer.get());
        (*layer.*handler)(touch);
    }
}

void TouchDispatcher::tellTouchSets(const Finger& finger, void (Layer::*handler)(TouchSet)) const {
    if (finger.swallowed) return;
    for (const WeakRef<Layer>& layer : layersInOrder(TouchMode::AllAtOnce)) {
        if (!takesTouches(layer)) continue;
        const NodeHold hold(layer.get());
        (*layer.*handler)(TouchSet(&finger.touch, 1));
    }
}

}  // namespace kavo
