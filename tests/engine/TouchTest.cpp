/*
 * Checks the order in which layers hear of a touch, and which of them keep it. Listeners on a
 * running scene write "name event" lines into the fixture's shared `events`, and each test feeds
 * the dispatcher and compares the whole list, so an extra or missing call fails as well as a
 * misplaced one.
 */
#include "engine/SceneFixture.h"
#include "scene/Layer.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;

class Listener : public Layer {
public:
    Listener(std::string name, std::vector<std::string>& events) : m_name(std::move(name)), m_events(events) {}

    bool ccTouchBegan(const Touch&) override {
        note("began");
        return claims;
    }
    // A move that reaches the layer with an x above 9999 is noted as one outside the allowed
    // rectangles.
    void ccTouchMoved(const Touch& touch) override { note(touch.location.x > 9999 ? "moved outside" : "moved"); }
    void ccTouchEnded(const Touch&) override {
        // The note comes after the removal and reads `m_name`, so the layer has to outlive its own
        // removal until this handler returns.
        if (closesItself) removeFromParent();
        note("ended");
    }
    void ccTouchCancelled(const Touch&) override { note("cancelled"); }
    void ccTouchesBegan(TouchSet) override { note("set began"); }
    void ccTouchesEnded(TouchSet) override { note("set ended"); }

    bool claims = false;
    bool closesItself = false;

private:
    void note(const char* event) { m_events.push_back(m_name + " " + event); }

    std::string m_name;
    std::vector<std::string>& m_events;
};

class TouchTest : public SceneFixture {
protected:
    Listener* add(const char* name, int priority = 0, TouchMode mode = TouchMode::OneByOne) {
        Listener* layer = scene->addChild(makeRef<Listener>(name, events));
        layer->setTouchEnabled(true);
        layer->setTouchMode(mode);
        layer->setTouchPriority(priority);
        return layer;
    }
};

TEST_F(TouchTest, LowerPriorityThenLatestThenTouchSets) {
    add("set", -100, TouchMode::AllAtOnce);
    add("old");
    add("urgent", -1);
    add("new");
    tap({10, 10});
    // "set" comes last in spite of its priority of -100, because touch sets follow the targeted
    // layers. Among those, -1 beats 0, and "new" beats "old" at equal priority.
    EXPECT_THAT(events, ElementsAre("urgent began", "new began", "old began", "set set began", "set set ended"));
}

TEST_F(TouchTest, AClaimSwallowsTheTouchAndTheClaimantMayCloseItself) {
    add("set", 0, TouchMode::AllAtOnce);
    add("below");
    const WeakRef<Listener> dialog = add("dialog");
    dialog->claims = dialog->closesItself = true;
    tap({10, 10});
    EXPECT_THAT(events, ElementsAre("dialog began", "dialog ended"));
    // The weak reference is empty, so nothing holds the closed dialog any longer.
    EXPECT_FALSE(dialog);
}

TEST_F(TouchTest, AllowedRectanglesBindOnlyTargetedLayers) {
    add("set", 0, TouchMode::AllAtOnce);
    add("a")->claims = true;
    touches.setFirstAllowedRect({0, 0, 50, 50});
    touches.setSecondAllowedRect({100, 0, 50, 50});
    // An x of 75 lies between the rectangles, which span 0 to 50 and 100 to 150.
    tap({75, 10});
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("set set began", "set set ended"));

    // The corner (50, 50) still counts as inside the first rectangle.
    touches.touchBegan({50, 50});
    touches.touchMoved({120, 10});
    touches.touchMoved({75, 10});
    // After the move outside, the cancel brings no further event.
    touches.touchCancelled();
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("a began", "a moved", "a moved outside"));

    touches.setMovesEnabled(false);
    touches.touchBegan({10, 10});
    touches.touchMoved({20, 10});
    touches.touchCancelled();
    EXPECT_THAT(events, ElementsAre("a began", "a cancelled"));
}

}  // namespace
}  // namespace kavo::test
