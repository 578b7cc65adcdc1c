/*
 * Fills the widgets that show one item, such as its name, owner and attribute pictures, and gives
 * tips and chat links about it. The attributes to show come from two sources: shownAttributes
 * picks them from the table row, detailAttributes from the item's own figures. The functions keep
 * no state. Those that fill widgets find them by tag under the root passed in, so the layout must
 * be loaded first.
 */
#include "equipment/WeaponWidgets.h"

#include "core/data/CMyInfo.h"
#include "core/data/tables/EquipmentTables.h"
#include "core/data/tables/UnitTables.h"
#include "equipment/WeaponMessages.h"
#include "main/CLayerMain.h"
#include "main/CStateMain.h"
#include "render/Label.h"
#include "render/Sprite.h"
#include "social/ChatLink.h"
#include "ui/circlescene.h"
#include "ui/layout/ScreenPos.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextStyle.h"
#include "ui/text/TextTable.h"

namespace kavo {

// Growth counts as well as the base, so an attribute that starts at zero but grows gets a line.
// The scan stops at two: with figures at indexes 0, 2 and 4, index 4 is left out.
std::vector<Attribute> shownAttributes(const WeaponCell& cell) {
    std::vector<Attribute> shown;
    for (std::size_t i = 0; i < kAttributeCount && shown.size() < kAttributeLines; ++i) {
        if (cell.baseAttr[i] != 0 || cell.growthAttr[i] != 0) shown.push_back(static_cast<Attribute>(i));
    }
    return shown;
}

std::string_view attributePicture(Attribute attribute) {
    static constexpr std::array<std::string_view, kAttributeCount> kPictures{
        "etc/knight_equipment_hp.png",   "etc/knight_equipment_rehealth.png", "etc/knight_equipment_atk.png",
        "etc/knight_equipment_matk.png", "etc/knight_equipment_def.png",      "etc/knight_equipment_mdef.png"};
    return kPictures[attribute];
}

void showFigure(Node& root, const FigureTags& figure, bool visible) {
    for (const int tag : {figure.picture, figure.background, figure.value}) showWidget(root, tag, visible);
}

std::vector<Attribute> detailAttributes(const serverWeaponInfo& item) {
    std::vector<Attribute> attributes{kHp, kRecovery, kMagicDefence, kMagicAttack, kDefence, kAttack};
    // The list starts in display order and only loses entries, so the order survives; an item with
    // no figures gives an empty list.
    std::erase_if(attributes, [&](Attribute attribute) { return item.attr[attribute] == 0; });
    return attributes;
}

void setDetailPicture(NodePtr root, const TagPath& path, Attribute attribute) {
    // Indexed by the attribute, as the pictures are numbered in another order: index 0 loads
    // goods_tips_4.png, index 2 goods_tips_2.png.
    static constexpr std::array<int, kAttributeCount> kPictureNumbers{4, 5, 2, 3, 6, 7};
    auto* sprite = widget<Sprite>(root, path);
    sprite->setPicture(formatText("zhuangbei/qianghua/goods_tips_%d.png", kPictureNumbers[attribute]));
    sprite->setTextureRect({0, 0, 44, 19});
}

void setWeaponName(NodePtr root, const TagPath& path, const WeaponCell& cell) {
    setText(root, path, cell.name, getWeaponColorByqua(cell.quality));
}

void setOwnerText(NodePtr root, const TagPath& path, const serverWeaponInfo& item) {
    // An owner id of 0 and an id that finds no unit both read as unequipped. A unit found without
    // a table row still counts as an owner, with an empty name.
    const ObjectUnitInfo* owner = item.ownerUnitId != 0 ? g_pMyInfo->GetObjectUnitInfoByid(item.ownerUnitId) : nullptr;
    if (!owner) return setText(root, path, getStringByName("dlg_unequiped"), kWhite);
    const UnitInfo* kind = GetUnitInfoByid(owner->base.unitId);
    setText(root, path, formatKey("dlg_equiped", kind ? kind->name : ""), kGold);
}

void setLabelRight(NodePtr root, std::initializer_list<int> tags) {
    for (const int tag : tags) {
        auto* label = findWidget<Label>(root, tag);
        if (!label) continue;
        label->setHorizontalAlignment(TextAlignment::Right);
        label->setVerticalAlignment(VerticalAlignment::Center);
        label->setDimensions({69, 24});
    }
}

void moveOutOfSight(NodePtr root, const TagPath& path) {
    widget(root, path)->setPosition({2048, 2048});
}

void showEquipRefusal(std::uint8_t result) {
    switch (result) {
        case kEquipNoItem: showTip("dlg_no_equip"); break;
        case kEquipWrongJob: showTip("dlg_wrong_job"); break;
        case kEquipSameItem: showTip("same_weapon"); break;
        default: break;
    }
}

void shareWeapon(const serverWeaponInfo& item) {
    sendChatLink("wuqi", item.cellId, item.itemId);
}

Rect returnToMapRect() {
    return mainFrame() ? GetNodeRect(mainFrame()->GetReturnToMapBtn()) : Rect();
}

}  // namespace kavo
