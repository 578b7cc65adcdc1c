/*
 * Draws one equipment item in one of four modes, fixed by m_type at `init`. The two owned modes
 * fetch the item from g_pMyInfo by m_itemId on every refresh, while the other two build it once
 * from a table row. `refalshUI` does all the drawing and runs again after a successful
 * strengthening. The exchange and equip buttons either open LayerEquipCmp or send the put-on
 * request themselves, and `onEquipReply` handles the answer.
 */
#include "equipment/dialogs/HeroWeaponOperate.h"

#include "core/data/CMyInfo.h"
#include "core/data/tables/EquipmentTables.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "equipment/SetBonusText.h"
#include "equipment/WeaponIcon.h"
#include "equipment/WeaponMessages.h"
#include "equipment/WeaponWidgets.h"
#include "equipment/dialogs/LayerEquipCmp.h"
#include "ui/circlescene.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/ScreenPos.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

enum Tag {
    kBackButton = 2,
    kExchangeButton = 4,
    kEquipButton = 6,
    kShowButton = 8,
    kIcon = 10,
    kName = 11,
    kLevel = 13,
    kOwner = 14,
    kSlotKind = 15,
    kSpareLevel = 113,
    kFirstDetailPicture = 501,
    kExplanationList = 2001,
};

struct RowTags {
    int picture;
    int background;
    int value;
    int spareValue;  // never shown
};

// The attributes, then the short text.
constexpr std::array<RowTags, kAttributeLines + 1> kRows{{{20, 21, 22, 122}, {30, 31, 32, 132}, {40, 41, 42, 142}}};

// By `SlotType`.
constexpr std::string_view kSlotKindKeys[] = {"zhuangbeileibie0", "zhuangbeileibie1", "zhuangbeileibie2",
                                              "zhuangbeileibie3"};

constexpr int kCompareZ = 10;

// The figures are the given row's, because a chat link makes up a row that holds those of the posted item.
serverWeaponInfo itemOfRow(const WeaponCell& row) {
    // There is no owned item behind a row, so the row's id also serves as the item id. The cell is
    // looked up in the table instead of pointing at the given row, which may be a made-up one, and
    // is null if the table lacks the id.
    return {.itemId = row.id,
            .cellId = row.id,
            .strengthenLevel = row.initStrengthen,
            .evolveStage = row.initStage,
            .attr = row.baseAttr,
            .cell = GetWeaponCellByid(row.id)};
}

void placeButton(Node& dialog, Tag tag, Point corner) {
    Node* button = widget<MenuItem>(dialog, tag);
    // With the anchor at the corner, the position given is that of the button's corner and does
    // not depend on its size.
    button->setAnchorPoint(Node::kAnchorCorner);
    button->setPosition(corner);
}

void showRow(Node& dialog, const RowTags& row, bool visible) {
    for (const int tag : {row.picture, row.background, row.value}) showWidget(dialog, tag, visible);
}

void fillRow(Node& dialog, const RowTags& row, std::string_view picture, std::string_view text) {
    showRow(dialog, row, true);
    setPicture(dialog, row.picture, picture);
    setText(dialog, row.value, text);
}

void addParagraph(Node& page, std::string_view text, Point at, Size box = {300, 100}) {
    addLabel(page, text, {.size = 16, .box = box, .align = TextAlignment::Left, .font = kSystemFont},
             corner(at.x, at.y));
}

}  // namespace

Ref<HeroWeaponOperate> HeroWeaponOperate::createForRow(std::uint32_t cellId) {
    const WeaponCell* row = GetWeaponCellByid(cellId);
    return row ? create(0, 0, kViewOnly, row) : nullptr;
}

