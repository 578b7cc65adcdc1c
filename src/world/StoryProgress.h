// How far the player's results reach into the story, as the world map, a chapter and a stage list each see it.
#pragma once

#include <cstdint>
#include <vector>

namespace kavo {

class CMyInfo;
class Gifts;
struct BonusDetail;
struct Mapdiaoluounit;

// The story map that the player plays next. After the last one it names a chapter that does not exist.
std::uint32_t currentStoryMap(const CMyInfo& player);

// The stage that follows in the chapter, or else the first of the next chapter; null after the last.
const Mapdiaoluounit* stageAfter(std::uint32_t mapId);

// The stage groups with an id below this one have been reached.
std::uint32_t reachedGroupBound(const CMyInfo& player);

// The stages of a group that can be played, in the order of the table.
std::vector<std::uint32_t> reachedStages(const CMyInfo& player, std::uint32_t groupId);

// The first unclaimed star gift of a chapter, and the star gift of the group that begins with that map; or null.
const BonusDetail* chapterStarGift(const Gifts& gifts, std::uint32_t chapter);
const BonusDetail* groupStarGift(const Gifts& gifts, std::uint32_t firstMapId);

}  // namespace kavo
