/*
 * Acts as a small touch dispatcher for the layers inside the dialog. `ccTouchBegan` gathers the
 * touch-enabled layers, offers them the touch by priority and remembers in `m_claimants` who took
 * it; the later events of that touch go to those alone. Handlers may close layers or the dialog
 * itself, hence the weak references and the holds around each call.
 */
#include "ui/LayerDlg.h"

#include <algorithm>

namespace kavo {

bool LayerDlg::init(MsgType type) {
    m_msgType = type;
    return ILayer::init() && initWithColor({0, 0, 0, 0});
}

void LayerDlg::setModal(int priority, Rect shield) {
    m_priorityOnEnter = priority;
    setTouchPriority(priority);
    setShieldRect(shield);
}

void LayerDlg::onEnter() {
    ILayer::onEnter();
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    setTouchPriority(m_priorityOnEnter);
    m_stopped = false;
}

void LayerDlg::onExit() {
    ILayer::onExit();
    // With `EveryClaimant`, leaving the scene cuts off the claimants still to be served. With
    // `FirstClaimant` the single claimant goes on getting the events of its touch.
    m_stopped = m_msgType == MsgType::EveryClaimant;
}

void LayerDlg::ListChildren(const Node& node, Layers& found) {
    for (const Ref<Node>& child : node.getChildren()) {
        auto* layer = dynamic_cast<Layer*>(child.get());
        // A layer that takes no touches is left out, but its children are still searched.
        if (layer && layer->isTouchEnabled()) found.emplace_back(layer);
        ListChildren(*child, found);
    }
}

bool LayerDlg::ccTouchBegan(const Touch& touch) {
    // Its result is ignored: the ripple also appears for a touch that is refused below.
    ILayer::ccTouchBegan(touch);
    // A dialog on a hidden screen, such as the registration under the server list, takes no touches.
    if (!isShown() || !m_shield.contains(convertToNodeSpace(touch.location))) return false;

    Layers candidates;
    ListChildren(*this, candidates);
    // The lowest number comes first, and equals keep their tree order: priorities 0, -128, 0 are
    // asked as -128, first 0, second 0.
    std::ranges::stable_sort(candidates, {}, [](const WeakRef<Layer>& layer) { return layer->getTouchPriority(); });

    m_claimants.clear();
    for (const WeakRef<Layer>& candidate : candidates) {
        const NodeHold hold(candidate.get());
        // A handler asked earlier in this loop may have destroyed this candidate.
        if (!candidate || !candidate->ccTouchBegan(touch)) continue;
        m_claimants.push_back(candidate);
        if (m_msgType == MsgType::FirstClaimant) break;
    }
    // Claimed even if no layer wanted it, which is what shields the nodes below.
    return true;
}

void LayerDlg::ccTouchMoved(const Touch& touch) {
    forward(m_claimants, &Layer::ccTouchMoved, touch);
}

void LayerDlg::ccTouchEnded(const Touch& touch) {
    // The touch is over, so the list is emptied before any handler runs.
    forward(std::exchange(m_claimants, {}), &Layer::ccTouchEnded, touch);
}

void LayerDlg::ccTouchCancelled(const Touch& touch) {
    forward(std::exchange(m_claimants, {}), &Layer::ccTouchCancelled, touch);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as the handlers may change m_claimants
void LayerDlg::forward(Layers claimants, void (Layer::*handler)(const Touch&), const Touch& touch) {
    const NodeHold holdDialog(this);
    for (const WeakRef<Layer>& claimant : claimants) {
        const NodeHold hold(claimant.get());
        // `m_stopped` is tested before each call, as the previous handler may have closed the
        // dialog.
        if (claimant && !m_stopped) (claimant.get()->*handler)(touch);
    }
}

}  // namespace kavo
