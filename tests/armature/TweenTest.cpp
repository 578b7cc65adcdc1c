/*
 * Checks the timing of movements frame by frame: easing curves, blending in, loops, delays,
 * display switches, pausing and the callbacks sent. Most tests give a single bone a few keys and
 * compare its x after each step with values worked out by hand. A loop argument of 0 plays once
 * and 1 repeats, and the last argument of movement is the number of frames spent blending in.
 */
#include "armature/ArmatureFixture.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;

auto closeTo(const std::vector<float>& values) {
    return testing::Pointwise(testing::FloatNear(0.01f), values);
}

class TweenTest : public ArmatureFixture {
protected:
    // One bone, "arm", with one movement, "move".
    CAnim* play(kit::MovementData move, int loop, const std::string& name = "rig") {
        CAnim* anim = show(armatureFile(name, {bone("arm")}, {{"move", std::move(move)}}));
        anim->play("move", loop);
        return anim;
    }
};

TEST(Easing, BlendsEachCurveWithTheStraightLine) {
    // Whole numbers are pure curves: 1 is sin(22.5°) = 0.3827, -1 is 1 - cos(22.5°) = 0.0761 and 2
    // is (1 - cos(45°)) / 2 = 0.1464. Fractions mix in the straight line: 1.5 lies halfway between
    // 0.25 and 0.1464.
    const std::pair<float, float> cases[] = {{0, 0.25f},    {1, 0.3827f},    {2, 0.1464f},
                                             {-1, 0.0761f}, {0.5f, 0.3163f}, {1.5f, 0.1982f}};
    for (const auto& [easing, expected] : cases) {
        EXPECT_NEAR(kit::Tween::getEaseValue(0.25f, easing), expected, 1e-4) << easing;
    }
}

TEST(PoseDelta, TurnsTheShorterWayPlusTheExtraRotation) {
    kit::Node delta;
    // From 3 to -3 is -6, more than half a turn, so a full turn is added: -6 + 6.2832 = 0.2832.
    delta.subtract({.skewX = 3, .skewY = -3}, {.skewX = -3, .skewY = 3});
    EXPECT_NEAR(delta.skewX, 0.2832, 1e-4);
    EXPECT_NEAR(delta.skewY, -0.2832, 1e-4);
    delta.subtract({}, {.skewX = -kPi, .skewY = kPi});
    EXPECT_EQ(delta.skewX, kPi) << "a half turn back is made a half turn forward";
    EXPECT_EQ(delta.skewY, kPi);
    // The extra rotation is added after the shortening, or a full turn would be reduced to none.
    delta.subtract({}, {.tweenRotate = 2 * kPi});
    EXPECT_FLOAT_EQ(delta.skewX, 2 * kPi);
    EXPECT_FLOAT_EQ(delta.skewY, 2 * kPi);
}

TEST_F(TweenTest, APassPlayedOnceEndsOnItsLastKey) {
    const CAnim* anim = play(movement(6, {{"arm", keys({key({}, 4), key({.x = 40}, 2, 1), key({.x = 140})})}}), 0);
    // The first key takes 4 frames for 40 units. Frame 5 is halfway through the eased one: 40 +
    // 100 * sin(45°) = 110.71. From frame 6 on the last key holds.
    EXPECT_THAT(xOverFrames(anim, "arm", 8), closeTo({10, 20, 30, 40, 110.71f, 140, 140, 140}));
    EXPECT_THAT(m_screen->events, ElementsAre("1 start move", "6 complete move"));
}

TEST_F(TweenTest, ALoopBlendsInAlongASineAndReturnsToItsFirstKey) {
    const CAnim* anim = play(movement(4, {{"arm", keys({key({.x = 100}, 2), key({.x = 120}, 2)})}}, 4), 1);
    // Four frames blend from the rest pose at 0 to the first key, as 100 * sin(22.5°) = 38.27 and
    // so on. Then the last key tweens back to the first, and each loop takes 4 frames.
    EXPECT_THAT(xOverFrames(anim, "arm", 12),
                closeTo({38.27f, 70.71f, 92.39f, 100, 110, 120, 110, 100, 110, 120, 110, 100}));
    // The start is reported only when the blend is over.
    EXPECT_THAT(m_screen->events, ElementsAre("4 start move", "8 loopComplete move", "12 loopComplete move"));
}

TEST_F(TweenTest, ABonesDelayAndScaleShiftAndStretchItsLoop) {
    kit::MovementBoneData lagging = keys({key({}, 2), key({.x = 40}, 2)});
    lagging.delay = 0.25f;
    lagging.scale = 2;
    const CAnim* anim = play(movement(4, {{"arm", lagging}}, 2), 1);
    // A scale of 2 stretches the 4 frames to 8, and a delay of 0.25 puts the bone a quarter loop
    // back, at 0.75, where x is 20 on its way down. It blends to there in two frames, falls to 0
    // and rises again.
    EXPECT_THAT(xOverFrames(anim, "arm", 8), closeTo({14.14f, 20, 10, 0, 10, 20, 30, 40}));
}

