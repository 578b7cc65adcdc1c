#include "render/SpriteFrameCache.h"

#include "base/Log.h"
#include "files/Assets.h"
#include "render/TextureCache.h"
#include "render/formats/FrameList.h"

namespace kavo {

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view frameList, std::string_view picture) {
    const std::optional<std::string> xml = assets::read(frameList);
    const Ref<Texture> texture = TextureCache::instance().addImage(picture);
    if (!xml || !texture) return false;

    std::optional<std::vector<SpriteFrame>> frames = parseFrameList(*xml);
    if (!frames) {
        logLine("corrupt frame list \"", frameList, "\"");
        return false;
    }
    for (SpriteFrame& frame : *frames) {
        frame.texture = texture;
        if (m_frames.try_emplace(frame.name, frame).second) m_addedNames.push_back(frame.name);
    }
    return true;
}

const SpriteFrame* SpriteFrameCache::spriteFrameByName(std::string_view name) const {
    const auto found = m_frames.find(name);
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
