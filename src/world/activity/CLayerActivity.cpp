/*
 * Runs the screen of one activity dungeon on two lists from the server, the difficulties and the
 * player's progress in them. init() asks for the first and SetActivityDetail() for the second;
 * PaserMsg() draws each as it arrives, in either order. The selected row is an index into both
 * lists and decides the progress, rewards and start button shown. Starting sends a request only,
 * and the map choice opens once the reply allows it. Progress rows live in the shared activity
 * state, not in this object.
 */
#include "world/activity/CLayerActivity.h"

#include <utility>

#include "core/data/tables/MapTables.h"
#include "core/net/Requests.h"
#include "roster/team/CLayerSouls.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/ScreenPos.h"
#include "ui/layout/SetWidgets.h"
#include "world/CLayerIntroDlg.h"
#include "world/activity/ActivityLook.h"
#include "world/activity/ActivityState.h"
#include "world/activity/CLayerList.h"
#include "world/activity/ClayerActivityDetail.h"

namespace kavo {
namespace {

struct TypeLook {
    std::string_view nameKey;
    std::string_view noticeKey;
    std::string_view background;  // the layout's own when empty
};

constexpr TypeLook kLooks[kActivityTypes] = {
    {"duobaoqibing", "activityNotice1", ""},
    {"jianzhishengdian", "activityNotice2", "activity/map_activity_bg5_1_jian.png"},
    {"gumutanxian", "activityNotice4", "activity/map_activity_bg5_4.png"},
    {"zhengjiunini", "activityNotice3", "activity/map_activity_bg5_3.png"},
    {"dunzhishengdian", "activityNotice2", "activity/map_activity_bg5_1_dun.png"},
    {"fazhishengdian", "activityNotice2", "activity/map_activity_bg5_1_fa.png"},
    {"gongzhishengdian", "activityNotice2", "activity/map_activity_bg5_1_gong.png"},
};

constexpr int kForegroundZ = 200;
constexpr int kMenuPriority = 1;
// The reward pictures and their touch areas both use these places, so the two move together.
constexpr std::array kRewardPlaces{GetScreenPos(248, 326, 96, 37), GetScreenPos(362, 326, 96, 37)};

std::string nameOf(int type) {
    return isActivityType(type) ? getStringByName(kLooks[type].nameKey) : std::string();
}

}  // namespace

bool CLayerActivity::init() {
    buildScreen({.file = "activity/LayerActivity.xml", .animLayer = "LayerActivity", .menuZ = kForegroundZ});
    menu()->setTouchPriority(kMenuPriority);
    addTitleEffect(21);
    m_rewardNode = addChild(Node::create(), kForegroundZ);
    widget(this, kStarsLabel)->setColor(kActivityYellow);
    rowsOf(widget<TableView>(this, kDifficultyList))->SetTableSelector([this](TableViewCell& cell) {
        QuestCellClick(cell.getIdx());
    });
    bindButtons();
    sendRequests({msg::ActivityDifficulties, msg::Money});
    return true;
}

void CLayerActivity::bindButtons() {
    bindCloseButton(this, kCloseButton);
    // The type is read at the tap, not at binding, because init() runs before SetActivityDetail()
    // sets it.
    bindButton(this, kRulesButton, [this] { openIntro(this, static_cast<IntroType>(m_type)); });
    bindButton(this, kLineupButton, [this] { addChild(CLayerSouls::create(), kActivityDialogZ); });
    bindButton(this, kScheduleButton, [this] { addChild(CLayerList::create(), kActivityDialogZ); });
    // Both buttons do the same; SetProgress() shows one or the other, depending on whether the row
    // is under way.
    for (const int tag : {kContinueButton, kStartButton}) bindButton(this, tag, [this] { start(); });
}

void CLayerActivity::SetActivityDetail(int type) {
    m_type = type;
    // An unknown type has no entry in kLooks, so it must stop here, before the table is indexed.
    if (!isActivityType(type)) return;
    SetActivityName(nameOf(type));
    g_pNetMsgHandler->SendMsg(activityProgressRequest(type));
    setPicture(this, kBackground, kLooks[type].background);
    // The notice is a new label on each call, so a second call would lay one text over another.
    addLabel(this, getStringByName(kLooks[type].noticeKey), {.size = 16, .box = {200, 0}, .align = TextAlignment::Left},
             {.at = {120, 465}});
}

void CLayerActivity::SetActivityName(std::string name) {
    m_name = std::move(name);
    setText(this, kNameLabel, m_name);
}

// Takes type and difficulty from the map id, while `type` serves only for the name. Map 2030004
// gives type 1, passed on as number 2, and difficulty 3, which is row 2. A difficulty of 0 would
// wrap the row to a huge number, but openMapChoice() turns it down before using the row.
void CLayerActivity::EnterRefreshActivity(int type, std::uint32_t mapId) {
    const std::uint32_t difficulty = activityDifficultyOfMap(mapId);
    openMapChoice(activityTypeOfMap(mapId) + 1, difficulty, nameOf(type), difficulty - 1);
}

void CLayerActivity::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    const MessageId id{main, sub};
    if (id == msg::ActivityProgress) {
        // Storing comes first, since showSelectedRow() reads the stored rows.
        storeActivityList(readActivityProgress(packet));
        showSelectedRow();
    } else if (id == msg::ActivityDifficulties) {
        FillEnterAccess(readActivityDifficulties(packet));
    } else if (id == msg::EnterActivity) {
        onEnterReply(readEnterActivityReply(packet));
    }
}

