/*
 * Shows what is worn in the eight slots and the list of bonuses that it gives.
 * RefreshEquipStoneList rebuilds both from g_pMyInfo and leaves m_occupied for the slot buttons
 * and m_bonusRows for showBonusRows. Since a bonus row needs both a visible page and a stone to
 * fill it, setVisible and the refresh each end in showBonusRows.
 */
#include "equipment/stones/WornStonesPage.h"

#include "core/data/CMyInfo.h"
#include "equipment/WeaponWidgets.h"
#include "equipment/stones/StoneWidgets.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/Format.h"

namespace kavo {
namespace {

// A kFirst tag begins a run of eight, so slot 3 has its icon at 100023.
enum Tag {
    kFirstIcon = 100021,
    kBackground = 100220,
    kFirstBonusKind = 100230,
    kFirstBonusValue = 100240,
    kFirstFrame = 100251,
    kFirstLevel = 100261,
};

std::string pagePicture(std::string_view name) {
    return formatText("knight/stone/knight_stone_pagestone_%s.png", name);
}

std::string kindPicture(const StoneInfo& stone) {
    constexpr std::string_view kNames[]{"shieldcard", "swordcard", "staffcard", "arrowcard", "curecard", "life",
                                        "rehealth",   "atk",       "def",       "matk",      "mdef",     "crit"};
    // The names begin at kind 1, so kind 6 reads index 5, "life". Kinds outside 1 to 12 would miss
    // the array; the stones from bonusOrder have passed isKnownStone and lie within it.
    return pagePicture(kNames[stone.kind - kStoneShieldCard]);
}

}  // namespace

void WornStonesPage::build(const std::function<void(std::uint8_t slot, bool empty)>& onSlotTapped) {
    for (int i = 0; i < kStoneSlots; ++i) {
        auto* button = widget<MenuItem>(m_screen, kFirstSlotButton + i);
        // Widgets count from 0 and slots from 1. m_occupied is read at the tap, so the button
        // knows of stones put on after build.
        onTap(button, [this, onSlotTapped, i] { onSlotTapped(static_cast<std::uint8_t>(i + 1), !m_occupied[i]); });
        // At level 12 the first three slots are open, while the fourth is disabled and its frame
        // shows the picture for level 15.
        if (g_pMyInfo->level < kStoneSlotLevels[i]) {
            button->setEnabled(false);
            setPicture(m_screen, kFirstFrame + i, pagePicture(formatText("lv%d", kStoneSlotLevels[i])));
        }

        auto* value = widget<Label>(m_screen, kFirstBonusValue + i);
        value->setColor(kGainColor);
        value->setDimensions({46, 20});
        value->setHorizontalAlignment(TextAlignment::Right);
    }
    showBonusRows();
}

void WornStonesPage::setVisible(bool visible) {
    m_visible = visible;
    showWidget(m_screen, kBackground, visible);
    // The bonus rows are left out because they do not depend on visibility alone.
    for (const int first : std::initializer_list<int>{kFirstIcon, kFirstSlotButton, kFirstFrame, kFirstLevel}) {
        for (int i = 0; i < kStoneSlots; ++i) showWidget(m_screen, first + i, visible);
    }
    showBonusRows();
}

void WornStonesPage::RefreshEquipStoneList() {
    // Every slot is cleared first, since a stone that was taken off has no worn entry in the list
    // that would clear its old slot.
    m_occupied.reset();
    for (int i = 0; i < kStoneSlots; ++i) {
        setPicture(m_screen, kFirstIcon + i, "empty.png");
        setText(m_screen, kFirstLevel + i, "");
    }
    for (const StoneInfo& stone : g_pMyInfo->stones.list) {
        // isWorn keeps the index within 0 to 7, and isKnownStone makes sure that the row
        // dereferenced below exists. A stone without a row leaves its slot empty.
        if (!isWorn(stone) || !isKnownStone(stone)) continue;
        const int i = stone.slot - 1;
        m_occupied.set(i);
        setPicture(m_screen, kFirstIcon + i, stoneIconPicture(*GetStone(stone)));
        setText(m_screen, kFirstLevel + i, stoneLevelText(stoneLevel(stone)));
    }

    // Serves as the row index while filling and as the count afterwards. bonusOrder gives at most
    // eight stones, so the tags stay within their runs.
    m_bonusRows = 0;
    for (const StoneInfo& stone : bonusOrder(g_pMyInfo->stones.list)) {
        setPicture(m_screen, kFirstBonusKind + m_bonusRows, kindPicture(stone));
        setText(m_screen, kFirstBonusValue + m_bonusRows, formatText("+%d", stoneBonus(stone)));
        ++m_bonusRows;
    }
    showBonusRows();
}

void WornStonesPage::showBonusRows() {
    for (int row = 0; row < kStoneSlots; ++row) {
        // Rows past the count may still hold the texts of an earlier refresh, so they are hidden
        // rather than emptied.
        const bool shown = m_visible && row < m_bonusRows;
        showWidget(m_screen, kFirstBonusKind + row, shown);
        showWidget(m_screen, kFirstBonusValue + row, shown);
    }
}

}  // namespace kavo