bool HeroWeaponOperate::init(std::uint32_t itemId, std::uint32_t unitUid, DlgType type, const WeaponCell* row) {
    m_itemId = itemId;
    m_unitUid = unitUid;
    m_type = type;
    // Needs m_type, which `isOwned` reads, to be set already. A row passed with an owned type is
    // ignored; a view type without a row leaves the item empty, and `refalshUI` then draws
    // nothing.
    if (!isOwned() && row) m_item = itemOfRow(*row);

    buildScreen({.file = "zhuangbei/heroweaponopreatedlg.xml", .background = {0, 0, 0, 210}});
    menu()->setTouchPriority(kEquipmentMenuPriority);
    bindButtons();
    setLabelRight(this, {kLevel, kSpareLevel});
    refalshUI();
    for (const RowTags& tags : kRows) {
        setLabelRight(this, {tags.value, tags.spareValue});
        for (const int tag : {tags.picture, tags.background, tags.spareValue}) hideWidget(this, tag);
    }

    // The guide points at the exchange button, which leads to the comparison only in this mode.
    if (m_type == kOwned) {
        const Rect button = GetNodeRect(widget<MenuItem>(this, kExchangeButton));
        guides().declare(kGuideEquip, 4, button, {}, {}, getStringByName("tutorial_equipweapon7"));
        guides().next(kGuideEquip, 4);
    }
    return true;
}

void HeroWeaponOperate::bindButtons() {
    bindButton(
        this, kBackButton, [this] { onBackClicked(); }, sound::kCancel);
    if (isOwned()) {
        // One handler serves both buttons, since `arrangeButtons` hides one of them and the mode
        // decides what a click does.
        for (const int tag : {kExchangeButton, kEquipButton}) bindButton(this, tag, [this] { onExchangeClicked(); });
        bindButton(this, kShowButton, [this] { onShowClicked(); });
    } else {
        // A table row can be neither worn nor posted from here, so only the back button remains,
        // and it moves to a new place.
        for (const int tag : {kExchangeButton, kEquipButton, kShowButton}) moveOutOfSight(this, tag);
        placeButton(*this, kBackButton, {193, 188});
    }
}

void HeroWeaponOperate::refalshUI() {
    // An item that has gone from the list stays on the screen as it was last seen.
    if (const serverWeaponInfo* owned = isOwned() ? g_pMyInfo->weaponById(m_itemId) : nullptr) m_item = *owned;
    // The methods below use the cell without checking it. Their order counts too:
    // `setWeaponDetailInfo` writes over labels that `showAttributeRows` has filled.
    if (!m_item.cell) return;
    arrangeButtons();
    showHeading();
    showAttributeRows();
    setWeaponDetailInfo();
    showExplanation();
}

void HeroWeaponOperate::arrangeButtons() {
    // The hero already wears this very item, so there is nothing to put on; the back and show
    // buttons share the space.
    if (m_type == kOfferToHero && m_item.ownerUnitId == m_unitUid) {
        moveOutOfSight(this, kExchangeButton);
        moveOutOfSight(this, kEquipButton);
        placeButton(*this, kBackButton, {267, 189});
        placeButton(*this, kShowButton, {119, 189});
    }
    // An id of 0 means that the hero has nothing in this position. Then the equip button stays and
    // the exchange button is hidden; with any other id it is the reverse.
    const bool positionTaken = g_pMyInfo->GetWeaponOnlyidByUnitPos(m_unitUid, m_item.cell->wornPosition()) != 0;
    hideWidget(this, positionTaken ? kEquipButton : kExchangeButton);
}

void HeroWeaponOperate::showHeading() {
    const auto slot = static_cast<std::size_t>(m_item.cell->slotType);
    // Only slot types 0 to 3 have a text; for a higher one the label keeps what it had.
    if (slot < std::size(kSlotKindKeys)) setTextKey(this, kSlotKind, kSlotKindKeys[slot]);
    drawOwnedWeapon(widget(this, kIcon), m_item);
    setWeaponName(this, kName, *m_item.cell);
    setNumberText(this, kLevel, m_item.strengthenLevel);
    if (isOwned()) setOwnerText(this, kOwner, m_item);
    if (m_type == kViewOnly) hideWidget(this, kOwner);
    if (m_type == kOfferToHero) setText(this, kSpareLevel, "");
}

