/*
 * Draws the party in g_DispatchObjs on a screen that it holds by reference. build prepares the
 * labels and ends in SetAvatar, which replaces the figures and goes on to RefreshUI. RefreshUI
 * first recomputes g_lineupDispatch, then draws the slots and the totals. It leaves the figures
 * alone, so a change of heroes needs SetAvatar.
 */
#include "world/dispatch/PartyView.h"

#include <algorithm>

#include "battle/figures/CAvatar.h"
#include "core/data/tables/Levels.h"
#include "core/data/tables/UnitTables.h"
#include "roster/team/TeamSlots.h"
#include "ui/ILayer.h"
#include "ui/layout/LabelBox.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/Format.h"
#include "ui/widgets/CCStrokeLabel.h"
#include "world/dispatch/DispatchRules.h"
#include "world/dispatch/DispatchTexts.h"

namespace kavo {
namespace {

// Those of the first slot.
enum SlotTag {
    kRing = 40061,
    kEmptyMarker = 40065,
    kJobIcon = 40201,
    kQualityStone = 40211,
    kLevel = 40221,
    kNamePlate = 40341
};

constexpr int kSlots = kTeamSize;
// The position here gives the label's tag and the entry gives the index into the totals: kDefence,
// at position 3, is written to 40041 + 3 = 40044. build and showTotals both rely on this order.
constexpr Attribute kTotalsByLabel[] = {kHp, kRecovery, kAttack, kDefence, kMagicAttack, kMagicDefence};

bool isFilled(int index) {
    return g_DispatchObjs[index].unit.uid != 0;
}

}  // namespace

void PartyView::build() {
    setTextKey(m_screen, kLineupLabel, "disshuxingjiachengzhong");
    setLabelBox(m_screen, kCombatPower, {100, 40}, TextAlignment::Right, VerticalAlignment::Center);
    for (int i = 0; i < std::ssize(kTotalsByLabel); ++i) {
        setLabelBox(m_screen, kFirstTotal + i, {200, 20}, TextAlignment::Right);
    }
    for (int index = 0; index < kSlots; ++index) {
        if (auto* level = findWidget<CCStrokeLabel>(m_screen, kLevel + index)) {
            level->setcolor({238, 189, 105});
            level->setShadowcolor({83, 51, 6});
            level->setStrokeSize(2);
        }
    }
    SetAvatar();
}

void PartyView::SetAvatar() {
    m_screen.refreshAnimLayer();
    for (int index = 0; index < kSlots; ++index) {
        CAvatar*& figure = m_figures[index];
        // The member is cleared as the old figure is handed over, so a slot that has become empty
        // keeps no pointer to a removed figure.
        m_screen.removeAnim(std::exchange(figure, nullptr));
        if (!isFilled(index)) continue;
        figure = m_screen.addAnim(CAvatar::create(g_DispatchObjs[index].unit.base.unitId));
        figure->setZOrder(0);
        // The four figures stand at x = 70, 184, 298 and 412.
        figure->setPosition(static_cast<float>(70 + 114 * index), 460);
        figure->playIdle();
    }
    RefreshUI();
}

void PartyView::RefreshUI() {
    // Comes first, because showTotals reads the lineup percentages that it stores.
    CalLineUp();
    for (int index = 0; index < kSlots; ++index) showSlot(index);
    showTotals();
}

void PartyView::CalLineUp() {
    g_lineupDispatch = partyLineups(g_DispatchObjs);
    showWidget(m_screen, kLineupLabel, partyCompletesLineup(g_DispatchObjs));
}

void PartyView::showSlot(int index) {
    const bool filled = isFilled(index);
    // Heroes are borrowed only once the player's own has been chosen.
    const bool locked = index > 0 && !filled && !isFilled(0);
    // The first slot has no lock, so the lock tags start with the second: index 1 uses 40261 and
    // index 3 uses 40263.
    if (index > 0) showWidget(m_screen, kFirstLock + index - 1, locked);
    showWidget(m_screen, kEmptyMarker + index, !filled && !locked);

    Node* ring = widget(m_screen, kRing + index);
    // An empty slot is either locked or open for a choice. With no own hero, slot 0 shows the hint
    // and the empty slots after it their locks; once slot 0 is filled, those show the hint
    // instead.
    showChooseHint(*ring, !filled && !locked);
    ring->setVisible(!filled);
    showBadges(index, g_DispatchObjs[index].unit);
}

void PartyView::showBadges(int index, const ObjectUnitInfo& unit) {
    const UnitInfoBase& hero = unit.base;
    // A unit whose id finds no entry, or whose job is out of range, gets no badges, just like an
    // empty slot. No picture name is then built from its job.
    const bool known = unit.uid != 0 && GetUnitInfoByid(hero.unitId) && hero.job < kJobCount;
    // The level label is only written: an empty slot leaves it as it was.
    for (const int badge : {kNamePlate, kQualityStone, kJobIcon}) showWidget(m_screen, badge + index, known);
    if (!known) return;

    // Keeps the number in the picture's name within kQualityC to kQualityS, whatever the unit
    // carries.
    const int quality = std::clamp<int>(hero.quality, kQualityC, kQualityS);
    setPicture(m_screen, kQualityStone + index, formatText("knight/team/knight_stone_%d.png", quality));
    setPicture(m_screen, kJobIcon + index, formatText("icons/knight_team_%d.png", hero.job));
    setText(m_screen, kLevel + index, formatText("Lv.%d", UnitTransformExp(unit.exp, hero.quality).level));
}

void PartyView::showTotals() {
    const PartyTotals totals = partyTotals(g_DispatchObjs, g_lineupDispatch, g_buffvalue);
    int tag = kFirstTotal;
    for (const Attribute attribute : kTotalsByLabel) {
        setText(m_screen, tag++, std::to_string(totals.values[attribute]),
                totals.bonuses[attribute] != 0 ? kDispatchGreen : kWhite);
    }
    setNumberText(m_screen, kCombatPower, totals.combatPower);
}

}  // namespace kavo
