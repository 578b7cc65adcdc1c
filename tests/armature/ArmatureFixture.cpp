/*
 * Turns armature files built in memory into the .kro bytes that the reader loads, writes them to a
 * temporary folder beside a matching .plist and .png, and plays them on a screen that records its
 * callbacks. A test hands a file to show, advances time with step, then reads sprites, places,
 * events or the log. The data manager, texture cache and log sink outlive a single test, so the
 * fixture takes them over when built and the destructor empties or detaches them.
 */
#include "armature/ArmatureFixture.h"

#include <filesystem>

#include "base/Log.h"
#include "files/Assets.h"
#include "files/Files.h"
#include "render/Image.h"
#include "render/TextureCache.h"

namespace kavo::test {
namespace {

// The two frames are the left and right halves of the 16 x 8 picture that writeFiles saves, so a
// change of size has to be made in both places.
constexpr std::string_view kFrameList = R"(<plist><dict><key>frames</key><dict>
<key>a.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string><key>sourceSize</key><string>{8,8}</string></dict>
<key>b.png</key><dict><key>frame</key><string>{{8,0},{8,8}}</string><key>sourceSize</key><string>{8,8}</string></dict>
</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>)";

// Each overload writes its fields in the order the file format has them, so moving an argument
// changes the layout. Numbers keep the width of their own type and the host's byte order; strings
// and lists start with a 32-bit count, so "a" takes 4 + 1 bytes.
class Encoder {
public:
    // The comma fold runs from left to right, which makes the order of the arguments the order of
    // the bytes.
    template <class... Values>
    void operator()(const Values&... values) {
        (put(values), ...);
    }

    std::string bytes;

private:
    template <class T>
    requires std::is_arithmetic_v<T>
    void put(T value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }
    void putCount(std::size_t count) { put(static_cast<std::uint32_t>(count)); }
    void put(const std::string& text) {
        putCount(text.size());
        bytes += text;
    }
    template <class T>
    void put(const std::vector<T>& list) {
        putCount(list.size());
        for (const T& item : list) put(item);
    }
    void put(Point p) { (*this)(p.x, p.y); }
    void put(const kit::Node& n) {
        (*this)(n.x, n.y, n.zOrder, n.skewX, n.skewY, n.scaleX, n.scaleY, n.tweenRotate, n.alpha, n.red, n.green,
                n.blue);
    }
    void put(const kit::DisplayData& d) { (*this)(d.isArmature, d.displayName, d.imageFile); }
    // The cast picks out the pose part. Passing b itself would choose this same overload again and
    // recurse without end.
    void put(const kit::BoneData& b) { (*this)(b.name, b.parentName, kit::Node(b), b.displayDataList); }
    void put(const kit::ArmatureData& a) { (*this)(a.name, a.boneDatas); }
    void put(const kit::FrameData& f) {
        (*this)(f.movement, f.event, f.sound, f.soundEffect, kit::Node(f), f.duration, f.tweenEasing, f.displayIndex);
    }
    void put(const kit::MovementData& m) {
        (*this)(m.duration, m.durationTo, m.durationTween, m.loop, m.tweenEasing);
        putCount(m.movBoneDataDic.size());
        // The stored duration and length are wrong on purpose: the reader must not rely on them.
        for (const auto& [name, b] : m.movBoneDataDic) (*this)(name, b.delay, b.scale, 777, 777, b.frames);
    }
    void put(const kit::AnimationData& a) {
        put(a.name);
        putCount(a.movNames.size());
        // Names come from movNames rather than from the map, so the file keeps the order in which
        // the movements were added.
        for (const std::string& name : a.movNames) (*this)(name, *a.getMovment(name));
    }
    void put(const kit::ContourData& c) { put(c.vertexList); }
    void put(const kit::TextureData& t) { (*this)(t.name, t.pivotX, t.pivotY, t.width, t.height, t.contourDatas); }
};

}  // namespace

std::string encodeKro(const kit::ArmatureFile& file) {
    Encoder encode;
    // A list is written even when it is empty, as a count of 0, because the three lists follow
    // each other without any marker.
    encode(file.armatures, file.animations, file.textures);
    return encode.bytes;
}

kit::BoneData bone(std::string name, std::string parent, kit::Node rest) {
    // Display index 0 is "a" and index 1 is "b", which is what the display argument of key
    // selects.
    return {rest, std::move(name), std::move(parent), {{.displayName = "a"}, {.displayName = "b"}}};
}

