/*
 * Runs the world map: its chapter pages, the mode screens above them and the return from a battle.
 * init requests the map results, and onMapResults schedules RefreshMap, which picks the page,
 * redraws it and reopens the screen that belongs to the last battle. g_nCombatMapID brings that
 * battle's map in and, through StartCombat, takes the next one out. Touches count only after
 * results have arrived, while the map is visible and no chapter is open. Cooperation has a path of
 * its own, from requestDispatchState to StartDispatch.
 */
#include "world/map/CLayerMap.h"

#include <algorithm>
#include <cmath>

#include "actions/Actions.h"
#include "battle/BattleStart.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/MapTables.h"
#include "core/net/Requests.h"
#include "main/CStateMain.h"
#include "shop/timed/CLayerWarrent.h"
#include "ui/circlescene.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "world/BattleEntry.h"
#include "world/MapGuides.h"
#include "world/MapIdKind.h"
#include "world/StoryProgress.h"
#include "world/activity/CLayerActivity.h"
#include "world/activity/OpenActivities.h"
#include "world/dispatch/CLayerContinue.h"
#include "world/dispatch/CLayerDispatch.h"
#include "world/dispatch/DispatchState.h"
#include "world/elite/LayerEliteChallenge.h"
#include "world/map/CMapDetail.h"
#include "world/map/MapGeography.h"
#include "world/tower/LayerTower.h"
#include "world/worldboss/CLayerBoss.h"

namespace kavo {
namespace {

enum Look { kTagBase = 20000, kFirstSidePicture = 22000, kLastSidePicture = 22014 };

constexpr int kMenuZ = 120;
constexpr int kModeScreenZ = 300;
constexpr int kMenuPriority = 1;
constexpr int kTouchPriority = -129;

constexpr std::string_view kPollTimer = "pollMapResults";
constexpr std::string_view kRefreshTimer = "refreshMap";
constexpr float kPollSeconds = 3;
constexpr float kDragDistance = 5;
constexpr float kSwipeDistance = 50;

std::uint32_t lastBattleMap() {
    return static_cast<std::uint32_t>(g_nCombatMapID);
}

// The reply leads to `StartDispatch`.
void requestDispatchState() {
    // Figures of an earlier visit must not show while the reply is awaited. This also drops the
    // player's chosen line and money option.
    g_buffvalue = {};
    g_dispatchInfo = {};
    sendRequests({msg::DispatchState, msg::DispatchNotes});
}

}  // namespace

bool CLayerMap::init() {
    buildScreen({.file = "map/layer_map.xml",
                 .animLayer = "LayerMap",
                 .tagBase = kTagBase,
                 .menuZ = kMenuZ,
                 .background = {0, 0, 0, 255}});
    menu()->setTouchPriority(kMenuPriority);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    // After a cooperation battle the map stays hidden until StartDispatch shows it again.
    setVisible(GetMapIdKind(lastBattleMap()) != MapIdKind::Cooperation);

    m_pages.build(pageAfterBattle(lastBattleMap()));
    m_nodes.build();
    m_effects.build(*this);
    bindActivityButtons();
    HideMapButtom();

    sendRequests({msg::MapResults, msg::OpenActivities});
    // Asks again every 3 seconds until RefreshMap stops the timer, so the map does not hang on a
    // single reply.
    schedule(kPollTimer, kPollSeconds, [](float) { sendRequest(msg::MapResults); });
    return true;
}

void CLayerMap::bindActivityButtons() {
    // Relies on consecutive tags from the tower button to the evening boss button. A tag in
    // between without a case in onActivityClicked does nothing.
    for (int tag = kTowerButton; tag <= kEveningBossButton; ++tag) {
        bindButton(this, tag, [this, tag] { onActivityClicked(tag); });
    }

    const WorldBossState& boss = g_pMyInfo->worldBoss;
    // Without a world boss map, both boss buttons stay as the layout has them. Otherwise exactly
    // one is shown, and it gets the turning light only while the boss is open.
    if (GetMapIdKind(boss.mapId) != MapIdKind::WorldBoss) return;
    const bool evening = boss.mapId == kEveningBossMap;
    showWidget(this, kEveningBossButton, evening);
    showWidget(this, kNoonBossButton, !evening);
    if (!boss.open) return;
    constexpr int kBehindImage = -2;
    addSprite(widget(this, evening ? kEveningBossButton : kNoonBossButton), "map/activity_buttonlight.png",
              {.at = {48, 48}, .z = kBehindImage})
        ->runAction(act::repeatForever(act::rotateBy(8, 360)));
}

void CLayerMap::onActivityClicked(int tag) {
    switch (tag) {
        case kTowerButton: EnterTower(); break;
        case kCooperationButton: openCooperation(); break;
        case kNoonBossButton:
        case kEveningBossButton: EnterWorldBoss(); break;
        case kEliteButton: showEliteChallengeView(); break;
        case kActivityButton: EnterActivityByType(m_todaysActivity); break;
        default: break;
    }
}

CLayerActivity* CLayerMap::EnterActivityByType(int type) {
    CLayerActivity* screen = addChild(CLayerActivity::create(), kModeScreenZ);
    screen->SetActivityDetail(type);
    return screen;
}

LayerTower* CLayerMap::EnterTower() {
    return addChild(LayerTower::create(), kModeScreenZ);
}

void CLayerMap::EnterHezuo() {
    openCooperation();
    circlescene::showcircle();
}

void CLayerMap::openCooperation() {
    requestDispatchState();
    // The entry screen is added before the reply, and StartDispatch has it show its figures later.
    // While it exists, a further call only repeats the request.
    if (!m_cooperationEntry) m_cooperationEntry = addChild(CLayerDispatch::create(), kModeScreenZ);
}

void CLayerMap::EnterWorldBoss() {
    addChild(CLayerBoss::create(), kModeScreenZ);
}

void CLayerMap::showEliteChallengeView() {
    addChild(LayerEliteChallenge::create(), kModeScreenZ);
}

bool CLayerMap::showCLayerWarrentView(std::uint32_t index) {
    constexpr int kWarrantZ = 500;
    CLayerWarrent* warrant = addChild(CLayerWarrent::create(), kWarrantZ);
    if (warrant) warrant->RefreshWarrentList(index);
    return warrant != nullptr;
}

void CLayerMap::update(float dt) {
    ILayer::update(dt);
    if (guides().isRunning()) m_nodes.hideFinger();
    // A chapter hides the whole map, but shields only its middle.
    menu()->setEnabled(!chapterDetail());
}

void CLayerMap::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    if (MessageId{main, sub} != msg::OpenActivities) return;
    // A packet that yields no activity leaves the earlier type in place.
    m_todaysActivity = readTodaysActivity(packet).value_or(m_todaysActivity);
}

