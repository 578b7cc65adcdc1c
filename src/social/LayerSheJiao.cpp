/*
 * Runs the social hub: a list of entries, each opening its feature as a child on top of the hub.
 * Building the screen also marks the entries that have news and sets up the tutorial pointers. A
 * tap on a row comes back through the table selector, ends the pointers for the arena and mining,
 * and then opens the feature.
 */
#include "social/LayerSheJiao.h"

#include "core/data/CGameInfo.h"
#include "main/system/CLayerMail.h"
#include "shop/alchemy/CLayerLianjin.h"
#include "shop/spa/CSpaMgr.h"
#include "social/achievements/LayerAchievement.h"
#include "social/friends/LayerFriendList.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"
#include "ui/widgets/NewMarker.h"
#include "world/mining/CMiningMgr.h"

namespace kavo {
namespace {

constexpr Rect kLowestEntry{30, 135, 420, 100};
constexpr Rect kMiningEntry{30, 419, 426, 130};

// A step is declared with its area and text before the guide is moved on to it.
void pointAt(Rect entry, TUTORIAL_LEAD_ID guide, int step, std::string_view textKey) {
    guides().declare(guide, step, entry, {}, {}, getStringByName(textKey));
    guides().next(guide, step);
}

// The pointer marks a fixed area of the screen, not a row, so the offset has to bring the wanted
// row into the lowest place. A changed row height or order needs new offsets.
void scrollAndPoint(TableView& list, float offset, TUTORIAL_LEAD_ID guide, std::string_view textKey) {
    guides().finish(guide);
    list.setContentOffset({0, offset}, true);
    pointAt(kLowestEntry, guide, 2, textKey);
}

}  // namespace

bool LayerSheJiao::init() {
    buildScreen({.file = "shejiao/shejiao.xml", .animLayer = "LayerSheJiao", .menuZ = 4});
    menu()->setTouchPriority(Menu::kDefaultPriority - 1);
    setTextKey(this, kTitle, "qmv_dlg_titlename_5");
    rowsOf(widget<TableView>(this, kEntryList))->SetTableSelector([this](TableViewCell& cell) {
        tableCellTouched(cell.getIdx());
    });
    markNews();
    showGuideSteps();
    addTitleEffect(0);
    return true;
}

void LayerSheJiao::markNews() {
    const CTableViewDelegate* rows = rowsOf(widget<TableView>(this, kEntryList));
    // Pairs each row that can have news with its flag in the game data. A row that the list does
    // not have is skipped.
    for (const auto& [entry, hasNews] : {std::pair(kSpa, g_pGameInfo->spaMark), {kMining, g_pGameInfo->miningMark}}) {
        Node* row = rows->GetItem(entry);
        if (row && hasNews) pulse(*addSprite(row, "etc/map_new_2.png", {.at = {400, 60}}));
    }
}

// The arena and mining steps are set up on each opening. At most one of the other two guides
// scrolls the list, and the battle map goes first if both are running.
void LayerSheJiao::showGuideSteps() {
    pointAt(kLowestEntry, kGuideArena, -1, "MainToArena2");
    pointAt(kMiningEntry, kGuideMining, -1, "MainToMining1");

    TableView& list = *widget<TableView>(this, kEntryList);
    if (guides().isRunning(kGuideBattleMap)) {
        scrollAndPoint(list, -460, kGuideBattleMap, "lead_battlemap2");
    } else if (guides().isRunning(kGuideAlchemy)) {
        scrollAndPoint(list, -300, kGuideAlchemy, "lead_get_money2");
    }
}

void LayerSheJiao::tableCellTouched(unsigned entry) {
    playSound(sound::kConfirm);
    // A tap on any row ends both guides, even if it opens something else or nothing.
    guides().finish(kGuideArena);
    guides().finish(kGuideMining);
    switch (entry) {
        case kSpa: goSwimming(); break;
        case kFriends: GoFriendList(); break;
        case kMining: goMining(); break;
        case kAlchemy: goGetGold(); break;
        case kMail: addChild(CLayerMail::create(), 2); break;
        case kAchievements:
            addChild(LayerAchievement::create(), LayerAchievement::kZ, LayerAchievement::kScreenTag);
            break;
        default: break;
    }
}

void LayerSheJiao::goSwimming() {
    // The manager is handed the new screen as well, here and in `goMining`, whereas the other
    // features are just added.
    spa().setScreen(addChild(CLayerSpa::create()));
}

void LayerSheJiao::GoFriendList() {
    addChild(LayerFriendList::create(), 6);
}

void LayerSheJiao::goMining() {
    mine().setScreen(addChild(CLayerMining::create()));
}

void LayerSheJiao::goGetGold() {
    addChild(CLayerLianjin::create());
}

}  // namespace kavo
