/*
 * Serializes a rig into one binary string: first the bones with their displays, then the movements
 * with their keys, then the frames of the atlas. writeKro appends them in this order to a single
 * Bytes buffer, and the frames must come last because writing the bones is what adds the pictures
 * to the atlas. Bones and tracks have to agree on two things: the z order, which is a part's
 * position in the rig, and the display index, which is 1 for a fleeting part's picture and 0 for
 * another's.
 */
#include "packer/rigs/KroWriter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace kavo::packer {
namespace {

// A pass is stretched over the movement's frames, so keys can count in a finer unit of their own.
constexpr int kTicksPerPass = 960;
constexpr double kEasingOfEachKey = 10000;

class Bytes {
public:
    Bytes& byte(std::uint8_t value) {
        m_bytes += static_cast<char>(value);
        return *this;
    }
    // Lowest byte first; byte() keeps just the low eight bits of each shifted value. Negative
    // numbers go out in two's complement.
    Bytes& word(std::uint32_t value) { return byte(value).byte(value >> 8).byte(value >> 16).byte(value >> 24); }
    Bytes& real(double value) { return word(std::bit_cast<std::uint32_t>(static_cast<float>(value))); }
    // The length in bytes comes first and no terminator follows, so an empty text is four zero
    // bytes.
    Bytes& text(std::string_view value) {
        word(value.size());
        m_bytes += value;
        return *this;
    }
    std::string take() { return std::move(m_bytes); }

private:
    std::string m_bytes;
};

// Clamps before scaling to 0 to 255, so a pose may overshoot: the falling stars of sparkleRig ask
// for an alpha of up to 2.
int channel(double level) {
    return static_cast<int>(std::lround(std::clamp(level, 0.0, 1.0) * 255));
}

int tickOf(const Key& key) {
    return static_cast<int>(std::lround(key.t * kTicksPerPass));
}

// The angle goes out in radians, twice, with opposite signs. A flush of 1 lowers green and blue
// from 255 to 102.
void writePose(Bytes& out, const Key& key, int zOrder) {
    const double turn = key.angle * std::numbers::pi / 180;
    const int greenAndBlue = channel(1 - 0.6 * key.flush);
    out.real(key.x).real(key.y).word(zOrder).real(-turn).real(turn);
    out.real(key.scale * key.wide).real(key.scale * key.tall).real(0);
    out.word(channel(key.alpha)).word(channel(1)).word(greenAndBlue).word(greenAndBlue);
}

// A bone shows its first display until a movement plays, so a fleeting part has a blank one before its picture.
void writeBone(Bytes& out, const Part& part, int zOrder, Atlas& atlas) {
    const PartPicture blank{"blank", {1, 1}, [](int width, int height) { return Image(width, height); }};
    const auto writeDisplay = [&](const PartPicture& picture) { out.word(0).text(atlas.add(picture)).text(""); };

    out.text(part.name).text(part.parent);
    writePose(out, {.x = part.at.x, .y = part.at.y, .angle = part.angle}, zOrder);
    out.word(part.fleeting ? 2 : 1);
    if (part.fleeting) writeDisplay(blank);
    writeDisplay(part.picture);
}

void writeTrack(Bytes& out, const Part& part, int zOrder, Track track) {
    // A longer track that stops early holds its last pose to the end of the pass. A track of one
    // key stays as it is.
    if (track.size() > 1 && track.back().t < 1) track.emplace_back(Key(track.back())).t = 1;

    out.text(part.name).real(0).real(1).word(tickOf(track.back()) + 1).word(track.size()).word(track.size());
    for (auto key = track.begin(); key != track.end(); ++key) {
        out.text("").text("").text("").text("");
        writePose(out, *key, zOrder);
        // A key lasts until the next one, and the last lasts one tick: keys at 0, 0.5 and 1 give
        // 480, 480 and 1, which add up to the 961 written above. Subtracting rounded positions
        // keeps that sum exact, provided the first key is at 0.
        out.word(key + 1 == track.end() ? 1 : tickOf(key[1]) - tickOf(*key));
        // The number behind the Ease value ends up in the output, so reordering that enum changes
        // what is written.
        out.real(static_cast<int>(key->ease)).word(part.fleeting ? 1 : 0);
    }
}

// No movement blends in: at a steady frame rate, one played once would end with its blend.
void writeMovement(Bytes& out, const Rig& rig, const Motion& motion) {
    out.text(motion.name).word(motion.frames).word(0).word(motion.frames).byte(motion.loops).real(kEasingOfEachKey);
    out.word(motion.tracks.size());
    for (int zOrder = 0; const Part& part : rig.parts) {
        const auto track = motion.tracks.find(part.name);
        if (track != motion.tracks.end()) writeTrack(out, part, zOrder, track->second);
        // Counts parts without a track too, to match the numbering used for the bones.
        ++zOrder;
    }
}

}  // namespace

std::string writeKro(const std::string& armatureName, const Rig& rig, Atlas& atlas) {
    Bytes out;
    out.word(1).text(armatureName).word(rig.parts.size());
    for (int zOrder = 0; const Part& part : rig.parts) writeBone(out, part, zOrder++, atlas);

    out.word(1).text(armatureName).word(rig.motions.size());
    for (const Motion& motion : rig.motions) writeMovement(out, rig, motion);

    out.word(atlas.frames().size());
    for (const Atlas::Frame& frame : atlas.frames()) {
        const Vec pivot = frame.picture.pivot;
        // The pivot is a fraction of the picture: 0.5 in a frame 64 wide is written as 32.
        out.text(frame.name).real(pivot.x * frame.width).real(pivot.y * frame.height);
        out.real(frame.width).real(frame.height).word(0);
    }
    return out.take();
}

}  // namespace kavo::packer