void CLayerMap::onMapResults() {
    // A frame may bring many results: the map is redrawn once, after them.
    scheduleOnce(kRefreshTimer, 0, [this] { RefreshMap(); });
    // Opens the map to touches and to resumeGuide, which must not act before the player's results
    // are known.
    m_resultsAccepted = true;
}

void CLayerMap::resumeGuide() {
    if (m_resultsAccepted) startLead();
}

void CLayerMap::RefreshMap() {
    unschedule(kPollTimer);
    // The map id is then that of the coming battle, which still needs it.
    if (m_leavingForBattle) return;

    const std::uint32_t battleMap = lastBattleMap();
    RefreshMapByBattleid(battleMap);
    m_nodes.initMapBtn(page());
    initDetail(battleMap);
    m_effects.refreshMapEft(page());
    m_pages.RefreshPageChange();
    // RefreshMap also runs after page slides and short drags. An id left here would reopen the
    // last battle's screen each time.
    g_nCombatMapID = 0;
    startLead();
}

void CLayerMap::RefreshMapByBattleid(std::uint32_t battleMap) {
    // The exchange lets progress choose the page once. Later refreshes keep the page that the
    // player has turned to.
    if (!std::exchange(m_pageFromProgress, false)) return;
    // An elite battle leads to its own chapter, anything else to the chapter of the current story
    // map.
    const bool elite = GetMapIdKind(battleMap) == MapIdKind::Elite;
    m_pages.jumpTo(
        pageOfChapter(elite ? chapterOfEliteMap(battleMap) : chapterOfStoryMap(currentStoryMap(*g_pMyInfo))));
}

