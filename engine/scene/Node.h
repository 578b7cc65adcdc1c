// An element of the scene graph: it has a place in its parent, owns its children and runs actions and timers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Ref.h"

namespace kavo {

class Action;
class Agenda;
class Renderer;
struct Camera;

class Node : public Object {
public:
    static constexpr int kNoTag = -1;
    static constexpr Point kAnchorCenter{0.5f, 0.5f};
    static constexpr Point kAnchorCorner{0, 0};

    static Ref<Node> create();
    // How many nodes are alive, in or out of a scene; a count that keeps growing tells of a leak.
    static std::size_t liveCount();
    Node();
    ~Node() override;

    // The tree. Children are drawn by z-order, then in order of arrival; those below zero come before their parent.

    // Adds the child and returns it. A null child is ignored, and one that has a parent moves here.
    template <class T>
    T* addChild(const Ref<T>& child) {
        if (child) attachChild(child);
        return child.get();
    }
    template <class T>
    T* addChild(const Ref<T>& child, int zOrder) {
        if (child) child->setZOrder(zOrder);
        return addChild(child);
    }
    template <class T>
    T* addChild(const Ref<T>& child, int zOrder, int tag) {
        if (child) child->setTag(tag);
        return addChild(child, zOrder);
    }

    // With `cleanup`, the actions and timers of the child and all below it stop.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    // Goes through the parent's `removeChild`. The node may be gone when this returns.
    void removeFromParent(bool cleanup = true);

    Node* getParent() const { return m_parent; }
    const std::vector<Ref<Node>>& getChildren() const { return m_children; }

    // The first direct child with the tag; null when there is none or it is not a T.
    template <class T = Node>
    T* getChildByTag(int tag) const {
        if constexpr (std::is_same_v<T, Node>) {
            return findChild(tag);
        } else {
            return dynamic_cast<T*>(findChild(tag));
        }
    }

    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // A second number for the owner's use.
    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }
    int getZOrder() const { return m_zOrder; }
    void setZOrder(int zOrder);

    // Placement. The anchor, in fractions of the content size, is the point that is placed, scaled and turned about.

    Point getPosition() const { return m_position; }
    virtual void setPosition(Point position);
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }

    Point getAnchorPoint() const { return m_anchor; }
    virtual void setAnchorPoint(Point anchor);
    Point getAnchorInPoints() const { return {m_anchor.x * m_size.width, m_anchor.y * m_size.height}; }
    // Layers do this: the position is then the bottom-left corner's, whatever the anchor.
    void setPositionIgnoresAnchor(bool ignores);

    Size getContentSize() const { return m_size; }
    virtual void setContentSize(Size size);

    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, m_scale.y); }
    void setScaleY(float y) { setScale(m_scale.x, y); }

    // In degrees, clockwise.
    float getRotation() const { return m_rotation; }
    void setRotation(float degrees);

    // Stands in for position, scale and rotation from now on; the anchor still counts.
    void replaceTransform(const Affine& transform);
    const Affine& nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Point convertToWorldSpace(Point local) const;
    Point convertToNodeSpace(Point world) const;
    // The content rectangle in the parent's space, and on the screen.
    Rect boundingBox() const;
    Rect worldBox() const;

    // The node's own perspective camera, made on first use.
    Camera& getCamera();

    // Appearance. Colour and opacity apply to what the node itself draws, not to its children.

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    // Visible, and so are all its ancestors.
    bool isShown() const;

    Color getColor() const { return m_color; }
    virtual void setColor(Color color) { m_color = color; }
    std::uint8_t getOpacity() const { return m_opacity; }
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }

    // Draws the node and its children.
    virtual void visit(Renderer& renderer);
    // Draws the node's own content, in its own space.
    virtual void draw(Renderer& renderer);

    // Life in the running scene. Overrides call the base.

    bool isRunning() const { return m_running; }
    virtual void onEnter();
    virtual void onExit();
    // Stops the actions and timers of this node and all below it.
    void cleanup();

    // Actions and timers advance only while the node is in the running scene, visible or not.

    // Returns the action, so that it can be tagged or stopped. One action object serves one node at a time.
    Action* runAction(const Ref<Action>& action);
    void stopAction(const Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int numberOfRunningActions() const;

    // Called every frame after `scheduleUpdate`.
    virtual void update(float dt);
    void scheduleUpdate();
    void unscheduleUpdate();

    // A timer gets the time since its last call; an interval of 0 means every frame. Scheduling a name that is
    // already running replaces its interval and callback and keeps the time it has waited.
    void schedule(std::string_view name, float interval, std::function<void(float)> callback);
    void scheduleOnce(std::string_view name, float delay, std::function<void()> callback);
    void unschedule(std::string_view name);
    bool isScheduled(std::string_view name) const;
    // The per-frame update and every timer.
    void unscheduleAll();

protected:
    // Where `addChild` ends; a node that keeps its children elsewhere overrides it.
    virtual void attachChild(const Ref<Node>& child);

private:
    friend class Scheduler;

    Node* findChild(int tag) const;
    void insertInOrder(Ref<Node> child);
    void detachChild(const Ref<Node>& child, bool cleanup);
    Agenda& agenda();

    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    int m_tag = kNoTag;
    int m_id = 0;
    int m_zOrder = 0;

    Point m_position;
    Point m_anchor;
    Size m_size;
    Point m_scale{1, 1};
    float m_rotation = 0;
    bool m_positionIgnoresAnchor = false;
    std::optional<Affine> m_replacedTransform;
    mutable std::optional<Affine> m_cachedTransform;
    std::unique_ptr<Camera> m_camera;

    Color m_color = kWhite;
    std::uint8_t m_opacity = 255;
    bool m_visible = true;
    bool m_running = false;
    std::unique_ptr<Agenda> m_agenda;
};

// Keeps a node and all its ancestors alive while a callback runs, so that a handler may close its own screen.
class NodeHold {
public:
    explicit NodeHold(Node* node);

private:
    std::vector<Ref<Node>> m_chain;
};

}  // namespace kavo
