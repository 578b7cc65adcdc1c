// Armature files made to order in a temporary folder, and a screen to play them on.
#pragma once

#include <gmock/gmock.h>

#include "armature/ArmatureDataManager.h"
#include "armature/BatchNode.h"
#include "armature/CEffect.h"
#include "armature/skeleton/Armature.h"
#include "render/Sprite.h"
#include "support/TempFolder.h"
#include "ui/ILayer.h"

namespace kavo::test {

namespace kit = VORA::VOArmature;

inline constexpr float kFrame = 1.f / 30;

std::string encodeKro(const kit::ArmatureFile& file);

// A bone whose displays are the 8 x 8 frames "a" and "b".
kit::BoneData bone(std::string name, std::string parent = {}, kit::Node rest = {});
kit::FrameData key(kit::Node pose, int duration = 1, float easing = 0, int display = 0);
kit::MovementBoneData keys(std::initializer_list<kit::FrameData> frames);
// Leaves the easing to the key frames.
kit::MovementData movement(int frames, std::map<std::string, kit::MovementBoneData, std::less<>> bones,
                           int blendFrames = 0);
kit::ArmatureFile armatureFile(const std::string& name, std::vector<kit::BoneData> bones,
                               std::vector<std::pair<std::string, kit::MovementData>> movements);

class RecordingScreen : public ILayer {
public:
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;

    int frame = 0;
    // Each reads "frame type movement".
    std::vector<std::string> events;
    std::function<void(CAnim*)> onComplete;
};

class ArmatureFixture : public testing::Test {
protected:
    ArmatureFixture();
    ~ArmatureFixture() override;

    void writeFiles(const std::string& fileBase, std::string_view kro);
    // Shows the file's first armature on the screen.
    CAnim* show(const kit::ArmatureFile& file);
    void step(int frames = 1, float dt = kFrame);

    static Sprite* spriteOf(const CAnim* anim, std::string_view bone);
    // Where the bone's pivot lies on the screen.
    static Point placeOf(const CAnim* anim, std::string_view bone);
    // Steps and gives the bone's x after each frame.
    std::vector<float> xOverFrames(const CAnim* anim, std::string_view bone, int frames);

    TempFolder m_folder;
    Ref<RecordingScreen> m_screen = makeRef<RecordingScreen>();
    ArmatureDataManager& m_store = *ArmatureDataManager::sharedArmatureDataManager();
    std::string m_log;
};

}  // namespace kavo::test
