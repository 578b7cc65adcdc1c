/*
 * Lists the player's wearable items in four tabs and opens a dialog for the row that is tapped.
 * resetvector copies the items from g_pMyInfo into m_lists, resettableviewui makes the rows for
 * the current tab, and Reflash fills them in; dlgreset runs all three in that order. m_tab decides
 * which list the rows stand for, and m_selectedItemId which row is marked. A successful reply
 * about an item rebuilds the lists, and the rows as well if their number may have changed.
 */
#include "equipment/bag/CDlgWeaponReplaceRe.h"

#include <algorithm>

#include "core/data/CMyInfo.h"
#include "core/data/tables/EquipmentTables.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "equipment/WeaponMessages.h"
#include "equipment/WeaponOrders.h"
#include "equipment/WeaponWidgets.h"
#include "equipment/bag/EmptyListCover.h"
#include "equipment/dialogs/CWeaponUpdateOperate.h"
#include "equipment/dialogs/HeroWeaponOperate.h"
#include "equipment/evolution/CDlgEvolution.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/Format.h"
#include "ui/widgets/CCheckBox.h"

namespace kavo {
namespace {

// By `DlgType`.
constexpr std::string_view kTitleKeys[]{"dlg_change_equip", "dlg_qianghua_equip", "dlg_evol_equip", "dlg_equip_list"};

struct TabKind {
    std::string_view name;
    bool (*order)(const serverWeaponInfo&, const serverWeaponInfo&);
};

// In the order of the worn positions from kPosArms on, since the same index picks the list, the
// check box and the picture.
constexpr TabKind kTabKinds[]{
    {"arms", comparewuqi}, {"clothes", compareyifu}, {"pants", comparekuzi}, {"shoes", comparexiezi}};

constexpr int kDialogZ = 10;

// Items for that job alone. A job beyond the bits of a mask has none.
bool fits(const WeaponCell& cell, const ObjectUnitInfo* hero) {
    constexpr unsigned kMaskBits = 8;
    // Equality, not a bit test: for a hero of job 2 the mask must be 4, and an item with mask 6 is
    // refused.
    return hero && hero->base.job < kMaskBits && cell.jobMask == 1U << hero->base.job;
}

}  // namespace

bool CDlgWeaponReplaceRe::init(std::uint32_t heroUid, DlgType type) {
    m_heroUid = heroUid;
    m_type = type;
    buildScreen({.file = "zhuangbei/weaponreplacere.xml", .menuZ = 3});
    menu()->setTouchPriority(kEquipmentMenuPriority);
    setTextKey(this, kTitle, kTitleKeys[type]);
    bindCloseButton(this, kBackButton);
    for (int tab = 0; tab < kTabs; ++tab) {
        bindCheckBox(this, kFirstTab + tab, [this, tab] { onTableLabelClicked(tab); })->setHideNormal(true);
    }

    m_rows = rowsOf(widget<TableView>(this, kList));
    m_rows->SetTableSelector([this](TableViewCell& cell) { tableCellTouched(cell.getIdx()); });
    // The layout's first row becomes the pattern that resettableviewui makes rows from, so it is
    // copied before the first fill.
    m_viewpoint.copy(m_rows->GetItem(0));

    // Made before dlgreset, because resetvector sets its visibility.
    m_emptyCover = addEmptyListCover(*this, {670, 670, {122, 323}, {0, 0, 0, 128}});
    addSprite(m_emptyCover, "zhuangbei/knight_equipment_tab_black.png", corner(4, 95));

    dlgreset();
    resetMenuItemType();
    return true;
}

void CDlgWeaponReplaceRe::dlgreset() {
    resetvector();
    resettableviewui();
    Reflash();
}

void CDlgWeaponReplaceRe::resetvector() {
    m_lists = {};
    const ObjectUnitInfo* hero = g_pMyInfo->GetObjectUnitInfoByid(m_heroUid);
    for (const serverWeaponInfo& item : g_pMyInfo->weapons) {
        if (!item.cell || item.cell->wornPosition() == kNotWorn) continue;
        // Only kChange filters by hero; if the hero isn't found, fits refuses every item and the
        // lists stay empty.
        if (m_type != kChange || fits(*item.cell, hero)) m_lists[item.cell->wornPosition() - kPosArms].push_back(item);
    }
    for (int tab = 0; tab < kTabs; ++tab) std::ranges::stable_sort(m_lists[tab], kTabKinds[tab].order);
    // Needs all four lists to be empty: a single empty tab just shows no rows.
    m_emptyCover->setVisible(std::ranges::all_of(m_lists, [](const auto& list) { return list.empty(); }));
}

void CDlgWeaponReplaceRe::resettableviewui() {
    fillList(widget<TableView>(this, kList), m_lists[m_tab], [this](const serverWeaponInfo&, unsigned index) {
        return m_viewpoint.make([this, index] { onBtnShowClicked(index); });
    });
}

void CDlgWeaponReplaceRe::Reflash() {
    for (unsigned index = 0; index < m_rows->GetCounts(); ++index) {
        if (const serverWeaponInfo* item = itemAt(index)) {
            ReplacementRow::fill(*m_rows->GetItem(index), *item, item->itemId == m_selectedItemId);
        }
    }
}

void CDlgWeaponReplaceRe::resetMenuItemType() {
    for (int tab = 0; tab < kTabs; ++tab) {
        widget<CCheckBox>(this, kFirstTab + tab)->SetCheck(tab == m_tab);
        setPicture(this, kFirstTabPicture + tab,
                   formatText("zhuangbei/knight_equipment_tab_%s%s.png", kTabKinds[tab].name, tab == m_tab ? "2" : ""));
    }
}

const serverWeaponInfo* CDlgWeaponReplaceRe::itemAt(unsigned index) const {
    return index < m_lists[m_tab].size() ? &m_lists[m_tab][index] : nullptr;
}

void CDlgWeaponReplaceRe::onTableLabelClicked(int tab) {
    const bool changed = std::exchange(m_tab, tab) != tab;
    // The boxes are set even when the current tab is tapped again, so that it stays checked; the
    // rows are rebuilt only for another tab.
    resetMenuItemType();
    if (!changed) return;
    resettableviewui();
    Reflash();
}

void CDlgWeaponReplaceRe::tableCellTouched(unsigned index) {
    const serverWeaponInfo* item = itemAt(index);
    if (!item) return;
    m_selectedItemId = item->itemId;
    switch (m_type) {
        case kChange:
            addChild(HeroWeaponOperate::create(item->itemId, m_heroUid, HeroWeaponOperate::kOfferToHero), kDialogZ);
            break;
        case kStrengthen: addChild(CWeaponUpdateOperate::create(*item), kDialogZ); break;
        case kEvolve: addChild(CDlgEvolution::create(item->itemId), kDialogZ); break;
        case kPlainList: break;
    }
    // Moves the mark to the tapped row, for the plain list too, which opens nothing.
    Reflash();
}

void CDlgWeaponReplaceRe::onBtnShowClicked(unsigned index) const {
    if (const serverWeaponInfo* item = itemAt(index)) shareWeapon(*item);
}

void CDlgWeaponReplaceRe::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    const MessageId id{main, sub};
    // Evolving can use up items, so the rows are made anew. For the other two replies the rows
    // stay and are refilled, since the fresh sort may have moved items. The id is compared first,
    // so that a reader gets only its own kind of packet.
    if (id == msg::EvolveWeapon && readEvolveWeaponReply(packet).result == kWeaponEvolved) {
        dlgreset();
    } else if ((id == msg::EquipWeapon && readEquipReply(packet).result == kEquipDone) ||
               (id == msg::StrengthenWeapon && readStrengthenReply(packet).result == kStrengthened)) {
        resetvector();
        Reflash();
    }
}

}  // namespace kavo
