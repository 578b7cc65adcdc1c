// A clipped window on a larger container that the player drags, with inertia and a spring back at the ends. The
// node's content size is the window's; children added to it go into the container. It does not swallow touches.
#pragma once

#include "scene/Layer.h"

namespace kavo {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView&) {}
};

enum class ScrollDirection { Horizontal, Vertical, Both };

class ScrollView : public Layer {
public:
    // Without a container the view makes an empty one of its own size.
    static Ref<ScrollView> create(Size viewSize, const Ref<Node>& container = nullptr);
    // The nearest scroll view that `node` lies in, or null.
    static ScrollView* around(const Node& node);
    explicit ScrollView(Size viewSize);

    Size getViewSize() const { return getContentSize(); }
    void setViewSize(Size size) { setContentSize(size); }
    Node* getContainer() const { return m_container.get(); }
    void setContainer(const Ref<Node>& container);
    Size getContainerSize() const { return m_container->getContentSize(); }
    void setContainerSize(Size size) { m_container->setContentSize(size); }

    ScrollDirection getDirection() const { return m_direction; }
    virtual void setDirection(ScrollDirection direction) { m_direction = direction; }
    // Whether a drag may pull the container past its ends.
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    // Not owned. A delegate that is an `Object` is forgotten when it dies.
    void setDelegate(ScrollViewDelegate* delegate);

    // The offset is the position of the container's bottom-left corner in the view.
    Point getContentOffset() const { return m_container->getPosition(); }
    void setContentOffset(Point offset, bool animated = false);
    // The offsets that show the container's top right, and its bottom left.
    Point minContainerOffset() const;
    Point maxContainerOffset() const { return {}; }
    // Shows the container's top left.
    void scrollToTop() { setContentOffset({0, minContainerOffset().y}); }

    bool isDragging() const { return m_dragging; }
    // The present touch has moved far enough to be a drag and no tap.
    bool isTouchMoved() const { return m_touchMoved; }

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;
    void visit(Renderer& renderer) override;
    void onExit() override;

protected:
    void attachChild(const Ref<Node>& child) override;
    // Called whenever the offset has been set.
    virtual void didScroll();
    // The nearest offset at which the container may rest. One shorter than the view rests at its top.
    virtual Point restingOffset(Point offset) const;
    ScrollViewDelegate* delegate() const;

private:
    Point alongAxes(Point offset) const;
    void placeContainer(Point offset);
    void glideTo(Point offset);
    void coast(float dt);
    void stopMotion();

    Ref<Node> m_container;
    ScrollViewDelegate* m_delegate = nullptr;
    std::optional<LifeWatch> m_delegateLife;
    ScrollDirection m_direction = ScrollDirection::Both;
    Point m_lastDrag;
    Point m_velocity;
    bool m_bounceable = true;
    bool m_dragging = false;
    bool m_touchMoved = false;
};

}  // namespace kavo
