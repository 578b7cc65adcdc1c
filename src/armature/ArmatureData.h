// The content of an armature file: skeletons, their movements as key frames, and the pivots of their pictures.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"

namespace kavo::VORA::VOArmature {

// The easing of a key frame that holds its pose, and of a movement that leaves the easing to its key frames.
inline constexpr int kNoEasing = 10000;
inline constexpr int kNoDisplay = -1;

// The transform and colour of a bone at rest or at a key frame.
struct Node {
    float x = 0;
    float y = 0;
    int zOrder = 0;
    float skewX = 0;  // radians by which the y axis turns clockwise
    float skewY = 0;  // radians by which the x axis turns anticlockwise
    float scaleX = 1;
    float scaleY = 1;
    float tweenRotate = 0;  // extra rotation of a tween that ends here
    int alpha = 255;
    int red = 255;
    int green = 255;
    int blue = 255;

    // Makes this the change from one pose to the other, turning the shorter way.
    void subtract(const Node& from, const Node& to);
};

struct DisplayData {
    static constexpr int kSprite = 0;
    static constexpr int kArmature = 1;

    int isArmature = kSprite;
    std::string displayName;  // a texture, or the nested armature
    std::string imageFile;    // the picture of another batch node that draws the sprite; mostly empty
};

struct BoneData : Node {
    std::string name;
    std::string parentName;  // empty for a bone hung on the armature
    std::vector<DisplayData> displayDataList;
};

struct ArmatureData {
    std::string name;
    std::vector<BoneData> boneDatas;

    const BoneData* getBoneData(std::string_view boneName) const;
};

// Position and skews are offsets from the bone's rest pose; scales and colours are absolute.
struct FrameData : Node {
    int duration = 1;  // frames until the next key
    float tweenEasing = 0;
    int displayIndex = 0;
    std::string movement;  // for the bone's nested armature
    std::string event;
    std::string sound;
    std::string soundEffect;
};

struct MovementBoneData {
    float delay = 0;  // fraction of a pass by which a looping bone lags
    float scale = 1;  // stretches the pass for this bone
    int duration = 0;
    std::vector<FrameData> frames;

    void addFrame(FrameData frame);
    // Several keys that take no time between them cannot be walked.
    bool isPlayable() const { return frames.size() == 1 || duration > 0; }
};

struct MovementData {
    int duration = 0;
    int durationTo = 0;     // frames of blending from the pose in force to the first key
    int durationTween = 0;  // frames of one pass
    bool loop = false;
    float tweenEasing = 0;
    std::map<std::string, MovementBoneData, std::less<>> movBoneDataDic;

    const MovementBoneData* getMovementBoneData(std::string_view boneName) const;
};

// The movements of the armature of the same name.
struct AnimationData {
    std::string name;
    std::vector<std::string> movNames;  // in file order
    std::map<std::string, MovementData, std::less<>> movementDataDic;

    void addMovment(std::string movementName, MovementData movement);
    const MovementData* getMovment(std::string_view movementName) const;
};

struct ContourData {
    std::vector<Point> vertexList;
};

struct TextureData {
    std::string name;  // the sprite frame's name without ".png"
    float pivotX = 0;  // from the frame's top-left corner
    float pivotY = 0;
    float width = 0;
    float height = 0;
    std::vector<ContourData> contourDatas;
};

struct ArmatureFile {
    std::vector<ArmatureData> armatures;
    std::vector<AnimationData> animations;
    std::vector<TextureData> textures;
};

}  // namespace kavo::VORA::VOArmature
