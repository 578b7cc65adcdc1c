/*
 * Turns the bytes of an armature file into an ArmatureFile in one forward pass: armatures, then
 * animations, then textures, each list led by its count. Values are taken off the front of m_rest,
 * so the order of the calls is the file format. Two flags stop the pass: m_damaged makes the whole
 * result empty, while m_ended keeps what was read so far.
 */
#include "armature/KroReader.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace kavo::VORA::VOArmature {
namespace {

// Values are copied as they lie in the file, which needs a machine of the same byte order.
static_assert(std::endian::native == std::endian::little);

constexpr std::uint32_t kMaxNameLength = 255;
// Far beyond any real movement or colour, and low enough that sums and differences stay exact.
constexpr int kMaxFrames = 1 << 20;
constexpr int kMaxColor = 1 << 20;
constexpr float kMaxDelay = 100;
constexpr float kMaxTimeScale = 1000;
constexpr float kMaxEasing = 1e6f;
// Armatures, bones, displays, movements, frames, textures, contours and vertices together: seventy times the sample's
// largest file (687), and some ten megabytes once read.
constexpr std::uint32_t kMaxRecords = 50'000;

// After the first fault every read gives zero, so the counted loops end by themselves.
class KroReader {
public:
    // Holds a view only; the bytes must outlive the reader.
    explicit KroReader(std::string_view bytes) : m_rest(bytes) {}

    std::optional<ArmatureFile> read() {
        ArmatureFile file;
        repeat([&] { file.armatures.push_back(readArmature()); });
        repeat([&] { file.animations.push_back(readAnimation()); });
        repeat([&] { file.textures.push_back(readTexture()); });
        if (m_damaged) return std::nullopt;
        return file;
    }

private:
    template <class ReadOne>
    void repeat(ReadOne readOne) {
        // Once the pass has ended, not even the count is read.
        if (m_ended) return;
        for (auto count = value<std::uint32_t>(); count > 0 && !m_damaged && !m_ended; --count) {
            // The records of all lists share one counter, so a huge count cannot keep the loops
            // running beyond the limit.
            if (!expect(++m_records <= kMaxRecords)) return;
            readOne();
        }
    }

    bool expect(bool condition) {
        if (!condition) m_damaged = true;
        // False also for a condition that holds, if there was a fault before.
        return !m_damaged;
    }

    template <class T>
    T value() {
        T result{};
        if (!expect(m_rest.size() >= sizeof result)) return result;
        // Copied bytewise, because the value may lie unaligned.
        std::memcpy(&result, m_rest.data(), sizeof result);
        m_rest.remove_prefix(sizeof result);
        return result;
    }

    template <class T>
    T within(T low, T high) {
        const T result = value<T>();
        // A NaN fails both comparisons and so counts as a fault.
        return expect(result >= low && result <= high) ? result : T{};
    }

    int integer() { return value<std::int32_t>(); }
    int frameCount() { return within<std::int32_t>(-kMaxFrames, kMaxFrames); }
    int color() { return within<std::int32_t>(-kMaxColor, kMaxColor); }
    float easing() { return within(-kMaxEasing, kMaxEasing); }

    float real() {
        const float result = value<float>();
        return expect(std::isfinite(result)) ? result : 0;
    }

    std::string name() {
        const auto length = within<std::uint32_t>(0, kMaxNameLength);
        if (!expect(length <= m_rest.size())) return {};
        std::string text(m_rest.substr(0, length));
        m_rest.remove_prefix(length);
        return text;
    }

    void readNode(Node& node) {
        // Braces evaluate their values from left to right, so the fields of Node must stand in
        // file order. For a bone or a frame only the Node part is assigned.
        node = {.x = real(),
                .y = real(),
                .zOrder = integer(),
                .skewX = real(),
                .skewY = real(),
                .scaleX = real(),
                .scaleY = real(),
                .tweenRotate = real(),
                .alpha = color(),
                .red = color(),
                .green = color(),
                .blue = color()};
    }

    ArmatureData readArmature() {
        ArmatureData armature{.name = name()};
        repeat([&] {
            BoneData bone;
            bone.name = name();
            // A repeated bone name ends the pass without a fault: the armature keeps the bones
            // before it, and no later armature, animation or texture is read.
            m_ended = armature.getBoneData(bone.name) != nullptr;
            if (m_ended) return;
            bone.parentName = name();
            readNode(bone);
            repeat([&] { bone.displayDataList.push_back({integer(), name(), name()}); });
            armature.boneDatas.push_back(std::move(bone));
        });
        return armature;
    }

    AnimationData readAnimation() {
        AnimationData animation{.name = name()};
        repeat([&] {
            // Read in a statement of its own, because the order in which function arguments are
            // evaluated is not fixed and the name must come off first.
            std::string movementName = name();
            animation.addMovment(std::move(movementName), readMovement());
        });
        return animation;
    }

    MovementData readMovement() {
        MovementData movement{.duration = frameCount(),
                              .durationTo = frameCount(),
                              .durationTween = frameCount(),
                              .loop = value<std::uint8_t>() != 0,
                              .tweenEasing = easing()};
        repeat([&] {
            std::string boneName = name();
            movement.movBoneDataDic.insert_or_assign(std::move(boneName), readMovementBone());
        });
        return movement;
    }

    MovementBoneData readMovementBone() {
        MovementBoneData bone{.delay = within(-kMaxDelay, kMaxDelay), .scale = within(-kMaxTimeScale, kMaxTimeScale)};
        // The stored duration and length only repeat what the frames say.
        integer();
        integer();
        repeat([&] {
            bone.addFrame(readFrame());
            // Tested after each frame: neither the sum so far nor the next duration exceeds 2^20,
            // so the sum stays within 2^21 and cannot overflow an int.
            expect(bone.duration <= kMaxFrames);
        });
        return bone;
    }

    FrameData readFrame() {
        FrameData frame;
        frame.movement = name();
        frame.event = name();
        frame.sound = name();
        frame.soundEffect = name();
        readNode(frame);
        frame.duration = within<std::int32_t>(0, kMaxFrames);
        frame.tweenEasing = easing();
        frame.displayIndex = integer();
        return frame;
    }

    TextureData readTexture() {
        TextureData texture{.name = name(), .pivotX = real(), .pivotY = real(), .width = real(), .height = real()};
        repeat([&] {
            // The reference stays good, since the inner loop adds to this contour alone.
            ContourData& contour = texture.contourDatas.emplace_back();
            repeat([&] { contour.vertexList.push_back({real(), real()}); });
        });
        return texture;
    }

    std::string_view m_rest;
    bool m_damaged = false;
    bool m_ended = false;
    std::uint32_t m_records = 0;
};

}  // namespace

std::optional<ArmatureFile> readKro(std::string_view bytes) {
    return KroReader(bytes).read();
}

}  // namespace kavo::VORA::VOArmature
