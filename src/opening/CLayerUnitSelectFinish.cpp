/*
 * Builds one slot for each of the first units in `g_pMyInfo`, with a figure, an icon, a touch area
 * and a frame, and keeps one slot selected. A tap passes through `onAvtClick` to `refreshUI`,
 * which moves the frame, shows the hero's name and job picture, and plays an attack. The fight
 * button requests the main state.
 */
#include "opening/CLayerUnitSelectFinish.h"

#include "battle/figures/CAvatar.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/UnitTables.h"
#include "core/state/CStateMgr.h"
#include "opening/PulsingTitle.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/widgets/CAvtIcon.h"

namespace kavo {
namespace {

constexpr std::string_view kJobPictures[] = {"cg/start_shield.png", "cg/start_sword.png", "cg/start_staff.png",
                                             "cg/start_arrow.png"};
// Both column tables are indexed by slot: slot 1 has its figure box at x 137 and its frame at x
// 126.
constexpr float kFigureColumns[kTeamSize] = {24, 137, 251, 366};
constexpr float kFrameColumns[kTeamSize] = {17, 126, 235, 344};
constexpr Rect kJobPictureBox(5, 655, 369, 32);
constexpr Rect kNameBox(181, 619, 149, 17);

// The hero shown, one for every page there is.
std::int32_t g_selectedHero = 0;

}  // namespace

bool CLayerUnitSelectFinish::init() {
    setZOrder(100);
    setShieldRect(kDesignRect);
    if (!LayerDlg::init() || !initAnimLayer("LayerUnitSelectFinish")) return false;
    Menu* buttons = addMenu(this, 100);
    addSprite(this, "cg/start_bg4.png", {.at = kDesignSize.center()})->setContentSize(kDesignSize);
    // The order of the player's list decides who appears; units after the team is full are passed
    // over.
    for (const ObjectUnitInfo& unit : g_pMyInfo->units) {
        if (m_slots.size() < kTeamSize) addSlot(unit, *buttons);
    }
    const Rect fight(146, 701, 189, 49);
    addButton(
        buttons, "cg/start_fight.png", {.at = GetScreenPos(fight), .z = 2}, [this] { onOkClick(); }, sound::kNone)
        ->setContentSize(fight.size());
    addAt(this, PulsingTitle::create("cg/start_team_name.png"), {.at = {260, 700}, .z = 12});
    m_name = addLabel(this, "abc", {.size = 16, .box = kNameBox.size(), .align = TextAlignment::Left},
                      {.at = GetScreenPos(kNameBox)});
    // The staff until a hero is shown.
    m_jobPicture = addSprite(this, kJobPictures[2], {.at = GetScreenPos(kJobPictureBox)});
    m_jobPicture->setContentSize(kJobPictureBox.size());
    // This has to come after the label and the job picture are made, because `refreshUI` writes to
    // both. It is called directly, not through `onAvtClick`, which would do nothing if an earlier
    // page had left the shared selection at 0.
    if (!m_slots.empty()) refreshUI(0);
    scheduleUpdate();
    return true;
}

void CLayerUnitSelectFinish::addSlot(const ObjectUnitInfo& unit, Menu& buttons) {
    // Taken before the slot is appended, so it equals the slot's final position, which the tap
    // handler captures.
    const std::size_t index = m_slots.size();
    const Point feet = GetScreenPos(kFigureColumns[index], 285, 105, 161);
    CAvatar* figure = addAnim(CAvatar::create(unit.base.unitId));
    figure->setPosition(feet);
    figure->setZOrder(1);
    figure->playIdle();
    addSprite(this, "pvp/statistics_get_bg_shadow.png", {.at = feet, .scale = 0.8f});

    const Rect box(kFrameColumns[index], 478, 119, 125);
    const Point center = GetScreenPos(box);
    addAt(this, CAvtIcon::create(&unit), {.at = center});
    addTouchArea(buttons, box.size(), {.at = center, .z = 6}, [this, index] { onAvtClick(index); });
    Sprite* frame = addSprite(this, "cg/start_team_choose.png", {.at = center, .z = 5});
    frame->setContentSize(box.size());
    frame->setVisible(false);
    m_slots.push_back({unit.base.unitId, figure, frame});
}

void CLayerUnitSelectFinish::refreshUI(std::size_t index) {
    g_selectedHero = static_cast<std::int32_t>(index);
    const Slot& selected = m_slots[index];
    // `selected` refers to an element of `m_slots`, so comparing addresses shows exactly one
    // frame, even if two slots hold the same unit id.
    for (const Slot& slot : m_slots) slot.frame->setVisible(&slot == &selected);
    // For an id without a table entry the name and picture stay as they were, while the frame and
    // the attack still follow the selection.
    if (const UnitInfo* hero = GetUnitInfoByid(selected.unitId)) {
        m_name->setString(hero->name);
        // The job number is the index of the picture, so job 1 shows the sword; a number of 4 or
        // more leaves the picture unchanged.
        if (hero->base.job < std::size(kJobPictures)) {
            m_jobPicture->setPicture(kJobPictures[hero->base.job]);
            m_jobPicture->setContentSize(kJobPictureBox.size());
        }
    }
    selected.figure->playAttack({});
}

void CLayerUnitSelectFinish::onAvtClick(std::size_t index) {
    if (static_cast<std::int32_t>(index) != g_selectedHero) refreshUI(index);
}

void CLayerUnitSelectFinish::onOkClick() {
    g_pStateMgr->request(StateId::Main);
}

}  // namespace kavo
