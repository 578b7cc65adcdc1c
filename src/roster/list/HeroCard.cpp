#include "roster/list/HeroCard.h"

#include "actions/Actions.h"
#include "core/data/tables/Levels.h"
#include "core/data/tables/UnitTables.h"
#include "roster/ObjectUnitInfo.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/Format.h"
#include "ui/widgets/CAvtIcon.h"

namespace kavo {
namespace {

constexpr float kSecondsPerTurn = 8;

std::string_view markerPicture(const UnitInfoBase& kind) {
    if (kind.cardType == CardType::Strengthen) return "icons/main_qianghua.png";
    if (kind.cardType == CardType::Advance) return "icons/main_jinhua.png";
    if (kind.cardType == CardType::Gold) return "icons/main_jinbi.png";
    if (kind.cardKind == CardKind::GreatSuccess) return "icons/main_dachenggong.png";
    if (kind.cardKind == CardKind::SuperSuccess) return "icons/main_chaochenggong.png";
    return {};
}

std::string_view labelPicture(CardKind kind) {
    switch (kind) {
        case CardKind::SmallExp: return "icons/main_xiaojingyan.png";
        case CardKind::BigExp: return "icons/main_dajingyan.png";
        case CardKind::SuperExp: return "icons/main_chaojingyan.png";
        case CardKind::Evolution: return "icons/main_jinhua.png";
        default: return {};
    }
}

void showIfAny(Sprite* sprite, std::string_view picture) {
    setSpriteTexture(sprite, picture);
    sprite->setVisible(!picture.empty());
}

// What both kinds of card share. Gives the unit's table row, or null when there is nothing more to show.
const UnitInfo* dressCard(Sprite* portrait, Sprite* frame, Sprite* badge, std::initializer_list<Sprite*> details,
                          const ObjectUnitInfo* unit) {
    const UnitInfo* row = unit ? GetUnitInfoByid(unit->base.unitId) : nullptr;
    if (unit && !row) return nullptr;

    for (Sprite* part : {frame, badge}) part->setVisible(unit != nullptr);
    for (Sprite* part : details) part->setVisible(unit != nullptr);
    if (!unit) {
        setSpriteTexture(portrait, "knight/team/main_icon0.png");
        SetSelectSoulAction(portrait);
        return nullptr;
    }

    setSpriteTexture(frame, qualityFramePicture(row->base.quality));
    setSpriteTexture(portrait, formatText("icons/%d_icon.png", row->pictureId));
    if (row->base.job >= kJobCount) return nullptr;
    setSpriteTexture(badge, jobSymbolPicture(row->base.job));
    return row;
}

}  // namespace

void SetSelectSoulAction(Node* ring) {
    // A second action would double the speed.
    ring->stopAllActions();
    ring->runAction(act::repeatForever(act::rotateBy(kSecondsPerTurn, 360)));
}

void SetSoulSprite(Sprite* portrait, Sprite* frame, Sprite* badge, Sprite* tens, Sprite* units, Sprite* marker,
                   const ObjectUnitInfo* unit) {
    const UnitInfo* row = dressCard(portrait, frame, badge, {tens, units, marker}, unit);
    if (!row) return;

    const std::uint32_t level = UnitTransformExp(unit->exp, unit->base.quality).level;
    showIfAny(marker, markerPicture(row->base));
    for (const auto& [sprite, digit] : {std::pair(tens, level / 10), std::pair(units, level % 10)}) {
        setSpriteTexture(sprite, formatText("icons/main_icon_%d.png", digit));
        sprite->setVisible(!marker->isVisible());
    }
}

void SetSoulSpritejingyan(Sprite* portrait, Sprite* frame, Sprite* badge, Sprite* label, Sprite* marker,
                          const ObjectUnitInfo* unit) {
    const UnitInfo* row = dressCard(portrait, frame, badge, {marker}, unit);
    if (!row) return;
    showIfAny(label, labelPicture(unit->base.cardKind));
    showIfAny(marker, markerPicture(row->base));
}

}  // namespace kavo