void CLayerMap::initDetail(std::uint32_t battleMap) {
    switch (GetMapIdKind(battleMap)) {
        case MapIdKind::WorldBoss: EnterWorldBoss(); break;
        case MapIdKind::Story: returnToStory(battleMap); break;
        case MapIdKind::Activity: {
            const int type = activityTypeOfMap(battleMap);
            EnterActivityByType(type)->EnterRefreshActivity(type, battleMap);
            break;
        }
        // No screen is opened yet: whether the run or the entry screen is due depends on the
        // reply, which StartDispatch handles.
        case MapIdKind::Cooperation: requestDispatchState(); break;
        case MapIdKind::Tower: EnterTower()->setBattleRes(battleMap, g_pMyInfo->GetActivityStarbyId(battleMap)); break;
        case MapIdKind::Elite:
            // A warrant reached from the picker leads back to the picker. Otherwise the battle's
            // chapter opens, unless one is open already.
            if (g_isEnterFromEliteChallenge) {
                showEliteChallengeView();
            } else if (!chapterDetail()) {
                openChapter(chapterOfEliteMap(battleMap), true);
            }
            break;
        default: break;
    }
}

void CLayerMap::returnToStory(std::uint32_t battleMap) {
    const Mapdiaoluounit* stage = GetDituName(battleMap);
    if (!stage || GetIsGuandiByMapid(battleMap) || chapterDetail()) return;
    // True only when the battle was on the map that GetMaxMapidbyMapid gives for it and that map
    // is also the player's newest. The chapter then opens animated and without a stage list; after
    // other story battles the list of the stage's group is opened again.
    const bool groupJustEnded = GetMaxMapidbyMapid(battleMap) == battleMap && battleMap == g_pMyInfo->newestMapId;
    CMapDetail* detail = openChapter(chapterOfStoryMap(battleMap), groupJustEnded);
    if (!groupJustEnded) detail->openStageList(stage->groupId);
}

void CLayerMap::startLead() {
    const Rect firstNode = GetNodeRect(m_nodes.node(page(), 1));
    // The steps go by stars, not by having been shown, so each refresh points at the node again
    // until the map has a star.
    if (g_pMyInfo->GetStarByMapid(kFirstStoryMap) == 0) {
        pointGuideAt(kGuideFirstMap, -5, firstNode, "map_leader_1");
    } else if (guides().isLeadHasDone(kGuideHeroLevelUp) && g_pMyInfo->GetStarByMapid(kSecondStoryMap) == 0) {
        // Only the step on the main bar: a later refresh must not end the step that is showing by then.
        guides().finish(kGuideSecondMap, -5);
        pointGuideAt(kGuideSecondMap, -4, firstNode, "map2_leader_-1");
    }
}

CMapDetail* CLayerMap::chapterDetail() const {
    return getChildByTag<CMapDetail>(kChapterDetail);
}

CMapDetail* CLayerMap::openChapter(std::uint32_t chapter, bool animate) {
    // The tag is what chapterDetail looks for. Through it, an open chapter blocks the map's
    // touches and disables its menu.
    CMapDetail* detail = addChild(CMapDetail::create(), CMapDetail::kZOrder, kChapterDetail);
    detail->SetMapCode(chapter, animate);
    return detail;
}

void CLayerMap::StartCombat(std::uint32_t mapId) {
    g_nCombatMapID = static_cast<int>(mapId);
    m_leavingForBattle = true;
    if (CStateMain* state = mainState()) state->MainEnterGame();
}

void CLayerMap::CombatFaild(std::uint8_t code) {
    if (CMapDetail* detail = chapterDetail()) {
        detail->OnEnterFailed(code);
    } else {
        explainBattleRefusal(code);
    }
}

void CLayerMap::StartDispatch() {
    DispatchInfo& info = g_dispatchInfo;
    // A line out of range, such as 3, is read as 0, so that it can index stageReached.
    const std::uint32_t line = info.runningLine < kDispatchLines ? info.runningLine : 0;
    if (m_cooperationEntry) m_cooperationEntry->showFigures();
    if (info.stageReached[line] != 0) {
        info.chosenLine = line;
        info.moneyOption = false;
        // A run screen that is still there is replaced, so that two never lie on top of each
        // other.
        if (m_cooperationRun) m_cooperationRun->removeFromParent();
        m_cooperationRun = addChild(CLayerContinue::create(), kModeScreenZ);
    } else if (!m_cooperationEntry) {
        m_cooperationEntry = addChild(CLayerDispatch::create(), kModeScreenZ);
    }
    // Ends the hiding that init began after a cooperation battle.
    setVisible(true);
}

