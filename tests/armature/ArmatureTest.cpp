/*
 * Checks how a loaded armature places, colours, orders and nests its bones, what is left behind
 * when an animation is removed, and how effects and batch nodes find their files and screens. Most
 * tests build a small file, let show write and load it, step a few frames and compare with
 * positions or orders worked out by hand. Several rely on simpleFile, whose first movement is
 * "wave" and whose second is "bow".
 */
#include "armature/ArmatureFixture.h"
#include "armature/BatchNodeManager.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Compares by distance, since turned and tweened positions carry rounding errors.
MATCHER_P2(isAt, x, y, "") {
    return (arg - Point(x, y)).length() < 0.01f;
}

kit::ArmatureFile simpleFile(const std::string& name) {
    // The arm covers 30 units in 3 frames, so it stands 10 further right after each step.
    const kit::MovementData move = movement(3, {{"arm", keys({key({}, 3), key({.x = 30})})}});
    return armatureFile(name, {bone("arm")}, {{"wave", move}, {"bow", move}});
}

using ArmatureTest = ArmatureFixture;

TEST_F(ArmatureTest, AChildFollowsItsParentsTurnButNotItsScale) {
    kit::BoneData joint = bone("joint", "", {.y = 5});
    joint.displayDataList.clear();
    const auto still = keys({key({})});
    const auto turned = keys({key({.x = 2, .skewX = -kPi / 2, .skewY = kPi / 2, .scaleX = 3})});
    kit::ArmatureFile file =
        armatureFile("rig", {bone("hand", "arm", {.x = 10}), bone("arm", "joint", {.x = 20}), joint},
                     {{"move", movement(2, {{"joint", still}, {"arm", turned}, {"hand", still}})}});
    file.textures.push_back({"a", 2, 6, 8, 8});
    CAnim* anim = show(file);
    anim->setPosition(100, 200);
    anim->setScale(2);
    anim->play();
    step();
    // The arm lies at 20 + 2 = 22 across and 5 up. The quarter turn sends the hand's offset of 10
    // upwards, giving (22, 15); doubled and moved by (100, 200) that is (144, 230). Had the arm's
    // scale of 3 been passed on, y would be 270.
    EXPECT_THAT(placeOf(anim, "hand"), isAt(144, 230));
    // The texture's pivot is measured from the top, the anchor from the bottom: 2 / 8 = 0.25 and 1
    // - 6 / 8 = 0.25.
    EXPECT_THAT(spriteOf(anim, "arm")->getAnchorPoint(), isAt(0.25, 0.25));
    // The arm's own picture does take its scale: the point is 1 right of the pivot, which becomes
    // 3 up, so y is 200 + 2 * (5 + 3) = 216.
    EXPECT_THAT(spriteOf(anim, "arm")->convertToWorldSpace({3, 2}), isAt(144, 216));

    anim->setScale(5);
    step();
    EXPECT_EQ(anim->getScaleX(), 5);
    EXPECT_THAT(placeOf(anim, "hand"), isAt(144, 230)) << "a scale set after the first update does not show";
}

TEST_F(ArmatureTest, AHiddenBoneFreezesItsChildren) {
    const auto moving = keys({key({}, 10), key({.x = 100})});
    CAnim* anim = show(armatureFile(
        "rig", {bone("arm"), bone("hand", "arm")},
        {{"both", movement(10, {{"arm", moving}, {"hand", moving}})}, {"hand", movement(10, {{"hand", moving}})}}));
    anim->play();
    step(2);
    // After two steps arm and hand have each moved 20, so the hand stands at 40. The movement
    // "hand" has no keys for the arm, which hides it, and the hand then stays put although its own
    // keys go on.
    anim->play("hand", CAnim::kOnce);
    step(5);
    EXPECT_THAT(placeOf(anim, "hand"), isAt(40, 0));
}

TEST_F(ArmatureTest, OverridesMultiplyThePosesColour) {
    CAnim* anim =
        show(armatureFile("rig", {bone("arm")},
                          {{"move", movement(2, {{"arm", keys({key({.alpha = 101, .red = 200, .green = 100})})}})}}));
    anim->setOverrideColor(2, 0.5f, 0);
    anim->setOverrideAlpha(0.5f);
    anim->play();
    step();
    // Red is 200 * 2 = 400, held at 255; green is 100 * 0.5 = 50; blue is multiplied by 0. The
    // opacity of 101 * 0.5 = 50.5 is cut to 50.
    EXPECT_EQ(spriteOf(anim, "arm")->getColor(), (Color{255, 50, 0}));
    EXPECT_EQ(spriteOf(anim, "arm")->getOpacity(), 50);
}

