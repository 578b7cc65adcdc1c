/*
 * Works out, from the player's newest map and its stars, which story stage is open next and which
 * groups and star gifts that reaches. openedStage() holds the central rule, and
 * reachedGroupBound() and reachedStages() build on it; currentStoryMap() follows a similar one but
 * yields an id instead of a row.
 */
#include "world/StoryProgress.h"

#include "core/data/CMyInfo.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/MapTables.h"
#include "shop/BonusDetail.h"
#include "world/MapIdKind.h"

namespace kavo {
namespace {

// The gifts of the groups have the ids below this, those of the chapters the ids above it.
constexpr std::uint32_t kStarGiftDivide = 100;

std::uint32_t startOfNextChapter(std::uint32_t mapId) {
    return firstMapOfChapter(chapterOfStoryMap(mapId) + 1);
}

// The stage that the newest map has opened; null while that has no stars, and at the end of the story.
const Mapdiaoluounit* openedStage(const CMyInfo& player) {
    const std::uint32_t newest = player.newestMapId;
    if (newest == 0) return GetDituName(kFirstStoryMap);
    if (player.GetStarByMapid(newest) == 0 || newest == kLastStoryMap) return nullptr;
    // Adding one works only inside a chapter, so a chapter's last map leads to the first map of
    // the next.
    return GetDituName(GetMaxMapidByBigMap(newest) == newest ? startOfNextChapter(newest) : newest + 1);
}

}  // namespace

std::uint32_t currentStoryMap(const CMyInfo& player) {
    const std::uint32_t newest = player.newestMapId;
    const std::uint32_t current = player.GetStarByMapid(newest) > 0 ? newest + 1 : newest;
    return GetDituName(current) ? current : startOfNextChapter(newest);
}

const Mapdiaoluounit* stageAfter(std::uint32_t mapId) {
    const Mapdiaoluounit* next = GetFocusidbyDituid(mapId + 1);
    return next ? next : GetFocusidbyDituid(firstMapOfChapter(chapterOfStoryMap(mapId) + 1));
}

std::uint32_t reachedGroupBound(const CMyInfo& player) {
    const Mapdiaoluounit* playable = openedStage(player);
    if (!playable) playable = GetDituName(player.newestMapId);
    // The bound is exclusive: with a playable stage in group 7 it is 8, so that group 7 still
    // counts as reached.
    return playable ? playable->groupId + 1 : GetFocusidBymapid(startOfNextChapter(player.newestMapId));
}

std::vector<std::uint32_t> reachedStages(const CMyInfo& player, std::uint32_t groupId) {
    std::vector<std::uint32_t> stages;
    for (const Mapdiaoluounit& stage : g_vMapLoot) {
        if (stage.groupId == groupId && stage.mapId <= player.newestMapId) stages.push_back(stage.mapId);
    }
    // This stage lies past the newest map, so the loop above has not taken it already.
    const Mapdiaoluounit* opened = openedStage(player);
    if (opened && opened->groupId == groupId) stages.push_back(opened->mapId);
    return stages;
}

// The gift's last map decides its chapter. Claimed gifts are passed over, so claiming one brings
// up the next row that fits.
const BonusDetail* chapterStarGift(const Gifts& gifts, std::uint32_t chapter) {
    return findRow(gifts.of(GiftKind::Star), [chapter](const BonusDetail& gift) {
        return gift.id > kStarGiftDivide && chapterOfStoryMap(gift.lastMapId) == chapter && gift.claimed == 0;
    });
}

// Unlike the chapter's gift, this one is returned even when claimed, and the last fitting row
// wins.
const BonusDetail* groupStarGift(const Gifts& gifts, std::uint32_t firstMapId) {
    return findLastRow(gifts.of(GiftKind::Star), [firstMapId](const BonusDetail& gift) {
        return gift.id < kStarGiftDivide && gift.firstMapId == firstMapId;
    });
}

}  // namespace kavo