void CLayerActivity::FillEnterAccess(const std::vector<ActivityLevel>& levels) {
    // Old markers must go first, because a marker's index has to equal that of its list row.
    m_rowMarkers.clear();
    fillList(widget<TableView>(this, kDifficultyList), levels, [this](const ActivityLevel& level) {
        Ref<Sprite> row = makeRow(formatText("activity/map_nandu_%d.png", level.difficulty));
        m_rowMarkers.emplace_back(addSprite(row, "activity/map_activity_xuanzhong.png", corner(-1, -1)));
        addLabel(row, formatKey("stringactlevel", level.requiredLevel),
                 {.size = 16, .color = kActivityYellow, .box = {200, 18}, .align = TextAlignment::Right},
                 {.at = {290, 25}});
        return row;
    });
    markSelectedRow();
}

void CLayerActivity::QuestCellClick(std::size_t row) {
    // Until progress rows are there, a tap changes nothing and the selection stays where it was.
    if (m_vecActivity.empty()) return;
    m_selectedRow = row;
    markSelectedRow();
    showSelectedRow();
    playSound(sound::kConfirm);
}

void CLayerActivity::markSelectedRow() {
    for (std::size_t row = 0; row < m_rowMarkers.size(); ++row) m_rowMarkers[row]->setVisible(row == m_selectedRow);
}

// When the progress list has no row at the selected index, the former display stays as it is.
void CLayerActivity::showSelectedRow() {
    if (const ActivityDetail* row = activityRow(m_selectedRow)) {
        SetProgress(*row);
        SetActGift(*row);
    }
}

void CLayerActivity::SetProgress(const ActivityDetail& row) {
    showWidget(this, kContinueButton, row.underWay);
    showWidget(this, kStartButton, !row.underWay);
    if (row.progressMapId == 0) {
        setTextKey(this, kProgressLabel, "zanwujindu");
        setNumberText(this, kStarsLabel, 0);
        return;
    }
    // A progress map without a table row leaves the label blank, but the stars are still shown.
    const Mapdiaoluounit* map = GetFocusidbyDituid(row.progressMapId);
    setText(this, kProgressLabel, map ? map->groupName : std::string());
    setNumberText(this, kStarsLabel, totalStars(row));
}

// Shows the drops of the map that the table lookup gives for this type and difficulty. An unknown
// type or a missing map gives an empty span, which clears the former rewards and adds no touch
// areas.
void CLayerActivity::SetActGift(const ActivityDetail& row) {
    const Mapdiaoluounit* map =
        isActivityType(row.type) ? GetMaxUnitByActivityDetail(row.type, row.difficultyIndex) : nullptr;
    const auto drops = map ? std::span(map->drops) : std::span<const itemlootinfo>();

    // The touch menu is a child of this node too, so clearing it also removes the former row's
    // buttons instead of piling them up.
    m_rewardNode->removeAllChildren();
    m_rewards.show(*m_rewardNode, drops, kRewardPlaces, RewardPreview::Rules::ActivityScreen);
    Menu* buttons = addMenu(m_rewardNode, 0, kMenuPriority);
    for (std::size_t slot = 0; slot < std::min(drops.size(), RewardPreview::kSlots); ++slot) {
        // An id of 0 marks an empty slot, which gets no touch area.
        if (drops[slot].id == 0) continue;
        addTouchArea(buttons, RewardPreview::kTapSize, {.at = kRewardPlaces[slot]},
                     [this, slot] { m_rewards.OnWeaponClick(this, slot); });
    }
}

void CLayerActivity::start() {
    // Without progress rows there is nothing to enter, so the tap asks for both lists again and
    // the player has to tap once more.
    if (m_vecActivity.empty()) {
        sendRequest(msg::ActivityDifficulties);
        g_pNetMsgHandler->SendMsg(activityProgressRequest(m_type));
    } else if (const ActivityDetail* row = activityRow(m_selectedRow)) {
        g_pNetMsgHandler->SendMsg(enterActivityRequest(*row));
    }
}

void CLayerActivity::onEnterReply(const EnterActivityReply& reply) {
    switch (reply.result) {
        case EnterActivityResult::Entered:
            // The reply counts from 0 and map codes from 1: type 2 with difficulty index 0 opens
            // number 3, difficulty 1.
            openMapChoice(reply.type + 1, reply.difficultyIndex + 1, m_name, m_selectedRow);
            // Entering may have changed the standing, so the rows are fetched anew. The map choice
            // was given a row index, not a pointer, and so outlives their replacement.
            g_pNetMsgHandler->SendMsg(activityProgressRequest(m_type));
            break;
        case EnterActivityResult::LevelTooLow: showTip("dengjibuzu"); break;
        case EnterActivityResult::NoTickets: showTip("hunluobuzu"); break;
    }
}

void CLayerActivity::openMapChoice(std::uint32_t typeNumber, std::uint32_t difficulty, const std::string& name,
                                   std::size_t row) {
    // Any other code has no layout, and so no button to leave by.
    if (!isActivityType(static_cast<int>(typeNumber) - 1) || difficulty < 1 || difficulty > kActivityDifficulties)
        return;
    // lock() gives nothing when the former map choice has already gone; otherwise it is removed
    // here, before the new one takes its place.
    if (const Ref<ClayerActivityDetail> shown = std::exchange(m_mapChoice, nullptr).lock()) shown->removeFromParent();
    ClayerActivityDetail* choice = addChild(ClayerActivityDetail::create(row), kActivityDialogZ);
    m_mapChoice = choice;
    choice->SetMapCode(typeNumber, difficulty);
    choice->SetName(name);
}

}  // namespace kavo
