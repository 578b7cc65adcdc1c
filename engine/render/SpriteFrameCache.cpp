/*
 * Reads frame lists, ties their frames to one shared texture and hands them out by name. Each
 * stored frame holds a reference to its texture, which therefore counts as used until the frame is
 * removed.
 */
#include "render/SpriteFrameCache.h"

#include "base/Log.h"
#include "files/Assets.h"
#include "files/Files.h"
#include "files/XmlSize.h"
#include "render/TextureCache.h"
#include "render/formats/FrameList.h"

namespace kavo {

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view frameList, std::string_view picture) {
    // Some 170 times the elements of the sample's largest list (118), a couple of thousand frames, and 350 times
    // its size (3 kB).
    constexpr std::size_t kMaxElements = 20'000;
    constexpr std::size_t kMaxSize = 1 << 20;
    std::optional<std::vector<SpriteFrame>> frames;
    const bool found = !assets::requireIntact(frameList, [&](const std::string& path) {
                            const std::optional<std::string> xml = files::read(path, kMaxSize);
                            // The elements are counted before parsing, so an oversized list is
                            // never parsed; it ends up as corrupt, like one that cannot be read.
                            if (xml && xml::hasAtMostElements(*xml, kMaxElements)) frames = parseFrameList(*xml);
                            if (!frames) logLine("corrupt frame list \"", path, "\"");
                            return frames.has_value();
                        }).empty();
    // Asked for even when the list has failed, so that one call logs both problems.
    const Ref<Texture> texture = TextureCache::instance().addImage(picture);
    if (!found || !texture) return false;
    for (SpriteFrame& frame : *frames) {
        frame.texture = texture;
        // Only a new name is recorded: loading the same list twice adds nothing the second time.
        if (m_frames.try_emplace(frame.name, frame).second) m_addedNames.push_back(frame.name);
    }
    return true;
}

const SpriteFrame* SpriteFrameCache::spriteFrameByName(std::string_view name) const {
    const auto found = m_frames.find(name);
    // Adding other frames does not move a map's entries, so the pointer outlasts later loads.
    return found == m_frames.end() ? nullptr : &found->second;
}

void SpriteFrameCache::removeSpriteFrameByName(std::string_view name) {
    if (const auto found = m_frames.find(name); found != m_frames.end()) m_frames.erase(found);
}

void SpriteFrameCache::removeAllSpriteFrames() {
    m_frames.clear();
    m_addedNames.clear();
}

}  // namespace kavo