TEST_F(TweenTest, TheMovementsEasingIsTruncatedAndOverridesTheKeys) {
    kit::MovementData move = movement(2, {{"arm", keys({key({}, 2, 1), key({.x = 100})})}});
    move.tweenEasing = -1.9f;
    // -1.9 becomes -1, so halfway x is 100 * (1 - cos(45°)) = 29.29. The key's own easing of 1
    // would give 70.71.
    EXPECT_THAT(xOverFrames(play(move, 0), "arm", 1), closeTo({29.29f}));
}

TEST_F(TweenTest, PosesJumpWhereNothingIsToBeTweened) {
    const auto steps = [](float easing) {
        return keys({key({.x = 10}, 2, easing), key({.x = 50}, 2, easing), key({})});
    };
    // Tweening would put the first frame at 30. The pose instead holds at 10 until the second key
    // is reached on frame 2.
    EXPECT_THAT(xOverFrames(play(movement(4, {{"arm", steps(kit::kNoEasing)}}), 0), "arm", 3), closeTo({10, 50, 50}));
    // These keys do ask for a straight tween, but this armature name turns tweening off, as does
    // the bone name below.
    EXPECT_THAT(xOverFrames(play(movement(4, {{"arm", steps(0)}}), 0, "skill_90046_b3_normal"), "arm", 3),
                closeTo({10, 50, 50}));

    CAnim* anim = show(armatureFile("named", {bone("a_notween")}, {{"move", movement(4, {{"a_notween", steps(0)}})}}));
    anim->play();
    EXPECT_THAT(xOverFrames(anim, "a_notween", 3), closeTo({10, 50, 50}));
}

TEST_F(TweenTest, KeysSwitchTheDisplayAndHideItOneKeyEarly) {
    const CAnim* anim = play(
        movement(8,
                 {{"arm", keys({key({}, 2), key({}, 2, 0, 1), key({}, 2), key({}, 2, 0, kit::kNoDisplay), key({})})}}),
        0);
    std::string shown;
    for (int frame = 0; frame < 8; ++frame) {
        step();
        const Sprite* sprite = spriteOf(anim, "arm");
        shown += sprite ? sprite->getPictureName().front() : '-';
    }
    // Keys fall on frames 0, 2, 4, 6 and 8. The one on 4 asks for "a", but since the next has no
    // display the bone is hidden from 4 already, and shows again on 8.
    EXPECT_EQ(shown, "abb----a");
}

TEST_F(TweenTest, ABlendThatEndsExactlyOnAFrameSkipsASinglePass) {
    play(movement(10, {{"arm", keys({key({}, 9), key({})})}}, 2), 0);
    step(12);
    // The blend uses up frame 2 exactly, and the pass of 10 frames then counts as done: no start
    // is reported and nothing follows.
    EXPECT_THAT(m_screen->events, ElementsAre("2 complete move"));
}

TEST_F(TweenTest, ASingleFrameOnlyCompletesEvenWhenLooped) {
    const CAnim* anim = play(movement(1, {{"arm", keys({key({.x = 30}, 0)})}}, 3), 1);
    // The three blend frames give 30 * sin(30°) = 15, 30 * sin(60°) = 25.98 and 30, after which
    // the pose holds.
    EXPECT_THAT(xOverFrames(anim, "arm", 4), closeTo({15, 25.98f, 30, 30}));
    EXPECT_THAT(m_screen->events, ElementsAre("3 complete move"));
}

TEST_F(TweenTest, BonesWithoutPlayableKeysAreHidden) {
    CAnim* anim =
        show(armatureFile("rig", {bone("absent"), bone("empty"), bone("timeless")},
                          {{"move", movement(4, {{"empty", {}}, {"timeless", keys({key({}, 0), key({}, 0)})}})}}));
    anim->playloop();
    step(5);
    for (const char* name : {"absent", "empty", "timeless"}) EXPECT_EQ(spriteOf(anim, name), nullptr) << name;
}

TEST_F(TweenTest, PauseAndStopFreezeEveryBone) {
    CAnim* anim = play(movement(10, {{"arm", keys({key({}, 10), key({.x = 100})})}}), 0);
    step();
    anim->getArmature()->getAnimation().pause();
    EXPECT_THAT(xOverFrames(anim, "arm", 2), closeTo({10, 10}));
    anim->getArmature()->getAnimation().resume();
    // Paused frames do not count, so the bone goes on from 10 to 20.
    EXPECT_THAT(xOverFrames(anim, "arm", 1), closeTo({20}));
    anim->stop();
    EXPECT_THAT(xOverFrames(anim, "arm", 20), testing::Each(testing::FloatNear(20, 0.01f)));
    // Twenty further steps would have ended the movement, but a stopped one never reports
    // completion.
    EXPECT_THAT(m_screen->events, ElementsAre("1 start move"));
}

}  // namespace
}  // namespace kavo::test
