/*
 * Keeps the tree of nodes, works out their transforms and passes drawing and life-cycle calls down
 * it. A parent owns its children through Refs, while a child points back with a plain pointer that
 * both sides must keep in step. Hooks such as `onEnter` may change the tree, so the code around
 * them holds Refs, walks copies and checks again afterwards. Actions and timers are handed to an
 * `Agenda` that is made only when first needed.
 */
#include "scene/Node.h"

#include <algorithm>
#include <cmath>

#include "render/Camera.h"
#include "render/Renderer.h"
#include "scene/Agenda.h"
#include "scene/Director.h"

namespace kavo {

Ref<Node> Node::create() {
    return makeRef<Node>();
}

namespace {
std::size_t g_liveNodes = 0;
}

std::size_t Node::liveCount() {
    return g_liveNodes;
}

Node::Node() {
    ++g_liveNodes;
}

Node::~Node() {
    --g_liveNodes;
    // A child held elsewhere outlives its parent and must not keep a dangling pointer to it.
    for (const Ref<Node>& child : m_children) child->m_parent = nullptr;
}

void Node::attachChild(const Ref<Node>& child) {
    // Without cleanup, so a child that moves here from another parent keeps its actions and
    // timers.
    child->removeFromParent(false);
    child->m_parent = this;
    insertInOrder(child);
    // Comes last, so that the child's hook finds its parent and its place among the siblings
    // already set.
    if (m_running) child->onEnter();
}

// Keeps `m_children` sorted by z-order, which `visit` relies on. The search starts at the back and
// stops at the first equal, so a newcomer with 1 among 0, 1, 3 lands between 1 and 3.
void Node::insertInOrder(Ref<Node> child) {
    auto place = m_children.end();
    while (place != m_children.begin() && (*(place - 1))->m_zOrder > child->m_zOrder) --place;
    m_children.insert(place, std::move(child));
}

void Node::detachChild(const Ref<Node>& child, bool cleanup) {
    if (child->m_parent != this) return;
    // The exit hook may release the last other reference to this parent.
    const Ref<Node> self = this;
    if (child->m_running) child->onExit();
    if (cleanup) child->cleanup();
    // The hooks may have removed the child already or moved it to another parent, which then owns
    // its pointer.
    if (child->m_parent != this) return;
    child->m_parent = nullptr;
    std::erase(m_children, child);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child) detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = findChild(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    for (const Ref<Node>& child : std::vector(m_children)) detachChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (!m_parent) return;
    // The parent's list may hold the last reference, and `removeChild` still works with this node.
    const Ref<Node> self = this;
    m_parent->removeChild(this, cleanup);
}

Node* Node::findChild(int tag) const {
    for (const Ref<Node>& child : m_children) {
        if (child->m_tag == tag) return child.get();
    }
    return nullptr;
}

void Node::setZOrder(int zOrder) {
    if (zOrder == m_zOrder) return;
    m_zOrder = zOrder;
    if (!m_parent) return;
    // Keeps the node alive between leaving the list and going back in. It lands behind siblings of
    // equal z-order, as if it had just arrived.
    Ref<Node> self = this;
    std::erase(m_parent->m_children, self);
    m_parent->insertInOrder(std::move(self));
}

void Node::setPosition(Point position) {
    m_position = position;
    m_cachedTransform.reset();
}

void Node::setAnchorPoint(Point anchor) {
    m_anchor = anchor;
    m_cachedTransform.reset();
}

void Node::setPositionIgnoresAnchor(bool ignores) {
    m_positionIgnoresAnchor = ignores;
    m_cachedTransform.reset();
}

void Node::setContentSize(Size size) {
    m_size = size;
    m_cachedTransform.reset();
}

void Node::setScale(float x, float y) {
    m_scale = {x, y};
    m_cachedTransform.reset();
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    m_cachedTransform.reset();
}

void Node::replaceTransform(const Affine& transform) {
    m_replacedTransform = transform;
    m_cachedTransform.reset();
}

// The result is cached, so every setter of a value used here has to reset `m_cachedTransform`, or
// the node stays drawn at its old place.
const Affine& Node::nodeToParentTransform() const {
    if (m_cachedTransform) return *m_cachedTransform;

    const Point anchor = getAnchorInPoints();
    Affine transform;
    if (m_replacedTransform) {
        transform = *m_replacedTransform;
    } else {
        // Take a size of 100 by 50, a centred anchor and the position (200, 100), unscaled and
        // unturned. The anchor lies at (50, 25), so the corner ends up at (150, 75). When the
        // position ignores the anchor, the place becomes (250, 125) and the corner (200, 100).
        const Point place = m_positionIgnoresAnchor ? m_position + anchor : m_position;
        const float sine = std::sin(toRadians(m_rotation));
        const float cosine = std::cos(toRadians(m_rotation));
        transform = {cosine * m_scale.x, -sine * m_scale.x, sine * m_scale.y, cosine * m_scale.y, place.x, place.y};
    }
    // Moves the origin from the anchor to the bottom-left corner, after scale and rotation have
    // been applied about the anchor.
    const Point corner = transform.apply(-anchor);
    transform.tx = corner.x;
    transform.ty = corner.y;
    return m_cachedTransform.emplace(transform);
}

// Walks up to the root on each call; only the single steps are cached.
Affine Node::nodeToWorldTransform() const {
    Affine transform = nodeToParentTransform();
    for (const Node* node = m_parent; node; node = node->m_parent) {
        transform = transform.then(node->nodeToParentTransform());
    }
    return transform;
}

Point Node::convertToWorldSpace(Point local) const {
    return nodeToWorldTransform().apply(local);
}

Point Node::convertToNodeSpace(Point world) const {
    return nodeToWorldTransform().inverse().apply(world);
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(Point(), m_size));
}

