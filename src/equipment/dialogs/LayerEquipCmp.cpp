/*
 * Compares an owned item with what the team's heroes of the fitting job wear in the same position,
 * and lets the player choose who puts it on. `init` copies the item and fills the list; each row
 * binds its button to the uid of its hero. A click sends the request, and the reply closes the
 * dialog if the item was put on. `init` rejects an item without a cell, so the other methods use
 * m_item.cell unchecked.
 */
#include "equipment/dialogs/LayerEquipCmp.h"

#include "core/data/CMyInfo.h"
#include "core/data/tables/EquipmentTables.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/Levels.h"
#include "core/data/tables/UnitTables.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "equipment/WeaponIcon.h"
#include "equipment/WeaponMessages.h"
#include "equipment/WeaponWidgets.h"
#include "ui/circlescene.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "ui/widgets/CAvtIcon.h"

namespace kavo {
namespace {

enum Tag { kBackButton = 1, kIcon = 10, kName = 11, kLevel = 12, kNoHeroNotice = 20, kHeroList = 300 };

enum RowTag {
    kQualityFrame = 2,
    kPortrait = 3,
    kJobBadge = 4,
    kTensDigit = 6,
    kUnitsDigit = 7,
    kTeamSlot = 8,
    kEquipButton = 10,
};

// The same under the offered item and in a hero's row, but that only a row has the difference.
struct LineTags {
    int picture;
    int background;
    int value;
    int difference;
};

constexpr std::array<LineTags, kAttributeLines> kLines{{{40, 41, 42, 43}, {50, 51, 52, 53}}};
constexpr Color kLossColor{230, 28, 28};

// Going through the slots from 1 upwards gives the heroes in team order and skips empty slots. The
// pointers lead into g_pMyInfo->units, so use them at once and do not store them.
std::vector<const ObjectUnitInfo*> teamMembersOfJob(std::uint8_t job) {
    std::vector<const ObjectUnitInfo*> heroes;
    for (std::uint32_t slot = 1; slot <= kTeamSize; ++slot) {
        const auto fits = [&](const ObjectUnitInfo& hero) { return hero.teamSlot == slot && hero.base.job == job; };
        if (const ObjectUnitInfo* hero = findLastRow(g_pMyInfo->units, fits)) heroes.push_back(hero);
    }
    return heroes;
}

Attributes attributesWornBy(const ObjectUnitInfo& hero, std::uint8_t position) {
    const serverWeaponInfo* worn = g_pMyInfo->weaponById(g_pMyInfo->GetWeaponOnlyidByUnitPos(hero.uid, position));
    // With nothing worn all values are zero, so the whole offered value counts as gain: 120
    // offered gives "+120".
    return worn ? worn->attr : Attributes{};
}

void showHeroCard(Node& row, const ObjectUnitInfo& hero) {
    setPicture(row, kQualityFrame, qualityFramePicture(hero.base.quality));
    if (const UnitInfo* kind = GetUnitInfoByid(hero.base.unitId)) {
        setPicture(row, kPortrait, formatText("icons/%d_icon.png", kind->pictureId));
    }
    setPicture(row, kJobBadge, jobSymbolPicture(hero.base.job));
    // The level is not stored with the hero but derived from experience and quality.
    const std::uint32_t level = UnitTransformExp(hero.exp, hero.base.quality).level;
    // Each digit has its own picture: level 42 gives 4 and 2, level 7 gives 0 and 7. This works up
    // to level 99.
    setPicture(row, kTensDigit, formatText("icons/main_icon_%d.png", level / 10));
    setPicture(row, kUnitsDigit, formatText("icons/main_icon_%d.png", level % 10));
    setPicture(row, kTeamSlot, formatText("icons/main_use_%d.png", hero.teamSlot));
}

void showValues(Node& root, const std::vector<Attribute>& shown, const Attributes& values) {
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        const LineTags& line = kLines[i];
        for (const int tag : {line.picture, line.background, line.value}) showWidget(root, tag, i < shown.size());
        // Lines without an attribute are hidden above and must stop here, as shown[i] would lie
        // beyond the end.
        if (i >= shown.size()) continue;
        setPicture(root, line.picture, attributePicture(shown[i]));
        setLabelRight(root, {line.value});
        setNumberText(root, line.value, values[shown[i]]);
    }
}

void showDifference(Node& row, int tag, std::uint32_t offered, std::uint32_t worn) {
    setLabelRight(row, {tag});
    // The values are unsigned, so the smaller is taken from the larger and the sign is written by
    // hand. 30 offered against 50 worn gives "-20", where a plain subtraction would wrap to a huge
    // number. Equal values show "+0" in the colour of a gain.
    if (offered >= worn) {
        setText(row, tag, formatText("+%d", offered - worn), kGainColor);
    } else {
        setText(row, tag, formatText("-%d", worn - offered), kLossColor);
    }
}

}  // namespace