kit::FrameData key(kit::Node pose, int duration, float easing, int display) {
    return {pose, duration, easing, display};
}

kit::MovementBoneData keys(std::initializer_list<kit::FrameData> frames) {
    kit::MovementBoneData data;
    for (const kit::FrameData& frame : frames) data.addFrame(frame);
    return data;
}

kit::MovementData movement(int frames, std::map<std::string, kit::MovementBoneData, std::less<>> bones,
                           int blendFrames) {
    // The frame count goes in twice so that one unit of key duration lasts one step of kFrame: a
    // key of duration 4 is passed after four steps.
    return {frames, blendFrames, frames, false, kit::kNoEasing, std::move(bones)};
}

kit::ArmatureFile armatureFile(const std::string& name, std::vector<kit::BoneData> bones,
                               std::vector<std::pair<std::string, kit::MovementData>> movements) {
    kit::AnimationData animation{name};
    for (auto& movement : movements) animation.addMovment(std::move(movement.first), std::move(movement.second));
    // The armature and its animation share one name, since a CAnim is created from a single name
    // for both.
    return {{{name, std::move(bones)}}, {std::move(animation)}, {}};
}

void RecordingScreen::callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) {
    // The hook may remove the animation, so anim must not be used after this call.
    if (onComplete && CAnim::isComplete(type)) onComplete(anim);
    events.push_back(std::to_string(frame) + ' ' + std::string(type) + ' ' + std::string(movementId));
}

ArmatureFixture::ArmatureFixture() {
    // The folder has to be set before anything is loaded, and the list of missing files would
    // otherwise still hold those of an earlier test.
    assets::setPackagedFolder(m_folder.path());
    assets::forgetMissing();
    setLogSink([this](std::string_view line) { (m_log += line) += '\n'; });
    m_screen->initAnimLayer("screen");
}

ArmatureFixture::~ArmatureFixture() {
    // The screen goes first, because its animations use the armature data and textures released
    // after it. The sink goes last but must go, as its lambda points to this fixture.
    m_screen.reset();
    ArmatureDataManager::releaseArmatureDataManager();
    TextureCache::instance().removeAllTextures();
    setLogSink({});
}

void ArmatureFixture::writeFiles(const std::string& fileBase, std::string_view kro) {
    const std::string base = m_folder / fileBase;
    // The file base may hold folders of its own: "effects/fire/fire" makes effects/fire, while
    // "rig" stays directly in the temporary folder.
    const std::string folder = base.substr(0, base.rfind('/'));
    files::makeFolders(folder);
    // Written under a short name and renamed, since a name near the file system's limit leaves no room for the
    // writer's temporary.
    const std::string written = folder + "/written";
    files::replace(written, kro);
    std::filesystem::rename(written, base + ".kro");
    files::replace(written, kFrameList);
    std::filesystem::rename(written, base + ".plist");
    Image(16, 8).savePng(written);
    std::filesystem::rename(written, base + ".png");
}

CAnim* ArmatureFixture::show(const kit::ArmatureFile& file) {
    // The first armature's name is also the file base, so showing a second file of that name
    // replaces the files on disk.
    const std::string& name = file.armatures.front().name;
    writeFiles(name, encodeKro(file));
    return m_screen->addAnim(CAnim::create(name, name));
}

void ArmatureFixture::step(int frames, float dt) {
    for (; frames > 0; --frames) {
        // Counted before the update, so callbacks of the first step are recorded as frame 1. The
        // count runs on over later calls.
        ++m_screen->frame;
        m_screen->update(dt);
    }
}

Sprite* ArmatureFixture::spriteOf(const CAnim* anim, std::string_view bone) {
    return anim->getArmature()->getBone(bone)->getDisplay();
}

Point ArmatureFixture::placeOf(const CAnim* anim, std::string_view bone) {
    // Needs a bone that shows something: a hidden bone has a null sprite, which spriteOf passes on
    // but this would dereference.
    const Sprite* sprite = spriteOf(anim, bone);
    return sprite->convertToWorldSpace(sprite->getAnchorInPoints());
}

std::vector<float> ArmatureFixture::xOverFrames(const CAnim* anim, std::string_view bone, int frames) {
    std::vector<float> xs;
    for (; frames > 0; --frames) {
        // Steps before it reads, so the first value is the pose after one frame and not the
        // starting pose.
        step();
        xs.push_back(placeOf(anim, bone).x);
    }
    return xs;
}

}  // namespace kavo::test
