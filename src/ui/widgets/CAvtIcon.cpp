/*
 * Builds a unit's icon as a small tree: the node itself shows the quality frame, and addPart hangs
 * tagged sprites on it. Each creation path looks the unit up, has createFramed make the frame,
 * picture and job symbol, and then adds either a badge or level, or a count of fragments. When the
 * lookup or the frame fails, the second step is skipped and null is returned. The tags are how
 * setColor finds the parts again.
 */
#include "ui/widgets/CAvtIcon.h"

#include <algorithm>
#include <optional>

#include "core/data/tables/Levels.h"
#include "core/data/tables/ResourceTables.h"
#include "core/data/tables/UnitTables.h"
#include "files/Assets.h"
#include "roster/ObjectUnitInfo.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/Format.h"

namespace kavo {
namespace {

constexpr std::string_view g_IconQualityFileName[] = {"etc/main_icon__bg_1.png", "etc/main_icon__bg_2.png",
                                                      "etc/main_icon__bg_3.png", "etc/main_icon__bg_4.png"};
constexpr std::string_view g_IconJobFileName[] = {"etc/main_icon_shield.png", "etc/main_icon_sword.png",
                                                  "etc/main_icon_staff.png", "etc/main_icon_arrow.png"};
constexpr std::size_t kIconResourceName = 1;
constexpr unsigned kMaxShownCount = 99;

// What sets the icon of a material card apart.
struct MaterialLook {
    std::string_view badge;
    // Takes the place of the quality frame on a fragment icon; the badge is for whole cards.
    std::string_view fragmentFrame;
    Size badgeSize{49, 19};
};

// The card type is looked at first, so it wins over the card kind when both would match. No value
// means an ordinary unit, whose icon shows a level instead of a badge.
std::optional<MaterialLook> materialLookOf(const UnitInfoBase& unit) {
    switch (unit.cardType) {
        case CardType::Strengthen: return {{"icons/main_qianghua.png", "etc/main_icon__bg_7.png"}};
        case CardType::Advance: return {{"icons/main_jinhua.png", "etc/main_icon__bg_6.png"}};
        case CardType::Gold: return {{"icons/main_jinbi.png", "etc/main_icon__bg_5.png"}};
        default: break;
    }
    switch (unit.cardKind) {
        case CardKind::GreatSuccess: return {{"icons/main_dachenggong.png", "etc/main_icon__bg_9.png"}};
        case CardKind::SuperSuccess: return {{"icons/main_chaochenggong.png", "etc/main_icon__bg_8.png"}};
        case CardKind::SmallExp: return {{.badge = "icons/main_xiaojingyan.png", .badgeSize = {48, 17}}};
        case CardKind::BigExp: return {{.badge = "icons/main_dajingyan.png", .badgeSize = {48, 17}}};
        case CardKind::SuperExp: return {{.badge = "icons/main_chaojingyan.png"}};
        case CardKind::Evolution: return {{.badge = "icons/main_jinhua.png"}};
        default: return std::nullopt;
    }
}

}  // namespace

std::string_view qualityFramePicture(unsigned quality) {
    // The table starts at kQualityC: quality 3 takes index 2, the picture ending in "bg_3". The
    // range is tested before the unsigned subtraction, which would wrap below kQualityC.
    return g_IconQualityFileName[quality >= kQualityC && quality <= kQualityS ? quality - kQualityC : 0];
}

std::string_view jobSymbolPicture(unsigned job) {
    return job < std::size(g_IconJobFileName) ? g_IconJobFileName[job] : std::string_view();
}

// The fallback serves three cases: no resource entry, an empty icon name, and a named picture that
// does not exist.
std::string unitIconPicture(const UnitInfo& unit) {
    const zhanhunziyuaninfo* resource = getUnitPictureResource(unit);
    if (resource && !resource->name(kIconResourceName).empty()) {
        std::string file = formatText("icons/%s.png", resource->name(kIconResourceName));
        if (assets::exists(file)) return file;
    }
    return "icons/49999_icon.png";
}

Ref<CAvtIcon> CAvtIcon::create(std::uint32_t unitId, unsigned level) {
    const UnitInfo* unit = GetUnitInfoByid(unitId);
    Ref<CAvtIcon> icon = unit ? createFramed(*unit, unit->base.quality) : nullptr;
    if (icon) icon->createAvtIcon(unit->base, level);
    return icon;
}

// Frame and level follow the owned unit's quality, not the table's; picture, job and material look
// still come from the table. The level is worked out from the experience on each creation.
Ref<CAvtIcon> CAvtIcon::create(const ObjectUnitInfo* owned) {
    const UnitInfo* unit = owned ? GetUnitInfoByid(owned->base.unitId) : nullptr;
    Ref<CAvtIcon> icon = unit ? createFramed(*unit, owned->base.quality) : nullptr;
    if (icon) icon->createAvtIcon(unit->base, UnitTransformExp(owned->exp, owned->base.quality).level);
    return icon;
}

Ref<CAvtIcon> CAvtIcon::createPiece(std::uint32_t unitId, unsigned count) {
    const UnitInfo* unit = GetUnitInfoByid(unitId);
    Ref<CAvtIcon> icon = unit ? createFramed(*unit, unit->base.quality) : nullptr;
    if (icon) icon->createAvtIconPiece(unit->base, count);
    return icon;
}

Ref<CAvtIcon> CAvtIcon::createFragPiece(std::uint32_t fragmentId, unsigned count) {
    return createPiece(getFragByid(fragmentId).unitId, count);
}

Ref<CAvtIcon> CAvtIcon::createFramed(const UnitInfo& unit, unsigned quality) {
    Ref<CAvtIcon> icon = makeRef<CAvtIcon>();
    // The frame is this sprite's own picture and the parts sit at fixed points over it, so without
    // it there is no icon.
    if (!icon->setPicture(qualityFramePicture(quality))) return nullptr;
    icon->addPart(kPicture, unitIconPicture(unit), {47.5f, 51.5f});
    if (const auto symbol = jobSymbolPicture(unit.base.job); !symbol.empty()) {
        icon->addPart(kJobSymbol, symbol, {21.5f, 72.5f});
    }
    return icon;
}

void CAvtIcon::createAvtIcon(const UnitInfoBase& unit, unsigned level) {
    const auto material = materialLookOf(unit);
    // The badge child is added either way and merely hidden for an ordinary unit.
    Sprite* badge = addPart(kBadge, material ? material->badge : "", {69.5f, 15});
    badge->setVisible(material.has_value());
    if (material) {
        badge->setTextureRect({Point(), material->badgeSize});
        return;
    }
    constexpr std::string_view digits = "icons/main_icon_%d.png";
    // Level 7 shows as 0 and 7, because the tens digit is drawn even when it is zero.
    addPart(kTensDigit, formatText(digits, level / 10), {74, 10});
    addPart(kUnitsDigit, formatText(digits, level % 10), {88, 10});
    addPart(kNumberSign, "icons/main_icon_lv.png", {53.5f, 10});
}

void CAvtIcon::createAvtIconPiece(const UnitInfoBase& unit, unsigned count) {
    if (const auto material = materialLookOf(unit)) setSpriteTexture(this, material->fragmentFrame);
    // There are two digit places, so 250 is shown as 99.
    count = std::min(count, kMaxShownCount);
    constexpr std::string_view digits = "icons/main_shuipian_%d.png";
    addPart(kTensDigit, formatText(digits, count / 10), {64, 10});
    addPart(kUnitsDigit, formatText(digits, count % 10), {82, 10});
    addPart(kNumberSign, "icons/main_shuipian_x.png", {49, 10});
    addPart(kFragmentMark, "icons/main_suipian.png", {59, 32});
}

Sprite* CAvtIcon::addPart(Tag tag, std::string_view picture, Point at) {
    return addSprite(this, picture, {.at = at, .tag = tag});
}

void CAvtIcon::setColor(Color color) {
    Sprite::setColor(color);
    // Relies on the order of Tag: kFragmentMark comes after kNumberSign and so keeps its colour. A
    // tag put between the two ends of this loop is tinted as well. No icon has all the parts,
    // hence the null check.
    for (int tag = kPicture; tag <= kNumberSign; ++tag) {
        if (Node* part = getChildByTag(tag)) part->setColor(color);
    }
}

}  // namespace kavo
