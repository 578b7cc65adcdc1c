/*
 * Moves a container node under a fixed window. A touch starts a timer that measures the finger's
 * speed during the drag and, after release, lets the container coast until it is slow or reaches
 * an end, when `glideTo` takes it to a resting offset. Coasting and gliding share one timer name
 * and `stopMotion`, so one motion gives way to the next. Each change of offset made here goes
 * through `placeContainer`, which calls `didScroll`, where subclasses and the delegate follow.
 */
#include "widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "input/TouchDispatcher.h"
#include "render/Renderer.h"

namespace kavo {
namespace {

constexpr std::string_view kMotionTimer = "scrollMotion";
constexpr float kDragThreshold = 8;
constexpr float kPullResistance = 0.4f;
constexpr float kGlideSeconds = 0.15f;
// The share of its speed that a flung container still has after one second.
constexpr float kSpeedKept = 0.05f;
constexpr float kStopSpeed = 30;
constexpr float kFastestFling = 3000;

}  // namespace

Ref<ScrollView> ScrollView::create(Size viewSize, const Ref<Node>& container) {
    Ref<ScrollView> view = makeRef<ScrollView>(viewSize);
    view->setContainer(container);
    return view;
}

ScrollView* ScrollView::around(const Node& node) {
    // The search starts at the parent, so a scroll view passed in is not its own answer.
    for (Node* ancestor = node.getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (auto* view = dynamic_cast<ScrollView*>(ancestor)) return view;
    }
    return nullptr;
}

ScrollView::ScrollView(Size viewSize) {
    Node::setContentSize(viewSize);
    Node::setAnchorPoint(kAnchorCorner);
    setTouchMode(TouchMode::OneByOne);
    setSwallowsTouches(false);
    setTouchEnabled(true);

    // The other methods use `m_container` without a null check. This first container, and the
    // refusal of null in `setContainer`, keep that valid.
    const Ref<Node> container = Node::create();
    container->setContentSize(viewSize);
    setContainer(container);
}

void ScrollView::setContainer(const Ref<Node>& container) {
    if (!container || container == m_container) return;
    if (m_container) m_container->removeFromParent();
    m_container = container;
    container->setAnchorPoint(kAnchorCorner);
    // The base version is called by name because this class's own `attachChild` ignores the
    // container and sends other nodes into it.
    Layer::attachChild(container);
}

void ScrollView::attachChild(const Ref<Node>& child) {
    if (child != m_container) m_container->addChild(child);
}

void ScrollView::setDelegate(ScrollViewDelegate* delegate) {
    m_delegate = delegate;
    // The old watch must go first, or it would decide whether the new delegate counts as alive. A
    // delegate that is no `Object` gets no watch and has to be unset before it dies.
    m_delegateLife.reset();
    if (const auto* object = dynamic_cast<const Object*>(delegate)) m_delegateLife.emplace(object);
}

ScrollViewDelegate* ScrollView::delegate() const {
    return !m_delegateLife || m_delegateLife->alive() ? m_delegate : nullptr;
}

Point ScrollView::minContainerOffset() const {
    // The bounding box takes in the container's scale. A container 500 high in a view 300 high
    // gives a lowest y of -200.
    const Size container = m_container->boundingBox().size();
    return {getViewSize().width - container.width, getViewSize().height - container.height};
}

Point ScrollView::restingOffset(Point offset) const {
    const Point lowest = minContainerOffset();
    // The order of the two limits matters when the container is smaller than the view and `lowest`
    // is positive. For x the 0 wins, which puts it at the left; for y `lowest` wins, so a
    // container 100 high in a view 300 high rests at 200, its top against the view's.
    if (m_direction != ScrollDirection::Vertical) offset.x = std::min(std::max(offset.x, lowest.x), 0.0f);
    if (m_direction != ScrollDirection::Horizontal) offset.y = std::max(std::min(offset.y, 0.0f), lowest.y);
    return offset;
}

Point ScrollView::alongAxes(Point offset) const {
    return {m_direction == ScrollDirection::Vertical ? 0 : offset.x,
            m_direction == ScrollDirection::Horizontal ? 0 : offset.y};
}

void ScrollView::setContentOffset(Point offset, bool animated) {
    stopMotion();
    if (animated) {
        glideTo(offset);
    } else {
        placeContainer(m_bounceable ? offset : restingOffset(offset));
    }
}

void ScrollView::placeContainer(Point offset) {
    m_container->setPosition(offset);
    didScroll();
}

void ScrollView::didScroll() {
    if (ScrollViewDelegate* listener = delegate()) listener->scrollViewDidScroll(*this);
}

void ScrollView::stopMotion() {
    m_velocity = {};
    unschedule(kMotionTimer);
}

void ScrollView::glideTo(Point offset) {
    stopMotion();
    if (offset == getContentOffset()) return;
    schedule(kMotionTimer, 0, [this, from = getContentOffset(), offset, elapsed = std::make_shared<float>()](float dt) {
        const float progress = (*elapsed += dt) / kGlideSeconds;
        // The motion is stopped before the last placement, so a new one started by a listener in
        // `didScroll` is not cancelled. The last step uses the exact target; before that, 0.03 s
        // into a glide from 0 to -100, progress is 0.2 and the offset -20.
        if (progress >= 1) stopMotion();
        placeContainer(progress >= 1 ? offset : from + (offset - from) * progress);
    });
}

// While the finger is down this measures its speed; afterwards it lets the container run out.
void ScrollView::coast(float dt) {
    if (m_dragging) {
        // Averages the old speed with this step's. A drag of 8 in 0.02 s is 400 per second, which
        // from rest gives 200; a step without movement then halves it to 100, so a finger that
        // pauses before lifting flings little.
        if (dt > 0) m_velocity = (m_velocity + std::exchange(m_lastDrag, {}) * (1 / dt)) * 0.5f;
        return;
    }
    const float speed = m_velocity.length();
    // At a speed of 6000 the second factor is 0.5, which caps the fling at 3000. The inner `max`
    // avoids a division by zero.
    m_velocity = m_velocity * (std::pow(kSpeedKept, dt) * std::min(1.0f, kFastestFling / std::max(speed, 1.0f)));
    const Point current = getContentOffset();
    // Also catches a container released beyond its ends, which then springs back whatever its
    // speed.
    if (speed < kStopSpeed || restingOffset(current) != current) {
        glideTo(restingOffset(current));
        return;
    }
    const Point wanted = current + m_velocity * dt;
    const Point reached = restingOffset(wanted);
    if (reached != wanted) stopMotion();
    placeContainer(reached);
}

bool ScrollView::ccTouchBegan(const Touch& touch) {
    if (!isShown() || !worldBox().contains(touch.location)) return false;
    stopMotion();
    m_dragging = true;
    m_touchMoved = false;
    m_lastDrag = {};
    schedule(kMotionTimer, 0, [this](float dt) { coast(dt); });
    return true;
}

void ScrollView::ccTouchMoved(const Touch& touch) {
    if (!m_dragging || touch.location == TouchDispatcher::kOutside) return;
    // The move that passes the threshold counts from where the touch started, so the distance
    // covered until then is not lost.
    const Point from = m_touchMoved ? touch.previousLocation : touch.startLocation;
    const Point drag = alongAxes(convertToNodeSpace(touch.location) - convertToNodeSpace(from));
    if (!m_touchMoved && drag.length() < kDragThreshold) return;
    m_touchMoved = true;
    m_lastDrag += drag;

    const Point current = getContentOffset();
    const Point wanted = current + drag;
    const Point inside = restingOffset(wanted);
    const Point pulledBefore = current - restingOffset(current);
    // Only the part beyond the end is slowed. A drag of 10 from offset 0 moves the container to 4,
    // and another 10 takes it to 8.
    const Point pulled = pulledBefore + (wanted - inside - pulledBefore) * kPullResistance;
    placeContainer(m_bounceable ? inside + pulled : inside);
}

void ScrollView::ccTouchEnded(const Touch&) {
    m_dragging = false;
    m_touchMoved = false;
}

void ScrollView::ccTouchCancelled(const Touch& touch) {
    m_velocity = {};
    // Zero speed makes the next timer step settle the container instead of flinging it. The
    // qualified call passes over overrides, so a cancelled touch does not count as a tap on a
    // table's cell.
    ScrollView::ccTouchEnded(touch);
}

void ScrollView::onExit() {
    m_dragging = false;
    m_touchMoved = false;
    Layer::onExit();
}

void ScrollView::visit(Renderer& renderer) {
    if (!isVisible()) return;
    renderer.pushClip(worldBox());
    Layer::visit(renderer);
    renderer.popClip();
}

}  // namespace kavo
