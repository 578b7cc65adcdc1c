/*
 * Maps chapters to pages and back from one table of tap areas.
 */
#include "world/map/MapGeography.h"

#include "world/MapIdKind.h"

namespace kavo {
namespace {

constexpr Rect kFirstAreas[] = {
    {7, 444, 154, 129}, {210, 564, 241, 123}, {246, 360, 208, 153}, {14, 235, 223, 166}, {269, 186, 193, 113}};
constexpr Rect kSecondAreas[] = {{261, 154, 184, 104}, {19, 196, 223, 170}, {19, 451, 223, 170}, {272, 355, 183, 236}};
constexpr Rect kThirdAreas[] = {{40, 492, 204, 98}, {267, 360, 204, 98}, {20, 294, 204, 98}, {221, 152, 204, 98}};

struct Page {
    int chaptersBefore = 0;
    std::span<const Rect> areas;
};

// Each count is the sum of the areas on the pages before it: 5, then 5 + 4 = 9. Pages 1 to 3 thus
// hold chapters 1 to 5, 6 to 9 and 10 to 13, and a change to one list shifts the later counts.
constexpr Page kPages[kMapPageCount] = {{}, {0, kFirstAreas}, {5, kSecondAreas}, {9, kThirdAreas}, {}, {}};

}  // namespace

int pageOfChapter(std::uint32_t chapter) {
    // Searches downwards from the last page: chapter 7 is not above 9 but is above 5, so it lies
    // on page 2. Chapter 0 ends on page 1, and anything above 9 on page 3.
    int page = kLastChapterPage;
    while (page > kFirstChapterPage && chapter <= static_cast<std::uint32_t>(chaptersBeforePage(page))) --page;
    return page;
}

int chaptersBeforePage(int page) {
    // Unchecked index: the page must be from 0 to kMapPageCount - 1.
    return kPages[page].chaptersBefore;
}

std::span<const Rect> nodeAreasOf(int page) {
    return kPages[page].areas;
}

int pageAfterBattle(std::uint32_t mapId) {
    if (GetMapIdKind(mapId) == MapIdKind::Elite) return pageOfChapter(chapterOfEliteMap(mapId));
    return mapId > kActivityMapBase ? 0 : pageOfChapter(chapterOfStoryMap(mapId));
}

}  // namespace kavo
