// What a map id says about its battle. The kind follows from the id's range alone.
#pragma once

#include <cstdint>

namespace kavo {

enum class MapIdKind { None, WorldBoss, Story, Activity, Cooperation, Tower, Elite };

inline constexpr std::uint32_t kEveningBossMap = 7;
inline constexpr std::uint32_t kNoonBossMap = 8;
inline constexpr std::uint32_t kFirstStoryMap = 1001;
inline constexpr std::uint32_t kSecondStoryMap = 1002;
inline constexpr std::uint32_t kLastStoryMap = 13035;
// The maps of each kind begin one above its base.
inline constexpr std::uint32_t kActivityMapBase = 1'000'000;
inline constexpr std::uint32_t kCooperationMapBase = 8'000'000;
inline constexpr std::uint32_t kTowerMapBase = 9'000'000;
inline constexpr std::uint32_t kEliteMapBase = 10'001'000;

// An id that lies in no other range counts as a story map.
constexpr MapIdKind GetMapIdKind(std::uint32_t mapId) {
    constexpr std::uint32_t kTowerMapEnd = 10'000'000;
    if (mapId == 0) return MapIdKind::None;
    if (mapId == kEveningBossMap || mapId == kNoonBossMap) return MapIdKind::WorldBoss;
    if (mapId > kActivityMapBase && mapId < kCooperationMapBase) return MapIdKind::Activity;
    if (mapId > kCooperationMapBase && mapId < kTowerMapBase) return MapIdKind::Cooperation;
    if (mapId > kTowerMapBase && mapId < kTowerMapEnd) return MapIdKind::Tower;
    return mapId > kEliteMapBase ? MapIdKind::Elite : MapIdKind::Story;
}

constexpr std::uint32_t chapterOfStoryMap(std::uint32_t mapId) {
    return mapId / 1000;
}

constexpr std::uint32_t chapterOfEliteMap(std::uint32_t mapId) {
    return mapId % 100;
}

constexpr std::uint32_t firstMapOfChapter(std::uint32_t chapter) {
    return chapter * 1000 + 1;
}

// A stage group has an id, chapter x 100 + n, and a key in the form of a map id, chapter x 1000 + n.
constexpr std::uint32_t groupIdOfKey(std::uint32_t key) {
    return key / 1000 * 100 + key % 1000;
}

constexpr std::uint32_t groupKeyOfId(std::uint32_t id) {
    return id / 100 * 1000 + id % 100;
}

}  // namespace kavo
