/*
 * Builds the dialog of one story chapter from that chapter's layout and leads on to the stage list
 * of a chosen group. SetMapCode must follow init: it stores the chapter, which all the button tags
 * derive from, loads the layout, and then fills the buttons in ShowMapDetail, after a fade or at
 * once. ChooseMap hides the button menu and opens the stage list, whose callback shows the menu
 * again. Refusals and star gift dialogs are passed on to that list while it is open.
 */
#include "world/map/CMapDetail.h"

#include "shop/timed/CLayerWarrent.h"

#include "actions/Actions.h"
#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/MapTables.h"
#include "ui/layout/LoadXml.h"
#include "ui/text/Format.h"
#include "world/BattleEntry.h"
#include "world/MapGuides.h"
#include "world/MapIdKind.h"
#include "world/StoryProgress.h"
#include "world/map/NewestMark.h"
#include "world/stage/CLayerMapQuest.h"

namespace kavo {
namespace {

// The stage list carries a fixed tag because stageList() finds it again by that tag; no pointer to
// it is kept.
enum Tag { kDisabledItem = 1, kStageList = 135444 };

constexpr int kMostGroups = 20;
constexpr int kFingerZ = 200;
constexpr int kStageListZ = 200;
constexpr Color kLockedName{127, 126, 122};

void addGroupName(Node& plate, std::uint32_t groupId, Color color) {
    addLabel(plate, GetMapNameByMapid(groupId), {.size = 20, .color = color}, {.at = {89, 23}});
}

// Along the button's top edge: the stars earned, of those possible.
void addStarCount(Node& button, std::uint32_t groupId) {
    const Size size = button.getContentSize();
    const auto add = [&](float x, std::string_view picture) {
        addSprite(button, picture, {.at = {size.width / 2 + x, size.height}});
    };
    // Draws the last two digits with a leading zero: 7 becomes 0 and 7, 27 becomes 2 and 7.
    const auto addTwoDigits = [&](float x, int number) {
        add(x, formatText("map/map_progressrate_%d.png", number / 10 % 10));
        add(x + 10, formatText("map/map_progressrate_%d.png", number % 10));
    };
    add(-5, "map/map_accomplish.png");
    add(27, "map/map_star.png");
    addTwoDigits(45, g_pMyInfo->GetMaxGetid(groupId));
    add(65, "map/map_progressrate_line.png");
    addTwoDigits(75, GetMaxStarByFocusid(groupId));
}

}  // namespace

bool CMapDetail::init() {
    if (!LayerDlg::init() || !initAnimLayer("LayerMapDetail")) return false;
    // Black and opaque: the chapter's picture fades in from black, over no part of the map.
    setOpacity(255);
    m_nodeMenu = addMenu(this, kMenuZ);
    // The menu has to exist before this call, which dereferences it. It stays hidden until
    // ShowMapDetail has something to show.
    ShowFinger(false);
    addBackButton(m_nodeMenu, [this] { removeFromParent(); });
    addButton(m_nodeMenu, "starreward/map_wanyed_daditutubiao_1.png", {.at = GetScreenPos(340, 92, 114, 115)},
              [this] { OnBtnWarrentClick(); });
    m_starGift.build(m_nodeMenu);
    scheduleUpdate();
    return true;
}

void CMapDetail::OnBtnWarrentClick() {
    constexpr int kWarrantZ = 1000;
    if (CLayerWarrent* warrant = addChild(CLayerWarrent::create(), kWarrantZ)) warrant->RefreshWarrentList(m_chapter);
}

// Number 0 is the chapter's own picture.
int CMapDetail::groupTag(int number) const {
    // A group's tag is also its group id: group 2 of chapter 3 has 302. The plate that stands in
    // for it while locked has ten times that, 3020.
    return static_cast<int>(m_chapter) * 100 + number;
}

void CMapDetail::SetMapCode(std::uint32_t chapter, bool animate) {
    // Set before anything else, since groupTag() reads it in the lookups below.
    m_chapter = chapter;
    LoadXml(formatText("map/map1/mapdetail_%d.xml", chapter), this, m_nodeMenu);
    if (auto* item = m_nodeMenu->getChildByTag<MenuItem>(kDisabledItem)) item->setEnabled(false);
    m_starGift.setGift(chapterStarGift(g_pGameInfo->gifts, chapter));

    Node* picture = getChildByTag(groupTag(0));
    if (!picture) {
        // There would be no way back to the map.
        runAction(act::removeSelf());
    } else if (animate) {
        picture->setOpacity(0);
        // The buttons wait for the end of the fade, so nothing can be chosen while the picture is
        // still dark.
        picture->runAction(act::sequence({act::fadeIn(0.3f), act::call([this] { ShowMapDetail(); })}));
    } else {
        // ShowMapDetail ends with the menu visible, so it has to be hidden again afterwards. The
        // callback given to the stage list brings it back.
        ShowMapDetail();
        ShowFinger(false);
    }
}

// Expects the freshly loaded layout of SetMapCode, because it adds names, stars and marks to the
// buttons without removing earlier ones.
void CMapDetail::ShowMapDetail() {
    ShowFinger(true);
    g_pMyInfo->groupCompleted = false;
    // The bound is exclusive. With a bound of 304, groups 301 to 303 are open, 303 is the newest,
    // and 304 onwards stay locked.
    const std::uint32_t bound = reachedGroupBound(*g_pMyInfo);
    for (int number = 1; number <= kMostGroups; ++number) {
        auto* button = m_nodeMenu->getChildByTag<MenuItem>(groupTag(number));
        // A chapter may have fewer groups than kMostGroups or gaps in its numbers, so a missing
        // button doesn't end the loop.
        if (!button) continue;
        const auto groupId = static_cast<std::uint32_t>(button->getTag());
        const bool reached = groupId < bound;
        button->setVisible(reached);
        showLockedPlate(number, !reached);
        if (!reached) continue;

        bindButton(m_nodeMenu, button->getTag(), [this](const MenuItem& sender) { ChooseMap(sender); });
        addGroupName(*button, groupId, kWhite);
        addStarCount(*button, groupId);
        if (groupId + 1 == bound) {
            markAsNewest(*button, 20);
            // The finger becomes a child of the button menu, so hiding the menu hides it too.
            m_finger = addFingerAbove(*button, kFingerZ);
        }
    }

    const Rect firstGroup = GetNodeRect(m_nodeMenu->getChildByTag(groupTag(1)));
    pointGuideAt(kGuideFirstMap, -4, firstGroup, "map_leader_2");
    pointGuideAt(kGuideSecondMap, -3, firstGroup, "map2_leader_-2");
}

void CMapDetail::showLockedPlate(int number, bool locked) {
    // Not every group needs a plate; without one a locked group simply has no button.
    Node* plate = m_nodeMenu->getChildByTag(groupTag(number) * 10);
    if (!plate) return;
    plate->setVisible(locked);
    if (!locked) return;
    addGroupName(*plate, static_cast<std::uint32_t>(groupTag(number)), kLockedName);
    addSprite(plate, "map/map1/map_lock.png", {.at = plate->getContentSize().center()});
}

void CMapDetail::ShowFinger(bool show) {
    m_nodeMenu->setVisible(show);
}

void CMapDetail::ChooseMap(const MenuItem& button) {
    finishMapGuideSteps();
    ShowFinger(false);
    openStageList(static_cast<std::uint32_t>(button.getTag()));
}

// Leaves hiding the buttons to the caller: ChooseMap does it beforehand, and SetMapCode does it
// when not animated.
void CMapDetail::openStageList(std::uint32_t groupId) {
    const auto list = CLayerMapQuest::create([this] { ShowFinger(true); });
    addChild(list, kStageListZ, kStageList)->additemByMapid(groupKeyOfId(groupId));
}

CLayerMapQuest* CMapDetail::stageList() const {
    return getChildByTag<CLayerMapQuest>(kStageList);
}

void CMapDetail::OnEnterFailed(std::uint8_t code) {
    // The refusal is explained even when no list is open; the list is needed just for the
    // follow-up.
    if (explainBattleRefusal(code) && stageList()) stageList()->OpenNoTili();
}

void CMapDetail::closeStarGiftDialog() {
    // This dialog's own star gift comes first. The list is asked when there was none to close
    // here.
    if (!m_starGift.closeDialog() && stageList()) stageList()->closeStarGiftDialog();
}

void CMapDetail::update(float dt) {
    LayerDlg::update(dt);
    // A guide can start after the finger was made, so this is checked on each update. Nothing here
    // shows the finger again when the guide ends.
    if (m_finger && guides().isRunning()) m_finger->setVisible(false);
}

}  // namespace kavo