bool LayerEquipCmp::init(const serverWeaponInfo& item) {
    if (!item.cell) return false;
    m_item = item;
    buildScreen({.file = "zhuangbei/equipcompare.xml", .animLayer = "LayerEquipCmp", .menuZ = 4});
    menu()->setTouchPriority(kEquipmentMenuPriority);
    bindCloseButton(this, kBackButton);
    setTextKey(this, kNoHeroNotice, "qmv_dlg_titlename_16");

    // A fixed rectangle, not measured from the layout, so it must be changed by hand when the
    // first row's button moves.
    constexpr Rect kFirstEquipButton{231, 407, 96, 34};
    guides().declare(kGuideEquip, 5, kFirstEquipButton, "tutorial_equipweapon8");
    guides().next(kGuideEquip, 5);
    refalshUI();
    return true;
}

void LayerEquipCmp::refalshUI() {
    showOfferedItem();
    const std::vector<const ObjectUnitInfo*> heroes = teamMembersOfJob(m_item.cell->job());
    showWidget(this, kNoHeroNotice, heroes.empty());

    // The layout holds a row for every place in the team; those that no hero needs are dropped.
    auto* list = widget<TableView>(this, kHeroList);
    // The Refs keep the chosen rows alive while `setRows` changes the list's contents.
    std::vector<Ref<Node>> rows;
    for (const ObjectUnitInfo* hero : heroes) {
        // The number of rows taken so far is also the index of the next one. If the layout runs
        // out of rows, the remaining heroes are left out.
        Node* row = rowsOf(list)->GetItem(static_cast<unsigned>(rows.size()));
        if (!row) break;
        fillRow(*row, *hero);
        rows.emplace_back(row);
    }
    setRows(list, rows);
}

void LayerEquipCmp::showOfferedItem() {
    setWeaponName(this, kName, *m_item.cell);
    drawOwnedWeapon(widget(this, kIcon), m_item);
    setLabelRight(this, {kLevel});
    setNumberText(this, kLevel, m_item.strengthenLevel);
    showValues(*this, shownAttributes(*m_item.cell), m_item.attr);
}

void LayerEquipCmp::fillRow(Node& row, const ObjectUnitInfo& hero) {
    showHeroCard(row, hero);
    // The uid is captured by value, because the hero itself belongs to the player's data and may
    // have changed by the time of the click.
    bindButton(row, kEquipButton, [this, uid = hero.uid] { onEquipClicked(uid); });

    const std::vector<Attribute> shown = shownAttributes(*m_item.cell);
    const Attributes worn = attributesWornBy(hero, m_item.cell->wornPosition());
    showValues(row, shown, worn);
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        // Handled here and not in `showValues`, which also draws the offered item, where there is
        // no such label.
        showWidget(row, kLines[i].difference, i < shown.size());
        if (i < shown.size()) showDifference(row, kLines[i].difference, m_item.attr[shown[i]], worn[shown[i]]);
    }
}

void LayerEquipCmp::onEquipClicked(std::uint32_t unitUid) {
    guides().finish(kGuideEquip);
    // The busy circle stays until `PaserMsg` receives the answer.
    sendWithCircle(putOnRequest(m_item.itemId, unitUid, m_item.cell->wornPosition()));
}

void LayerEquipCmp::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    if (MessageId{main, sub} != msg::EquipWeapon) return;
    circlescene::hidecircle();
    // The item dialog underneath tells of a refusal.
    const EquipReply reply = readEquipReply(packet);
    // After a refusal the dialog stays open, so another hero can be tried.
    if (reply.result != kEquipDone || !reply.putOn()) return;
    showTip("dlg_equipweapon_sus");
    removeFromParent();
}

}  // namespace kavo