void CLayerMap::RefreshStarBtn() {
    if (CMapDetail* detail = chapterDetail()) detail->closeStarGiftDialog();
}

bool CLayerMap::takesTouches() const {
    return m_resultsAccepted && isVisible() && !chapterDetail();
}

void CLayerMap::ccTouchesBegan(TouchSet touches) {
    // Comes before the checks, so that a refused touch leaves no gesture and its moves and end are
    // ignored.
    m_gesture.reset();
    if (!takesTouches()) return;
    const Touch& touch = touches.front();
    ILayer::ccTouchBegan(touch);
    // While a guide limits the touch area, a touch outside it begins no gesture and so can neither
    // drag nor click.
    if (!guides().isLeadTouchInRect(touch.location)) return;
    m_gesture = Gesture{.startX = touch.location.x, .lastX = touch.location.x};
    m_nodes.CheckMapNodeHover(page(), touch.location);
}

void CLayerMap::ccTouchesMoved(TouchSet touches) {
    // Pages cannot be dragged until the player's newest map is past the first story map. Taps are
    // not held back by this.
    if (m_gesture && takesTouches() && g_pMyInfo->newestMapId > kFirstStoryMap)
        drag(*m_gesture, touches.front().location);
}

void CLayerMap::drag(Gesture& gesture, Point point) {
    const float distance = point.x - gesture.startX;
    // There is no page before the first or after the last, so such a move shifts nothing and
    // leaves the gesture as it was.
    if ((page() == kFirstChapterPage && distance > 0) || (page() == kLastChapterPage && distance < 0)) return;

    // Stays set once the finger has been 5 away from its start; smaller movements still count as a
    // tap.
    gesture.dragging |= std::abs(distance) >= kDragDistance;
    if (gesture.dragging) {
        m_pages.updateMapRotation(point.x - gesture.lastX);
        HideMapButtom();
        // The direction follows the finger while swipePending stays set. After 60 to the left and
        // back to 30 the direction is 0, so the end of the touch slides to the same page and
        // refreshes it.
        gesture.direction = (distance <= -kSwipeDistance) - (distance >= kSwipeDistance);
        gesture.swipePending |= gesture.direction != 0;
    }
    m_nodes.CheckMapNodeHover(page(), point);
    gesture.lastX = point.x;
}

void CLayerMap::ccTouchesEnded(TouchSet touches) {
    const std::optional<Gesture> gesture = std::exchange(m_gesture, std::nullopt);
    const Point point = touches.front().location;
    if (!gesture || !takesTouches()) return;
    // A chapter node goes before the arrows and a pending swipe.
    if (guides().isLeadTouchInRect(point) && CheckMapNodeSelected(point)) return;

    // arrowAt gives 0 away from the arrows and otherwise the step to add to the page. Arrows do
    // nothing while a guide is running.
    if (const int arrow = m_pages.arrowAt(point); arrow != 0 && !guides().isRunning()) {
        playSound(sound::kConfirm);
        HideMapButtom();
        changeMap(page() + arrow);
    } else if (gesture->swipePending) {
        changeMap(page() + gesture->direction);
    } else {
        m_pages.slideTo(page());
        // A drag that stayed below 50 has already hidden the nodes and effects, so they must be
        // drawn again. A plain tap has hidden nothing.
        if (gesture->dragging) RefreshMap();
    }
}

bool CLayerMap::CheckMapNodeSelected(Point point) {
    const std::optional<std::uint32_t> chapter = m_nodes.pick(page(), point);
    if (!chapter) return false;
    finishMapGuideSteps();
    playSound(sound::kConfirm);
    openChapter(*chapter, true);
    return true;
}

void CLayerMap::changeMap(int page) {
    // A step past either end is clamped and slides to the same page. The refresh waits for the
    // slide, and brings back what HideMapButtom hid.
    m_pages.slideTo(std::clamp(page, 0, kLastChapterPage), [this] { RefreshMap(); });
}

void CLayerMap::HideMapButtom() {
    m_nodes.hideAll();
    m_effects.hide();
    for (int tag = kFirstSidePicture; tag <= kLastSidePicture; ++tag) {
        // A tag in the range that has no picture is passed over.
        if (Node* picture = findWidget(this, tag)) picture->setVisible(false);
    }
}

}  // namespace kavo
