/*
 * Checks the scene tree: the order of children, transforms, timers, removal, and what the director
 * runs in a frame. Tests build nodes under the fixture's scene, advance whole frames with step(),
 * and often collect what happened as strings in the shared `events`. Thirty steps make one second.
 * Weak references show when a node is really gone.
 */
#include "engine/SceneFixture.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;
using NodeTest = SceneFixture;

std::vector<int> childTags(const Node& node) {
    std::vector<int> tags;
    for (const Ref<Node>& child : node.getChildren()) tags.push_back(child->getTag());
    return tags;
}

TEST_F(NodeTest, ChildrenFollowZOrderThenArrival) {
    scene->addChild(Node::create(), 5, 1);
    Node* second = scene->addChild(Node::create(), 0, 2);
    scene->addChild(Node::create(), 5, 3);
    scene->addChild(Node::create(), -1, 4);
    EXPECT_THAT(childTags(*scene), ElementsAre(4, 2, 1, 3));
    // A new z-order counts as a new arrival, so the node goes behind those already at 5.
    second->setZOrder(5);
    EXPECT_THAT(childTags(*scene), ElementsAre(4, 1, 3, 2));
}

TEST_F(NodeTest, TransformsTurnClockwiseAboutTheAnchor) {
    Node* parent = scene->addChild(Node::create());
    parent->setPosition({100, 200});
    parent->setScale(-2, 2);
    Node* child = parent->addChild(Node::create());
    child->setContentSize({40, 20});
    child->setAnchorPoint(Node::kAnchorCenter);
    child->setPosition({10, 0});
    child->setRotation(90);
    // From the anchor (20, 10) the point is (20, 0) away. A clockwise quarter turn makes that (0,
    // -20), the position (10, -20), the parent's scale (-20, -40), and its position (80, 160).
    EXPECT_THAT(child->convertToWorldSpace({40, 10}), IsNear(80, 160));
    EXPECT_THAT(child->convertToNodeSpace({80, 160}), IsNear(40, 10));

    child->replaceTransform({1, 0, 0, 1, 5, 5});
    // The replacement still works about the anchor: the anchor point itself lands on the offset
    // (5, 5), not on (25, 15).
    EXPECT_THAT(child->nodeToParentTransform().apply(Point(20, 10)), IsNear(5, 5));
}

TEST_F(NodeTest, AScreenMayCloseItselfFromAChildsTimer) {
    const WeakRef<Node> screen = scene->addChild(Node::create());
    screen->addChild(Node::create())->scheduleOnce("close", 0.1f, [&] {
        screen->removeFromParent();
        // The screen must outlive the callback that removes it, and be released once the step is
        // over.
        events.emplace_back(screen ? "held" : "gone");
    });
    // Two frames are about 0.067 s, short of 0.1; the third reaches it.
    step(2);
    EXPECT_TRUE(events.empty());
    step();
    EXPECT_THAT(events, ElementsAre("held"));
    EXPECT_FALSE(screen);
}

TEST_F(NodeTest, RemoveFromParentGoesThroughTheParent) {
    struct Counting : Node {
        // Counts calls to show that removal uses this virtual method, so that a parent's override
        // is not bypassed.
        void removeChild(Node* child, bool cleanup) override {
            ++removals;
            Node::removeChild(child, cleanup);
        }
        int removals = 0;
    };
    const Ref<Counting> parent = makeRef<Counting>();
    parent->addChild(Node::create())->removeFromParent();
    EXPECT_EQ(parent->removals, 1);
    EXPECT_TRUE(parent->getChildren().empty());
}

TEST_F(NodeTest, TimersKeepTheirIntervalAndStopEachOther) {
    int seconds = 0;
    int frames = 0;
    scene->schedule("second", 1, [&](float) {
        if (++seconds == 2) scene->unschedule("frame");
    });
    scene->schedule("frame", 0, [&](float) { ++frames; });
    step(90);
    EXPECT_EQ(seconds, 3);
    // "second" was scheduled first and so runs first in frame 60, where it stops "frame" before
    // its sixtieth call.
    EXPECT_EQ(frames, 59);
}

TEST_F(NodeTest, SystemObjectsRunFirstAndAlsoWhilePaused) {
    struct Driver : SystemObject {
        explicit Driver(std::vector<std::string>& events) : events(events) {}
        void update(bool paused, float) override { events.emplace_back(paused ? "paused" : "system"); }
        std::vector<std::string>& events;
    } driver(events);
    scene->schedule("tick", 0, [&](float) { events.emplace_back("timer"); });
    step();
    director.setPaused(true);
    step();
    director.stopAnimation();
    // Once the animation is stopped, not even system objects run, so this step adds no event.
    step();
    EXPECT_THAT(events, ElementsAre("system", "timer", "paused"));
}

TEST_F(NodeTest, AReplacedSceneLivesUntilTheFrameEnds) {
    const WeakRef<Node> old = scene->addChild(Node::create());
    director.notifications().observe(*old, "ping", [&] { events.emplace_back("ping"); });
    // Drops the test's own reference, leaving the director to decide how long the old scene lives.
    scene.reset();
    director.runScene(Scene::create());
    // Still before the frame's end, so the old scene's observer hears this one; the post after
    // step() reaches nobody.
    director.notifications().post("ping");
    step();
    director.notifications().post("ping");
    EXPECT_FALSE(old);
    EXPECT_THAT(events, ElementsAre("ping"));
}

}  // namespace
}  // namespace kavo::test