TEST_F(ArmatureTest, BonesAreDrawnByZOrderThenByArrival) {
    const auto at = [](int z) { return keys({key({.zOrder = z})}); };
    CAnim* anim = show(armatureFile("rig", {bone("top", "", {.zOrder = 5}), bone("first"), bone("second")},
                                    {{"move", movement(2, {{"top", at(-1)}, {"first", at(0)}, {"second", at(0)}})}}));
    const auto order = [&] {
        const int base = anim->getArmature()->getDisplay()->getZOrder();
        return std::vector{spriteOf(anim, "top")->getZOrder() - base, spriteOf(anim, "first")->getZOrder() - base,
                           spriteOf(anim, "second")->getZOrder() - base};
    };
    // Before play the rest poses decide: "top" has 5 and lies above the others, which share 0 and
    // keep their order in the file.
    EXPECT_THAT(order(), ElementsAre(2, 0, 1));
    anim->play();
    step();
    // The key's order replaces that of the rest pose. Were they added, "top" would have 5 - 1 = 4
    // and still be drawn last.
    EXPECT_THAT(order(), ElementsAre(0, 1, 2));
    // A large order on the screen must leave the small steps between the bones exact.
    anim->setZOrder(1'000'000);
    EXPECT_THAT(order(), ElementsAre(0, 1, 2));
}

TEST_F(ArmatureTest, LiveArmaturesHaveZOrderRangesOfTheirOwn) {
    const auto baseOf = [](const CAnim* anim) { return anim->getArmature()->getDisplay()->getZOrder(); };
    ASSERT_EQ(baseOf(show(simpleFile("rig"))), 0) << "the first armature of the run";
    CAnim* second = show(simpleFile("rig"));
    // Each live armature holds a number, and its range starts at 50 times that number.
    EXPECT_EQ(baseOf(second), 50);
    EXPECT_THAT(m_log, HasSubstr("Armature internal zorder : 1.000000"));
    second->setZOrder(-1);
    // One step of screen order spans 1000 ranges of 50, and below zero the armature's own 50
    // counts downwards too: -(50000 + 50).
    EXPECT_EQ(baseOf(second), -50050);

    // Two armatures are live already, so this loop brings them to exactly 1000 and uses up the
    // numbers. The next one finds none free, logs it and shares base 0.
    for (int count = 2; count < 1000; ++count) m_screen->addAnim(CAnim::create("rig", "rig"));
    EXPECT_THAT(m_log, testing::Not(HasSubstr("ARMATURE_MAX_COUNT")));
    EXPECT_EQ(baseOf(show(simpleFile("rig"))), 0);
    EXPECT_THAT(m_log, HasSubstr("ARMATURE_MAX_COUNT(1000)"));

    // The search goes on from the last number taken, and starts again at 0 only from 1000 on.
    m_screen->removeAnim(second);
    // Number 1 is free again, yet the search carries on after 999 and takes 1000, hence 50000. The
    // following search starts over at 0 and finds 1.
    CAnim* beyond = show(simpleFile("rig"));
    EXPECT_EQ(baseOf(beyond), 50000);
    m_screen->removeAnim(beyond);
    EXPECT_EQ(baseOf(show(simpleFile("rig"))), 50);
}

