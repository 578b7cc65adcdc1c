/*
 * Tests how armature files are read, refused, shared and unloaded. Most cases start from
 * soundFile, a small valid file, and change one thing in it, so that a failure points to that
 * change. The reader is tested on bare bytes, while the fixture's tests write files and go through
 * CAnim or the store to see what stays loaded.
 */
#include <filesystem>
#include <limits>

#include "armature/ArmatureFixture.h"
#include "armature/KroReader.h"
#include "render/SpriteFrameCache.h"

namespace kavo::test {
namespace {

using namespace std::string_literals;

kit::ArmatureFile soundFile(const std::string& name = "rig") {
    // Two bones, the hand hanging from the arm, one movement with two keys for the arm, and one
    // texture with a contour. The tests below reach into these by index and name, so changing the
    // order or the names breaks them.
    kit::ArmatureFile file = armatureFile(name, {bone("arm"), bone("hand", "arm")},
                                          {{"move", movement(4, {{"arm", keys({key({}, 3), key({.x = 9})})}})}});
    file.textures.push_back({"a", 4, 4, 8, 8, {{{{1, 2}}}}});
    return file;
}

using ArmatureFileTest = ArmatureFixture;

TEST(KroReader, ReadsLiteralBytes) {
    // Twelve zero bytes are a valid file with nothing in it, not an error.
    EXPECT_TRUE(kit::readKro(std::string(12, '\0')));

    // The s suffix keeps the length of the literal; without it the string would end at its first
    // zero byte.
    const std::string node =
        "\0\0\x80\x3f"
        "\0\0\0\x40"
        "\3\0\0\0"s +
        std::string(20, '\0') + "\x80\0\0\0"s + std::string(12, '\0');
    const std::string bytes =
        "\1\0\0\0"
        "\1\0\0\0a"
        "\1\0\0\0"
        "\1\0\0\0b"
        "\0\0\0\0"s +
        node + std::string(12, '\0');
    // There are 22 bytes before the node, 48 in it and 12 after it. A slip in the literals shows
    // up here instead of as a puzzling value below.
    ASSERT_EQ(bytes.size(), 82u);
    const kit::BoneData read = kit::readKro(bytes).value().armatures.at(0).boneDatas.at(0);
    EXPECT_EQ(std::tie(read.name, read.x, read.y, read.zOrder, read.alpha), std::tuple("b"s, 1.f, 2.f, 3, 128));
}

TEST(KroReader, RefusesEveryTruncation) {
    const std::string bytes = encodeKro(soundFile());
    // The whole file must be accepted first, or the loop would pass for the wrong reason.
    ASSERT_TRUE(kit::readKro(bytes));
    // Runs from the empty string up to one byte short of the end, and a failure prints the length.
    for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(kit::readKro(bytes.substr(0, size))) << size;
}

TEST_F(ArmatureFileTest, NoCorruptByteCrashesOrHangs) {
    const std::string sound = encodeKro(soundFile());
    for (std::size_t index = 0; index < sound.size(); ++index) {
        std::string bytes = sound;
        // One byte is spoiled in each round, with 0xff at even places and 0x7f at odd ones.
        // Whether such a file loads is left open; it just has to survive being played and removed.
        bytes[index] = index % 2 ? '\x7f' : '\xff';
        writeFiles("rig", bytes);
        CAnim* anim = m_screen->addAnim(CAnim::create("rig", "rig"));
        anim->playloop();
        step(5);
        anim->play();
        step(5);
        m_screen->removeAnim(anim);
    }
    // The rounds share one name, so a file left in the store would have been reused instead of the
    // bytes just written.
    EXPECT_FALSE(m_store.getArmatureFileInfo("rig"));
}

TEST_F(ArmatureFileTest, AFaultyFileBuildsNothingAndSaysWhy) {
    using File = kit::ArmatureFile;
    // Each case pairs a way to spoil the file with words that the log must contain. In the second,
    // arm hangs from hand and hand from arm, which closes a loop; in the third, two bones share
    // the name arm.
    const std::pair<void (*)(File&), const char*> cases[] = {
        {[](File& f) { f.armatures[0].boneDatas[1].parentName = "nobody"; }, "missing or form a loop"},
        {[](File& f) { f.armatures[0].boneDatas[0].parentName = "hand"; }, "missing or form a loop"},
        {[](File& f) { f.armatures[0].boneDatas[1].name = "arm"; }, "has no data"},
        {[](File& f) { f.armatures[0].boneDatas[0].x = std::numeric_limits<float>::quiet_NaN(); }, "out of range"},
        {[](File& f) { f.armatures[0].boneDatas[0].name.resize(256); }, "out of range"},
        {[](File& f) { f.animations[0].movementDataDic["move"].movBoneDataDic["arm"].frames[0].duration = -1; },
         "out of range"},
        {[](File& f) { f.animations.clear(); }, "has no data"},
        // Too many records to keep: empty displays and contours cost memory but no bytes to speak of.
        {[](File& f) { f.armatures[0].boneDatas[0].displayDataList.resize(50'000); }, "out of range"},
        {[](File& f) { f.textures[0].contourDatas.resize(50'000); }, "out of range"},
    };
    for (const auto& [spoil, reason] : cases) {
        File file = soundFile();
        spoil(file);
        // Cleared for each case, so that a reason logged by an earlier one cannot satisfy the
        // check.
        m_log.clear();
        CAnim* anim = show(file);
        // An object without an armature must put up with the usual calls. The position stays at
        // the origin, so setPosition has no effect on it.
        anim->playloop();
        anim->setPosition(5, 5);
        step();
        EXPECT_FALSE(anim->getArmature() || anim->isVisible()) << reason;
        EXPECT_EQ(anim->getPosition(), Point());
        EXPECT_THAT(m_log, testing::HasSubstr(reason));
    }
}

TEST_F(ArmatureFileTest, AMissingPictureLeavesTheObjectWithoutAnArmature) {
    writeFiles("anims/rig", encodeKro(soundFile()));
    // The data file stays, so the picture is the one thing missing.
    std::filesystem::remove(m_folder / "anims/rig.png");
    EXPECT_FALSE(CEffect::create("rig")->getArmature());
}

TEST_F(ArmatureFileTest, AnArmatureNestedInItselfShowsNothingThere) {
    kit::ArmatureFile file = soundFile();
    // The arm's first display now names the armature that contains it. Building must stop there
    // instead of recursing, which leaves the arm without a sprite.
    file.armatures[0].boneDatas[0].displayDataList[0] = {kit::DisplayData::kArmature, "rig"};
    EXPECT_EQ(spriteOf(show(file), "arm"), nullptr);
}

TEST_F(ArmatureFileTest, TheLastAnimationOfANameUnloadsItsFile) {
    const CAnim* first = show(soundFile());
    const CAnim* second = show(soundFile());
    // Both use the same file, but each has a batch node of its own.
    EXPECT_NE(first->getDisPlayBatchNode(), second->getDisPlayBatchNode());
    m_screen->removeAnim(first);
    // The second animation still needs the data and the sprite frame, so removing the first may
    // not drop them.
    EXPECT_TRUE(m_store.getArmatureData("rig") && SpriteFrameCache::instance().spriteFrameByName("a.png"));

    m_screen->removeAnim(second);
    EXPECT_FALSE(m_store.getArmatureData("rig") || m_store.getAnimationData("rig") || m_store.getTextureData("a"));
    EXPECT_FALSE(SpriteFrameCache::instance().spriteFrameByName("a.png"));
    // Shows that the unloading was complete enough for the same names to be loaded again.
    EXPECT_TRUE(show(soundFile())->getArmature());
}

TEST_F(ArmatureFileTest, AFileSharedByTwoNamesStaysUntilBothAreDone) {
    kit::ArmatureFile file = soundFile();
    file.armatures.push_back(soundFile("twin").armatures[0]);
    file.animations.push_back(soundFile("twin").animations[0]);
    const CAnim* first = show(file);
    // Never added to the screen, so this reference alone keeps the twin alive.
    Ref<CAnim> twin = CAnim::create("twin", "rig");
    m_screen->removeAnim(first);
    // The rig's own animation is gone, yet its file must still serve the twin. The object made
    // here dies at the end of the line and must not take the file with it.
    EXPECT_TRUE(CAnim::create("twin", "rig")->getArmature());

    // Drops the last user, and both the armature and the file's entry have to go.
    twin.reset();
    EXPECT_FALSE(m_store.getArmatureData("twin") || m_store.getArmatureFileInfo("rig"));
}

TEST_F(ArmatureFileTest, ATakenArmatureNameEndsTheRead) {
    // The screen keeps this animation, so the name rig is taken during the read below.
    show(soundFile());
    kit::ArmatureFile file = soundFile("other");
    file.armatures.push_back(soundFile().armatures[0]);
    writeFiles("other", encodeKro(file));
    const auto info = m_store.addArmatureFileInfo("other", "other");
    // The first armature is kept and the second, named rig, is refused. The read ends there,
    // before the file's animations and textures are registered.
    EXPECT_THAT(info->armatureNames, testing::ElementsAre("other"));
    EXPECT_TRUE(info->animationNames.empty() && info->textureNames.empty());
}

}  // namespace
}  // namespace kavo::test
