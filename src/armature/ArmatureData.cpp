/*
 * Takes the difference of two poses, sums key durations as frames arrive, and looks up bones and
 * movements by name. The lookups give pointers into the containers, null for an unknown name, and
 * such a pointer lasts only while its container keeps the entry in place.
 */
#include "armature/ArmatureData.h"

#include <algorithm>
#include <numbers>

namespace kavo::VORA::VOArmature {
namespace {

// Compared against pi itself: the float nearest to pi lies above it, so a half turn either way becomes one forward.
float shorterTurn(float radians) {
    constexpr float kFullTurn = 2 * kPi;
    // Only one turn is taken off or added: 3.3 becomes about -2.98. Keep the order of the tests,
    // since a float half turn forward goes negative in the first and comes back in the second.
    if (radians > std::numbers::pi) radians -= kFullTurn;
    if (radians < -std::numbers::pi) radians += kFullTurn;
    return radians;
}

template <class Dictionary>
const typename Dictionary::mapped_type* entryOrNull(const Dictionary& dictionary, std::string_view name) {
    const auto found = dictionary.find(name);
    return found == dictionary.end() ? nullptr : &found->second;
}

}  // namespace

// Leaves zOrder and tweenRotate as they were.
void Node::subtract(const Node& from, const Node& to) {
    x = to.x - from.x;
    y = to.y - from.y;
    scaleX = to.scaleX - from.scaleX;
    scaleY = to.scaleY - from.scaleY;
    skewX = shorterTurn(to.skewX - from.skewX) + to.tweenRotate;
    skewY = shorterTurn(to.skewY - from.skewY) + to.tweenRotate;
    alpha = to.alpha - from.alpha;
    red = to.red - from.red;
    green = to.green - from.green;
    blue = to.blue - from.blue;
}

const BoneData* ArmatureData::getBoneData(std::string_view boneName) const {
    const auto found = std::ranges::find(boneDatas, boneName, &BoneData::name);
    return found == boneDatas.end() ? nullptr : &*found;
}

void MovementBoneData::addFrame(FrameData frame) {
    duration += frame.duration;
    frames.push_back(std::move(frame));
}

const MovementBoneData* MovementData::getMovementBoneData(std::string_view boneName) const {
    return entryOrNull(movBoneDataDic, boneName);
}

void AnimationData::addMovment(std::string movementName, MovementData movement) {
    // Copied here, because the next line moves the name away.
    movNames.push_back(movementName);
    movementDataDic.insert_or_assign(std::move(movementName), std::move(movement));
}

const MovementData* AnimationData::getMovment(std::string_view movementName) const {
    return entryOrNull(movementDataDic, movementName);
}

}  // namespace kavo::VORA::VOArmature
