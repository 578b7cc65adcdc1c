// The sprite frames of every frame list (".plist") loaded, by name.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "render/SpriteFrame.h"

namespace kavo {

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // A name that is taken keeps its frame. False, with a log line, when either file is missing or corrupt.
    bool addSpriteFramesWithFile(std::string_view frameList, std::string_view picture);

    // Null when there is none; valid until the frame is removed.
    const SpriteFrame* spriteFrameByName(std::string_view name) const;
    void removeSpriteFrameByName(std::string_view name);
    void removeAllSpriteFrames();

    // The names of the frames added since the record was last cleared.
    const std::vector<std::string>& addedNames() const { return m_addedNames; }
    void clearAddedNames() { m_addedNames.clear(); }

private:
    std::map<std::string, SpriteFrame, std::less<>> m_frames;
    std::vector<std::string> m_addedNames;
};

}  // namespace kavo