TEST_F(ArmatureTest, ANestedArmatureFollowsItsBoneAndGoesWithIt) {
    // Named as an armature drawn frame by frame, which it no longer is once nested.
    const std::string innerName = "skill_90046_b3_normal";
    writeFiles(innerName, encodeKro(simpleFile(innerName)));
    // The inner file has to be registered before the outer one is shown, because the holder's
    // display gives only an armature name and no file.
    const auto registered = m_store.addArmatureFileInfo(innerName, innerName);
    kit::BoneData holder = bone("holder", "", {.y = 50});
    // Display 0 becomes the nested armature while display 1 stays a plain picture, so "plain"
    // hides the inner arm by switching to index 1.
    holder.displayDataList[0] = {kit::DisplayData::kArmature, innerName};
    kit::FrameData bowing = key({});
    // A movement named in a key is played by the nested armature.
    bowing.movement = "bow";
    CAnim* anim = show(armatureFile("outer", {holder},
                                    {{"nested", movement(9, {{"holder", keys({bowing})}})},
                                     {"plain", movement(9, {{"holder", keys({key({}, 1, 0, 1)})}})}}));
    kit::Armature* inner = anim->getArmature()->getBone("holder")->getChildArmature();
    const Sprite* arm = inner->getBone("arm")->getDisplay();

    // The second round shows that the inner movement starts afresh: two steps bring the arm to 20
    // again, at the holder's height of 50.
    for (int round = 0; round < 2; ++round) {
        anim->play("nested", CAnim::kOnce);
        step(2);
        EXPECT_EQ(inner->getAnimation().getMovementId(), "bow");
        EXPECT_TRUE(arm->isShown());
        EXPECT_THAT(arm->worldBox().center(), isAt(20, 50));
        anim->play("plain", CAnim::kOnce);
        step();
        EXPECT_FALSE(arm->isShown());
    }
    // Only the outer animation reports to the screen; the nested one plays "bow" in silence.
    EXPECT_THAT(m_screen->events, testing::Not(testing::Contains(HasSubstr("bow"))));
}

TEST_F(ArmatureTest, ContoursAndForeignPicturesLeaveWithTheirAnimation) {
    kit::ArmatureFile file = simpleFile("rig");
    // A display with a picture file of its own is drawn from another batch than the rest of the
    // animation.
    file.armatures[0].boneDatas[0].displayDataList[0].imageFile = "rig.png";
    file.textures.push_back({"a", 0, 0, 8, 8, {{{{0, 0}, {8, 0}, {0, 8}}}}});
    const CAnim* anim = show(file);
    const kavo::Node* foreignBatch = spriteOf(anim, "arm")->getParent();
    EXPECT_NE(foreignBatch, anim->getDisPlayBatchNode());
    EXPECT_EQ(m_screen->getChildren().size(), 3u);

    m_screen->removeAnim(anim);
    EXPECT_EQ(m_screen->getChildren().size(), 2u);
    // The foreign batch is one of the two children that stay, so it can still be read here, but it
    // must have given up the sprite.
    EXPECT_TRUE(foreignBatch->getChildren().empty());
}

TEST_F(ArmatureTest, AnAnimationMayBeRemovedOrReplayedInItsOwnCallback) {
    CAnim* leaving = show(simpleFile("leaving"));
    CAnim* staying = show(simpleFile("staying"));
    const WeakRef<CAnim> watch = leaving;
    const BatchNode* batch = leaving->getDisPlayBatchNode();
    // Both happen while the screen is still going through its update, so that loop has to survive
    // a removal and a replay.
    m_screen->onComplete = [&](CAnim* anim) { anim == staying ? anim->play("bow", 1) : m_screen->removeAnim(anim); };
    leaving->play();
    staying->play();
    // An unknown movement is ignored, and "wave" plays on undisturbed.
    staying->play("no such movement", CAnim::kLoop);
    step(4);
    EXPECT_FALSE(watch);
    EXPECT_TRUE(batch->getChildren().empty());
    // The three frames of "wave" end on frame 3 for both. The replay asked for in that callback
    // starts with the next update, on frame 4.
    EXPECT_THAT(m_screen->events,
                ElementsAre("1 start wave", "1 start wave", "3 complete wave", "3 complete wave", "4 start bow"));
}

