// The elite maps, of which every completed chapter of the story unlocks one.
#pragma once

#include <cstdint>
#include <vector>

namespace kavo {

class CMyInfo;

// The warrant screen was reached from the elite picker, which it and the battle then lead back to.
inline bool g_isEnterFromEliteChallenge = false;

struct EliteInfo {
    std::uint32_t mapId = 0;
    bool open = false;
};

std::uint32_t completedChapters(const CMyInfo& player);

// In the order of the combat-map table.
std::vector<EliteInfo> listElites(const CMyInfo& player);

}  // namespace kavo
