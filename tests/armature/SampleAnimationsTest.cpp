/*
 * Loads each .kro file under the pack's folder, checks that names are not shared between files,
 * and plays each movement once from start to completion on the fixture's screen.
 */
#include <filesystem>
#include <map>

#include "armature/ArmatureFixture.h"
#include "armature/KroReader.h"
#include "files/Assets.h"

namespace kavo::test {
namespace {

using SampleAnimationsTest = ArmatureFixture;

// Screens wait for "complete", so a movement that is skipped or never ends would stall the game.
TEST_F(SampleAnimationsTest, EveryMovementOfThePackStartsAndCompletes) {
    namespace fs = std::filesystem;
    // Replaces the temporary folder that the fixture's constructor has set.
    assets::setPackagedFolder(KAVO_PACK_ASSETS "/");
    int animations = 0;
    // One file's armature or texture of a name that another file took first would end that file's read.
    std::map<std::string, std::string> fileOfName;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(KAVO_PACK_ASSETS)) {
        if (entry.path().extension() != ".kro") continue;
        const std::string base = entry.path().lexically_relative(KAVO_PACK_ASSETS).replace_extension();
        const kit::ArmatureFile file = kit::readKro(assets::read(base + ".kro").value()).value();
        for (const auto& named : file.armatures) {
            // try_emplace keeps an existing entry, so the result is the first file that used the
            // name; a second file differs from it and fails.
            EXPECT_EQ(fileOfName.try_emplace(named.name, base).first->second, base) << named.name;
        }
        for (const auto& named : file.textures) {
            // The prefix keeps textures apart from armatures in the one map, where they may share
            // a name.
            EXPECT_EQ(fileOfName.try_emplace("texture " + named.name, base).first->second, base) << named.name;
        }
        const kit::AnimationData& data = file.animations.at(0);
        CAnim* anim = m_screen->addAnim(CAnim::create(data.name, base));
        ++animations;

        for (const auto& [name, movement] : data.movementDataDic) {
            m_screen->events.clear();
            anim->play(name, CAnim::kOnce);
            step();
            // The first step starts the movement; this single long one covers its whole length and
            // must still report completion.
            step(1, static_cast<float>(movement.durationTween) * kFrame);
            EXPECT_THAT(m_screen->events,
                        testing::ElementsAre(testing::EndsWith("start " + name), testing::EndsWith("complete " + name)))
                << base;
            // At its end, each bone that the movement moves must still show a picture.
            for (const auto& [bone, keys] : movement.movBoneDataDic) EXPECT_TRUE(spriteOf(anim, bone)) << base << bone;
        }
        m_screen->removeAnim(anim);
    }
    // Without this an empty folder would pass.
    EXPECT_GT(animations, 0);
    EXPECT_THAT(assets::missing(), testing::IsEmpty());
}

}  // namespace
}  // namespace kavo::test