TEST_F(ArmatureTest, EffectsLoadFromTheirFoldersHidden) {
    writeFiles("anims/glint", encodeKro(simpleFile("glint")));
    writeFiles("effects/fire/fire", encodeKro(simpleFile("fire_normal")));
    writeFiles("effects/jushi_eft/jushi_eft", encodeKro(simpleFile("jushi_eft_normal")));
    // create looks in anims and takes the name as it is, while read looks in effects/name/name for
    // an armature called name_normal. What read gives is drawn at order 2 and additively, except
    // for "jushi_eft", which blends normally.
    const std::tuple<Ref<CEffect>, int, BlendFunc> cases[] = {{CEffect::create("glint"), 0, kNormalBlend},
                                                              {CEffect::read("fire"), 2, kAdditiveBlend},
                                                              {CEffect::read("jushi_eft"), 2, kNormalBlend}};
    for (const auto& [effect, z, blend] : cases) {
        ASSERT_TRUE(effect->getArmature());
        effect->play();
        // Playing alone does not reveal an effect; the show methods do that.
        EXPECT_FALSE(effect->isVisible());
        EXPECT_EQ(effect->getZOrder(), z);
        EXPECT_EQ(effect->getDisPlayBatchNode()->getBlendFunc(), blend);
    }
    EXPECT_FALSE(CEffect::read(""));
}

// "effects/%s/%s.plist" must fit in 254 bytes: a name of 119 bytes does, one of 120 is refused.
TEST_F(ArmatureTest, AnEffectNameTooLongForItsPathsIsRefused) {
    // The fixed part of the path takes 15 bytes, so 119 gives 15 + 2 * 119 = 253 and 120 gives
    // 255. A refused effect still exists, only without an armature.
    for (const std::size_t length : {119u, 120u}) {
        const std::string name(length, 'n');
        writeFiles("effects/" + name + "/" + name, encodeKro(simpleFile(name + "_normal")));
        EXPECT_EQ(CEffect::read(name)->getArmature() != nullptr, length == 119) << length;
    }
    // Reaches the limit exactly: 6 for "anims/", 242 for the name and 6 for ".plist" make 254.
    writeFiles("anims/" + std::string(242, 'g'), encodeKro(simpleFile(std::string(242, 'g'))));
    EXPECT_TRUE(CEffect::create(std::string(242, 'g'))->getArmature());
    EXPECT_FALSE(CAnim::create(std::string(255, 'a'), "anims/glint")->getArmature());
}

TEST_F(ArmatureTest, AnEffectShownByNamePlaysThatMovementAndOtherwiseItsFirst) {
    writeFiles("anims/glint", encodeKro(simpleFile("glint")));
    const Ref<CEffect> effect = CEffect::create("glint");
    const auto playing = [&] { return effect->getArmature()->getAnimation().getMovementId(); };
    effect->showOnce("bow");
    EXPECT_TRUE(effect->isVisible());
    EXPECT_EQ(playing(), "bow");
    effect->showOnce();
    EXPECT_EQ(playing(), "wave");
    // Hidden again so that the check below proves that showLooping reveals the effect by itself.
    effect->setVisible(false);
    effect->showLooping("bow");
    EXPECT_TRUE(effect->isVisible());
    EXPECT_EQ(playing(), "bow");
}

TEST_F(ArmatureTest, NewAnimationsGoToTheLatestLiveScreen) {
    BatchNodeManager& batches = *BatchNodeManager::sharedBatchNodeManager();
    writeFiles("rig", encodeKro(simpleFile("rig")));
    const BatchNode* own = batches.getBatchNode("rig.png", "");

    Ref<ILayer> namesake = makeRef<ILayer>();
    // A second screen may use a name already taken. It becomes the current one, and the same
    // picture gets a new batch on it.
    EXPECT_TRUE(batches.initWithLayer(namesake.get(), "screen"));
    EXPECT_EQ(batches.getBatchNode("rig.png", "")->getParent(), namesake.get());
    const Ref<ILayer> overlay = makeRef<ILayer>();
    {
        // While the scope lasts the overlay is current; when it ends, the screen that was current
        // before returns.
        const BatchLayerScope scope;
        overlay->initAnimLayer("overlay");
        EXPECT_EQ(batches.getCurrentLayer(), overlay.get());
    }
    EXPECT_EQ(batches.getCurrentLayer(), namesake.get());

    namesake.reset();
    EXPECT_EQ(batches.getCurrentLayer(), m_screen.get()) << "an overlay does not inherit from a closed screen";
    // This screen is registered since the fixture was built, so nothing new is set up and its
    // first batch is still there.
    EXPECT_FALSE(batches.initWithLayer(m_screen.get(), "screen"));
    EXPECT_EQ(batches.getBatchNode("other.png", "rig.png"), own);
}

}  // namespace
}  // namespace kavo::test
