/*
 * Runs actions on nodes step by step and checks positions, other properties and the order of
 * callbacks. A step lasts a thirtieth of a second, so three make 0.1 s, and many durations are
 * chosen to end between two steps. Callbacks made by note() write to the fixture's events, which
 * show what ran and in what order.
 */
#include "actions/Actions.h"
#include "engine/SceneFixture.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;

class ActionTest : public SceneFixture {
protected:
    // Keeps the bare pointer until the action runs, so the text must live that long, as a literal
    // does.
    Ref<Action> note(const char* event) {
        return act::call([this, event] { events.emplace_back(event); });
    }

    Ref<Node> node = scene->addChild(Node::create());
};

TEST_F(ActionTest, ASequenceCarriesTimeOverItsParts) {
    node->setVisible(false);
    node->runAction(
        act::sequence({act::moveTo(0.05f, {10, 0}), note("turn"), act::moveBy(0.15f, {0, 90}), note("end")}));
    // The first move ends at 0.05 s, in the middle of a step. The other 0.05 s go to the second
    // move, a third of its 0.15 s, hence 30 of 90. The node is hidden throughout and still moves.
    step(3);
    EXPECT_THAT(node->getPosition(), IsNear(10, 30));
    step(3);
    EXPECT_THAT(node->getPosition(), IsNear(10, 90));
    EXPECT_THAT(events, ElementsAre("turn", "end"));
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(ActionTest, WaitsForItsNodeToEnterTheScene) {
    const Ref<Node> late = Node::create();
    late->runAction(act::spawn({act::fadeOut(0.2f), act::scaleTo(0.1f, 3), act::rotateTo(0.2f, 350)}));
    step(10);
    EXPECT_EQ(late->getScale(), 1);
    scene->addChild(late);
    step(3);
    EXPECT_EQ(late->getScale(), 3);
    EXPECT_NEAR(late->getOpacity(), 127, 1);
    // Rotation takes the short way, from 0 back by 10 degrees to 350, and is halfway at 355.
    EXPECT_NEAR(late->getRotation(), 355, 0.01);
}

TEST_F(ActionTest, ACallbackCanStopItsOwnActionAndStartAnother) {
    const auto restart = [this] {
        // Stops the sequence that is running this very callback. Neither its next part nor another
        // round may follow, while the action started here runs once.
        node->stopAllActions();
        node->runAction(note("new"));
    };
    node->runAction(act::repeatForever(act::sequence({act::call(restart), note("stopped")})));
    step(3);
    EXPECT_THAT(events, ElementsAre("new"));
}

TEST_F(ActionTest, RemoveSelfEndsTheNodeAndWhatWasToFollow) {
    const WeakRef<Node> tip = scene->addChild(Node::create());
    tip->runAction(act::sequence({act::delay(0.1f), act::removeSelf(), note("after")}));
    step(3);
    // The scene held the last reference, so the weak one is empty once the node has removed
    // itself.
    EXPECT_FALSE(tip);
    EXPECT_TRUE(events.empty());
}

TEST_F(ActionTest, RepeatsKeepTheirPeriod) {
    node->runAction(act::repeat(act::sequence({act::moveBy(0.05f, {10, 0})}), 3));
    scene->runAction(act::repeatForever(act::sequence({act::delay(0.25f), note("tick")})));
    step(60);
    EXPECT_THAT(node->getPosition(), IsNear(30, 0));
    // A period of 0.25 s is 7.5 steps. Were the remainder dropped each time, a round would take 8
    // steps and two seconds would give 7 ticks.
    EXPECT_EQ(events.size(), 8u);
}

TEST_F(ActionTest, CurvesAndTheirReverses) {
    node->runAction(act::thereAndBack(act::sequence({
        act::bezierBy(0.2f, {0, 80}, {80, 80}, {80, 0}),
        act::easeExponentialOut(act::moveBy(0.2f, {32, 0})),
    })));
    step(3);
    // The middle of the curve: x is 3/8 of 80 plus 1/8 of 80, y is 3/8 of 80 twice.
    EXPECT_THAT(node->getPosition(), IsNear(40, 60));
    step(6);
    // The curve has ended at 80, and the eased move is at half its time: 1 - 2^-5 of 32 is 31.
    EXPECT_THAT(node->getPosition(), IsNear(111, 0));
    step(15);
    EXPECT_THAT(node->getPosition(), IsNear(0, 0));
}

}  // namespace
}  // namespace kavo::test
