/*
 * Turns a `ShopContent` into an icon, a details button and texts, each chosen by its kind. The
 * meaning of `value` depends on that kind: a table id for weapons and units, an amount for gold,
 * skill stones and tickets, and two packed numbers for stones. No state is kept here; table rows
 * are looked up anew on each call and tested for null before use.
 */
#include "shop/store/ContentView.h"

#include "core/data/tables/EquipmentTables.h"
#include "core/data/tables/UnitTables.h"
#include "equipment/dialogs/HeroWeaponOperate.h"
#include "equipment/stones/StoneWidgets.h"
#include "main/CStateMain.h"
#include "roster/detail/CLayerDetailDlg.h"
#include "shop/CLayerShop.h"
#include "ui/layout/AddWidgets.h"
#include "ui/text/TextTable.h"
#include "ui/widgets/CAvtIcon.h"

namespace kavo {
namespace {

constexpr Modal kInfoModal{.z = 2000};

// The last two decimal digits and the rest are separate arguments: 1203 becomes `GetStone(3, 12)`.
const fuwenshiinfo* stoneRow(const ShopContent& content) {
    return GetStone(content.value % 100, content.value / 100);
}

Placement shrunkAt(Point at) {
    return {.at = at, .anchor = Node::kAnchorCorner, .scale = 0.8f};
}

// The file name needs only the id, so an id without a table row still gets its icon and lacks just
// the job symbol. The symbol is a child of the icon, so its position counts from the icon and it
// moves along with it.
Node* addWeaponIcon(NodePtr parent, std::uint32_t cellId, Point at) {
    Sprite* icon = addSprite(parent, formatText("weaponicon/%d.png", cellId), corner(at.x, at.y));
    if (const WeaponCell* row = GetWeaponCellByid(cellId)) {
        addSprite(icon, jobSymbolPicture(row->job()), {.at = {5, 55}, .scale = 0.7f});
    }
    return icon;
}

// The quality frame is added to the parent, not to the icon. Moving or removing the returned icon
// leaves the frame where it is. A quality of 5 uses frame 1.
Node* addStoneIcon(NodePtr parent, const fuwenshiinfo* row, Point at) {
    if (!row) return nullptr;
    Sprite* icon = addSprite(parent, stoneIconPicture(*row), shrunkAt(at + Point(10, 0)));
    // The shop's frames repeat for the qualities above the four.
    addSprite(parent, stoneQualityPicture(row->quality % 4), shrunkAt(at + Point(6, 48)));
    return icon;
}

// The shop is looked up when the button is tapped, so the button holds no pointer to it.
void OnBtnSoulClick(std::uint32_t unitId) {
    openUnitDetail(mainScreen<CLayerShop>(), unitId, kInfoModal);
}

void OnBtnWuqiClick(std::uint32_t cellId) {
    openModal(mainScreen<CLayerShop>(), HeroWeaponOperate::createForRow(cellId), kInfoModal);
}

// Takes the result of a lookup directly, so that an unknown id ends as an empty text.
template <class Row>
std::string nameOf(const Row* row) {
    return row ? row->name : std::string();
}

}  // namespace

// Units and stones are shrunk to 0.8, while the other kinds are added at the size of their
// picture. Null comes back for a stone without a table row.
Node* addContentIcon(NodePtr parent, const ShopContent& content, Point at) {
    const auto addPicture = [&](std::string_view file) { return addSprite(parent, file, corner(at.x, at.y)); };
    switch (content.kind) {
        case ContentKind::Weapon: return addWeaponIcon(parent, content.value, at);
        case ContentKind::Unit: return addAt(parent, CAvtIcon::create(content.value, 1), shrunkAt(at));
        case ContentKind::Gold: return addPicture("etc/map_packs_libao_jinbi.png");
        case ContentKind::SkillStones: return addPicture("etc/map_packs_zaixianjiangli_jinengshi.png");
        case ContentKind::Stone: return addStoneIcon(parent, stoneRow(content), at);
        case ContentKind::Tickets: return addPicture("etc/map_packs_zaixianjiangli_hunluoquan.png");
    }
    return nullptr;
}

// The row is checked before the button is added, so an unknown id gets no button at all. The
// closure keeps the id by value, since `content` is only a reference and may be gone by the time
// of the tap.
void addInfoButton(NodePtr parent, const ShopContent& content, Point at) {
    const std::uint32_t id = content.value;
    if (content.kind == ContentKind::Unit && GetUnitInfoByid(id)) {
        addTouchArea(parent, kContentIconSize, corner(at.x, at.y), [id] { OnBtnSoulClick(id); });
    } else if (content.kind == ContentKind::Weapon && GetWeaponCellByid(id)) {
        addTouchArea(parent, kContentIconSize, corner(at.x, at.y), [id] { OnBtnWuqiClick(id); });
    }
}

// Gold puts the amount first, as in 5000 and then the word for gold; skill stones and tickets put
// it last, as in the name followed by X 20.
std::string contentTitle(const ShopContent& content) {
    switch (content.kind) {
        case ContentKind::Weapon: return nameOf(GetWeaponCellByid(content.value));
        case ContentKind::Unit: return nameOf(GetUnitInfoByid(content.value));
        case ContentKind::Gold: return formatText("%d %s", content.value, getStringByName("shop_gold"));
        case ContentKind::SkillStones: return formatText("%s X %d", getStringByName("shop_skillstone"), content.value);
        case ContentKind::Stone: return nameOf(stoneRow(content));
        case ContentKind::Tickets: return formatText("%s X %d", getStringByName("shop_hlticket"), content.value);
    }
    return {};
}

// Gold and skill stones show the bare number. Tickets do not, and take the full title with name
// and amount. Three equal units give the name followed by X3.
std::string cellCaption(const PackCell& cell) {
    const ShopContent& content = cell.content;
    if (content.kind == ContentKind::Gold || content.kind == ContentKind::SkillStones) {
        return std::to_string(content.value);
    }
    // War souls carry their count, since equal ones share a cell.
    if (content.kind == ContentKind::Unit) return formatText("%sX%d", contentTitle(content), cell.count);
    return contentTitle(content);
}

}  // namespace kavo
