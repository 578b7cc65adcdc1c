// The base of every dialog: a screen that takes all touches inside its shield rectangle and hands them to its own
// layers (menus, lists, edit boxes), so that nothing below it reacts.
#pragma once

#include "ui/ILayer.h"

namespace kavo {

class LayerDlg : public ILayer {
public:
    // Which of the dialog's layers get a touch.
    enum class MsgType { FirstClaimant, EveryClaimant };

    static constexpr int kDefaultPriority = -1000;
    static constexpr int kTopmostPriority = -9999;
    // Leaves the main frame's top and bottom bars free.
    static constexpr Rect kDefaultShield{0, 90, 480, 626};

    static Ref<LayerDlg> create() { return makeInitialized<LayerDlg>(); }
    bool init(MsgType type = MsgType::FirstClaimant);

    // In the dialog's own space.
    Rect getShieldRect() const { return m_shield; }
    void setShieldRect(Rect rect) { m_shield = rect; }
    // Entering the scene resets a plain `setTouchPriority`; a priority given here holds before and after.
    void setModal(int priority, Rect shield = kDesignRect);
    void setTopmost() { setModal(kTopmostPriority); }

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

private:
    using Layers = std::vector<WeakRef<Layer>>;

    static void ListChildren(const Node& node, Layers& found);
    void forward(Layers claimants, void (Layer::*handler)(const Touch&), const Touch& touch);

    MsgType m_msgType = MsgType::FirstClaimant;
    Rect m_shield = kDefaultShield;
    int m_priorityOnEnter = kDefaultPriority;
    Layers m_claimants;
    bool m_stopped = false;
};

}  // namespace kavo
