/*
 * Lays out what the party has won as a scrolling grid of cells and offers the ways on. layOut
 * places the cells by their position on the screen, and fitList then shifts them all into the list
 * and sets its height. One running cell count decides both the next cell's place and the number of
 * rows, so every cell has to come from addCell. show brings the panel in, and its buttons hand
 * control back to Outcome.
 */
#include "battle/outcome/RewardPanel.h"

#include <algorithm>

#include "battle/TouchButton.h"
#include "battle/outcome/Outcome.h"
#include "battle/outcome/OutcomeMessages.h"
#include "battle/outcome/PanelMotion.h"
#include "core/data/tables/EquipmentTables.h"
#include "core/data/tables/Levels.h"
#include "core/data/tables/RewardTables.h"
#include "core/data/tables/UnitTables.h"
#include "equipment/stones/StoneWidgets.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/widgets/CAvtIcon.h"
#include "ui/widgets/CNumber.h"
#include "widgets/ScrollView.h"

namespace kavo {
namespace {

constexpr int kColumns = 4;
constexpr int kColumnWidth = 111;
constexpr int kRowHeight = 123;
constexpr int kRowsInView = 2;
constexpr int kListBottom = 80;
// The list reaches from 80 to 80 + 2 * 123 = 326 above the bottom of the screen.
constexpr int kListTop = kListBottom + kRowsInView * kRowHeight;

}  // namespace

void RewardPanel::build() {
    m_panel = addHiddenPanel(layer(BattleLayer::Rewards));
    addSprite(m_panel, "combat/statistics_get_bg.png", {.at = GetScreenPos(0, 456, 480, 343)});
    m_list = m_panel->addChild(ScrollView::create({kDesignSize.width, kListTop - kListBottom}));
    m_list->setPosition({0, kListBottom});
    m_list->setDirection(ScrollDirection::Vertical);
    m_cells = m_list->addChild(Node::create());

    // The buttons have a group of their own so that show can reveal them only after the panel has
    // arrived.
    m_buttons = addHiddenPanel(*m_panel);
    if (g_bTowerCombat) {
        m_nextFloor = addSprite(m_buttons, "tower/chuzhen_tower_fight_on.png", {.at = GetScreenPos(274, 749, 160, 44)});
        m_close = addSprite(m_buttons, "tower/chuzhen_tower_fight_off.png", {.at = GetScreenPos(46, 749, 160, 44)});
    } else {
        m_close = addSprite(m_buttons, "combat/statistics_get_close.png", {.at = GetScreenPos(185, 744, 110, 45)});
    }
}

// The order of the calls is the order of the cells on the screen.
void RewardPanel::layOut(const BattleRewards& rewards) {
    for (const GainedUnit& unit : rewards.units) addUnit(unit.unitId, unit.exp);
    for (int i = 0; i < rewards.blankCells; ++i) addCell();
    for (const std::uint32_t id : rewards.weapons) {
        // A weapon, item or stone whose id is not in its table takes no cell at all. Units and
        // fragments take theirs before the lookup, so an unknown one leaves an empty frame.
        if (const WeaponCell* row = GetWeaponCellByid(id)) addPicture("weaponicon/" + row->icon);
    }
    for (const std::uint32_t id : rewards.items) {
        if (const ccItemClass* row = GetItemBagsCellByid(id)) addPicture("itemicon/" + row->icon);
    }
    addAmount("combat/battle_obtain_c.png", rewards.skillStones);
    addAmount("combat/battle_obtain_f.png", rewards.tokens);
    for (const std::uint32_t id : rewards.fragments) addFragment(id);
    for (const std::uint32_t id : rewards.stones) {
        if (const fuwenshiinfo* row = GetStoneByid(static_cast<int>(id))) addPicture(stoneIconPicture(*row));
    }
    addAmount("etc/hun.png", rewards.souls, 10);
    fitList();
}

Point RewardPanel::addCell() {
    const int cell = m_nRewardCellCount++;
    // Cells fill rows from the left. Cell 5 is in column 1 of row 1, so its corner is at x 111 +
    // 22 = 133 and y 123 + 484 = 607. The integer division has to come before the multiplication
    // by the row height.
    const Point center =
        GetScreenPos({cell % kColumns * kColumnWidth + 22, cell / kColumns * kRowHeight + 484, 95, 103});
    addSprite(m_cells, "combat/statistics_get_bg_2.png", {.at = center});
    return center;
}

void RewardPanel::addPicture(std::string_view picture) {
    addSprite(m_cells, picture, {.at = addCell()});
}

void RewardPanel::addAmount(std::string_view picture, int amount, float numberRise) {
    // An amount of zero takes no cell, so the next reward moves up into its place.
    if (amount == 0) return;
    const Point center = addCell();
    addSprite(m_cells, picture, {.at = center});
    const Ref<CNumber> number = CNumber::create("combat/n_x.png", "combat/n_%d.png", TextAlignment::Left);
    addAt(m_cells, number, {.at = center + Point(-40, numberRise)})->setNumber(amount);
}

void RewardPanel::addUnit(std::uint32_t unitId, std::uint32_t exp) {
    const Point center = addCell();
    if (const UnitInfo* kind = GetUnitInfoByid(unitId)) {
        // The message carries only experience; the level on the icon is worked out from it and the
        // quality of the unit's kind.
        addAt(m_cells, CAvtIcon::create(unitId, UnitTransformExp(exp, kind->base.quality).level), {.at = center});
    }
}

void RewardPanel::addFragment(std::uint32_t fragmentId) {
    const Point center = addCell();
    for (const unitfragment& fragment : g_vunitfragment) {
        if (fragment.id == fragmentId) addAt(m_cells, CAvtIcon::createPiece(fragment.unitId, 1), {.at = center});
    }
}

// The cells were placed where they show on the screen, so they move to the top of the list's own space.
void RewardPanel::fitList() {
    // Rounds up to whole rows and never goes below the two in view: 9 cells need 3 rows and a
    // height of 369, while 5 cells or none give 246.
    const int height = std::max((m_nRewardCellCount + kColumns - 1) / kColumns, kRowsInView) * kRowHeight;
    // Moves what stood at 326 on the screen to the top edge of the container: up by 43 for a
    // height of 369, down by 80 for 246.
    m_cells->setPosition({0, height - kListTop});
    m_list->setContainerSize({kDesignSize.width, height});
    m_list->scrollToTop();
}

void RewardPanel::show() {
    slideIn(*m_panel, [this] { m_buttons->setVisible(true); });
}

void RewardPanel::touch(Point point, TouchPhase phase) {
    // The start of a touch is dropped, so the buttons see only its later phases.
    if (phase == TouchPhase::Began) return;
    if (touchButton(m_nextFloor, point, phase)) part<Outcome>().gotoNextTower();
    if (touchButton(m_close, point, phase)) part<Outcome>().gameend();
}

}  // namespace kavo
