/*
 * Shows the chapter nodes that the player has reached on a page and turns a touch into a chapter.
 * Nodes and their companions are looked up by tags computed from page and number, and missing ones
 * are skipped. build must run while the nodes still stand where the layout put them, because
 * hovering and picking place them relative to the positions it saves.
 */
#include "world/map/ChapterNodes.h"

#include <algorithm>

#include "core/data/CMyInfo.h"
#include "ui/layout/FindWidget.h"
#include "ui/widgets/NewMarker.h"
#include "world/MapIdKind.h"
#include "world/StoryProgress.h"
#include "world/map/MapGeography.h"
#include "world/map/NewestMark.h"

namespace kavo {
namespace {

// Both series add ten per page and one per number: node 3 of page 2 is 20123, and its companion is
// 20923.
enum Tag { kFirstNode = 20100, kFirstCompanion = 20900 };

constexpr int kNodesPerPage = 10;
constexpr int kHighestShownNode = 5;
constexpr int kFingerZ = 185;

}  // namespace

void ChapterNodes::build() {
    for (int index = 0; index < kMapPageCount * kNodesPerPage; ++index) {
        if (const Node* found = findWidget(m_map, kFirstNode + index)) m_places[found] = found->getPosition();
    }
}

Node* ChapterNodes::node(int page, int number) const {
    return findWidget(m_map, kFirstNode + page * kNodesPerPage + number);
}

Node* ChapterNodes::companion(int page, int number) const {
    return findWidget(m_map, kFirstCompanion + page * kNodesPerPage + number);
}

void ChapterNodes::hideAll() {
    // The finger is a sibling of the node, not a part of it, so hiding the node would leave it
    // behind.
    if (m_finger) m_finger->removeFromParent();
    for (int page = 0; page < kMapPageCount; ++page) {
        for (int number = 0; number < kNodesPerPage; ++number) {
            for (Node* part : {node(page, number), companion(page, number)}) {
                if (!part) continue;
                part->setVisible(false);
                unmarkAsNewest(*part);
            }
        }
    }
}

void ChapterNodes::initMapBtn(int page) {
    hideAll();
    const std::uint32_t currentMap = currentStoryMap(*g_pMyInfo);
    // The newest chapter as a node number of this page. Chapter 7 gives 2 on page 2, 7 on page 1,
    // where the loop stops at 5, and -2 on page 3, where nothing is shown.
    const int newest = static_cast<int>(chapterOfStoryMap(currentMap)) - chaptersBeforePage(page);
    for (int number = 0; number <= std::min(newest, kHighestShownNode); ++number) {
        for (Node* part : {node(page, number), companion(page, number)}) {
            if (part) part->setVisible(true);
        }
    }
    const bool onThisPage = pageOfChapter(chapterOfStoryMap(g_pMyInfo->newestMapId)) == page;
    if (onThisPage && newest <= kHighestShownNode) initBtnNew(page, newest, currentMap > kSecondStoryMap);
}

void ChapterNodes::initBtnNew(int page, int number, bool withFinger) {
    Node* newest = node(page, number);
    if (!newest) return;
    markAsNewest(*newest, 15);
    if (withFinger) m_finger = addFingerAbove(*newest, kFingerZ);
    if (Node* behind = companion(page, number)) pulse(*behind, kGentlePulse);
}

void ChapterNodes::hideFinger() {
    if (m_finger) m_finger->setVisible(false);
}

void ChapterNodes::CheckMapNodeHover(int page, Point point) {
    if (page != kFirstChapterPage) return;
    int number = 0;
    for (const Rect& area : nodeAreasOf(page)) {
        // The bool counts as 0 or 1, so a touched node sits one unit lower. Starting from the
        // saved place keeps repeated calls from adding up and lifts the nodes that the finger has
        // left.
        if (Node* found = node(page, ++number)) found->setPosition(m_places[found] - Point(0, area.contains(point)));
    }
}

std::optional<std::uint32_t> ChapterNodes::pick(int page, Point point) {
    int number = 0;
    for (const Rect& area : nodeAreasOf(page)) {
        // The number advances even for a node that is then skipped, which keeps it in step with
        // the areas. The third area of page 2 gives chapter 5 + 3 = 8.
        Node* found = node(page, ++number);
        if (!found || !found->isVisible() || !area.contains(point)) continue;
        found->setPosition(m_places[found]);
        return chaptersBeforePage(page) + number;
    }
    return std::nullopt;
}

}  // namespace kavo