void HeroWeaponOperate::showAttributeRows() {
    for (const RowTags& row : kRows) showRow(*this, row, false);
    // Counts the filled rows, so it is also the index of the next free one.
    std::size_t used = 0;
    for (const Attribute attribute : shownAttributes(*m_item.cell)) {
        fillRow(*this, kRows[used++], attributePicture(attribute), std::to_string(m_item.attr[attribute]));
    }
    // The short text follows the attributes but never takes the first row: with 0 or 1 attributes
    // it goes into row 1, with 2 into row 2. kRows has one row more than kAttributeLines, so it
    // fits as long as no more than that many attributes are shown.
    fillRow(*this, kRows[std::max<std::size_t>(used, 1)], "etc/knight_equipment_appraise.png", m_item.cell->desc);
}

void HeroWeaponOperate::setWeaponDetailInfo() {
    int listed = 0;
    for (const Attribute attribute : detailAttributes(m_item)) {
        // There are only two rows; any further attribute takes the place of the first.
        const int row = ++listed == 2 ? 1 : 0;
        setDetailPicture(this, kFirstDetailPicture + row, attribute);
        setNumberText(this, kRows[row].value, m_item.attr[attribute]);
    }
}

void HeroWeaponOperate::showExplanation() {
    const Ref<Sprite> page = makeRow("empty.png");
    page->setContentSize({200, 100});
    addSprite(page, "zhuangbei/goods_explain_2.png", corner(0, 130));
    addParagraph(*page, m_item.cell->explain, {10, 110}, {295, 60});
    addSprite(page, "zhuangbei/goods_suit.png", corner(0, 0));
    // Null for an item that belongs to no set, which gets one fixed text. Otherwise three
    // paragraphs follow, each 30 lower than the one before.
    if (const WeaponTier* set = getWeaponTierByWeaponid(m_item.cellId)) {
        addParagraph(*page, getTaozhuangContent(*set, 2), {10, -5});
        addParagraph(*page, getTaozhuangContent(*set, 3), {10, -35});
        addParagraph(*page, getTaozhuangContent(*set, 4), {10, -65});
    } else {
        addParagraph(*page, getStringByName("zhuangbei_xiangxi_0"), {10, 0});
    }
    showWidget(this, kExplanationList);
    setRows(widget<TableView>(this, kExplanationList), {page});
}

void HeroWeaponOperate::onBackClicked() {
    if (m_type != kChatLink) {
        removeFromParent();
    } else if (m_requestClose) {
        m_requestClose();
    }
}

void HeroWeaponOperate::onExchangeClicked() {
    // LayerEquipCmp refuses an item without a cell, and the request below needs the cell for its
    // position.
    if (!m_item.cell) return;
    if (m_type == kOwned) {
        guides().finish(kGuideEquip);
        // The comparison is a child of this dialog, so it goes away together with it.
        addChild(LayerEquipCmp::create(m_item), kCompareZ);
    } else {
        sendWithCircle(putOnRequest(m_item.itemId, m_unitUid, m_item.cell->wornPosition()));
    }
}

void HeroWeaponOperate::onShowClicked() {
    if (m_item.cell) shareWeapon(m_item);
    if (m_type == kOwned) removeFromParent();
}

void HeroWeaponOperate::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    // The view modes wait for no reply, and their figures come from a table row.
    if (!isOwned()) return;
    const MessageId id{main, sub};
    if (id == msg::EquipWeapon) onEquipReply(packet);
    // The reply is read only for its result. The new figures come from g_pMyInfo, which must
    // already hold them when the message arrives here.
    if (id == msg::StrengthenWeapon && readStrengthenReply(packet).result == kStrengthened) refalshUI();
}

void HeroWeaponOperate::onEquipReply(Packet& packet) {
    // Lifted before the result is looked at, so a refusal does not leave the screen blocked.
    circlescene::hidecircle();
    const EquipReply reply = readEquipReply(packet);
    if (reply.result != kEquipDone) return showEquipRefusal(reply.result);
    if (reply.putOn()) {
        showTip("dlg_equipweapon_sus");
        // The dialog may be destroyed by this call, so the code after it uses the guide alone and
        // no members.
        removeFromParent();
    }
    guides().declare(kGuideEquip, 6, {}, "tutorial_equipweapon5");
    guides().nextWithCover(kGuideEquip, 6, {.autoFinish = true});
    guides().declare(kGuideEquip, 7, returnToMapRect(), {}, {}, getStringByName("returntomap"));
}

}  // namespace kavo