Rect Node::worldBox() const {
    return nodeToWorldTransform().apply(Rect(Point(), m_size));
}

Camera& Node::getCamera() {
    // From here on `visit` also pushes this camera, even if nothing in it is changed.
    if (!m_camera) m_camera = std::make_unique<Camera>();
    return *m_camera;
}

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

void Node::visit(Renderer& renderer) {
    if (!m_visible) return;
    renderer.pushTransform(nodeToParentTransform());
    if (m_camera) renderer.pushCamera(*m_camera, getAnchorInPoints());

    std::size_t next = 0;
    // Relies on the sorted list: with children at -1, 0 and 2, the first is drawn, then the node
    // itself, then the other two.
    for (; next < m_children.size() && m_children[next]->m_zOrder < 0; ++next) m_children[next]->visit(renderer);
    draw(renderer);
    for (; next < m_children.size(); ++next) m_children[next]->visit(renderer);

    // A pushed camera takes a transform slot of its own, so it needs a pop besides the node's.
    if (m_camera) renderer.popTransform();
    renderer.popTransform();
}

void Node::draw(Renderer&) {}

// A child's hook may add, remove or move its siblings, so both walks go over a copy and look at each child afresh.
void Node::onEnter() {
    // Set before the walk, so a child added by a hook enters through `attachChild` and is then
    // skipped here as already running.
    m_running = true;
    for (const Ref<Node>& child : std::vector(m_children)) {
        if (m_running && child->m_parent == this && !child->m_running) child->onEnter();
    }
}

void Node::onExit() {
    // Cleared first, so that a child added by an exit hook does not enter a scene that is being
    // left.
    m_running = false;
    for (const Ref<Node>& child : std::vector(m_children)) {
        if (child->m_parent == this && child->m_running) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (const Ref<Node>& child : std::vector(m_children)) child->cleanup();
}

Agenda& Node::agenda() {
    if (!m_agenda) {
        m_agenda = std::make_unique<Agenda>(*this);
        // Registers once, together with the making of the agenda. The scheduler uses `m_agenda` of
        // its nodes without a null check, so the two must stay paired.
        Director::instance().scheduler().add(*this);
    }
    return *m_agenda;
}

Action* Node::runAction(const Ref<Action>& action) {
    if (action) agenda().runAction(action);
    return action.get();
}

void Node::stopAction(const Action* action) {
    if (m_agenda) m_agenda->stopAction(action);
}

void Node::stopActionByTag(int tag) {
    // An unknown tag passes on null, which matches no run because `runAction` turns null actions
    // away.
    stopAction(getActionByTag(tag));
}

void Node::stopAllActions() {
    if (m_agenda) m_agenda->stopAllActions();
}

Action* Node::getActionByTag(int tag) const {
    return m_agenda ? m_agenda->findAction(tag) : nullptr;
}

int Node::numberOfRunningActions() const {
    return m_agenda ? m_agenda->actionCount() : 0;
}

void Node::update(float) {}

void Node::scheduleUpdate() {
    agenda().setUpdating(true);
}

void Node::unscheduleUpdate() {
    if (m_agenda) m_agenda->setUpdating(false);
}

void Node::schedule(std::string_view name, float interval, std::function<void(float)> callback) {
    agenda().schedule(name, interval, Agenda::Repeat::Always, std::move(callback));
}

void Node::scheduleOnce(std::string_view name, float delay, std::function<void()> callback) {
    // Shares its names with `schedule`: reusing the name of a repeating timer turns that timer
    // into a single call.
    agenda().schedule(name, delay, Agenda::Repeat::Once, [callback = std::move(callback)](float) { callback(); });
}

void Node::unschedule(std::string_view name) {
    if (m_agenda) m_agenda->unschedule(name);
}

bool Node::isScheduled(std::string_view name) const {
    return m_agenda && m_agenda->isScheduled(name);
}

void Node::unscheduleAll() {
    if (m_agenda) m_agenda->unscheduleAll();
}

NodeHold::NodeHold(Node* node) {
    constexpr std::size_t kUsualDepth = 8;
    m_chain.reserve(kUsualDepth);
    // Takes the ancestors as they are now; a later move in the tree does not change what is held.
    // A null node holds nothing.
    for (; node; node = node->getParent()) m_chain.emplace_back(node);
}

}  // namespace kavo
