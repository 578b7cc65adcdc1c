// One gift for each chapter of the story, for two stars a stage.
#include "core/data/tables/GameTables.h"
#include "server/Account.h"
#include "server/Context.h"
#include "server/gifts/GiftRules.h"
#include "world/MapIdKind.h"

namespace kavo::server {
namespace {

// The client takes lower ids for the gifts of single stage groups.
constexpr std::uint32_t kChapterGiftBase = 100;

std::vector<BonusDetail> starGifts(Context& context) {
    std::vector<BonusDetail> gifts;
    for (const Mapdiaoluounit& stage : context.tables.stages) {
        if (stage.mapId < kFirstStoryMap || stage.mapId > kLastStoryMap || stage.isBoss == 0) continue;
        const std::uint32_t chapter = chapterOfStoryMap(stage.mapId);
        const std::uint32_t first = firstMapOfChapter(chapter);
        gifts.push_back({.id = kChapterGiftBase + chapter,
                         .gold = 10000 * chapter,
                         .crystals = 50,
                         .firstMapId = first,
                         .lastMapId = stage.mapId,
                         .starsNeeded = 2 * (stage.mapId - first + 1)});
    }
    return gifts;
}

bool hasStars(Context& context, const BonusDetail& gift) {
    std::uint32_t total = 0;
    for (const auto& [mapId, stars] : context.account.mapStars) {
        if (mapId >= gift.firstMapId && mapId <= gift.lastMapId) total += stars;
    }
    return total >= gift.starsNeeded;
}

const GiftRules kStarGifts{GiftKind::Star, starGifts, hasStars};

}  // namespace
}  // namespace kavo::server
