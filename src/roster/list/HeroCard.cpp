/*
 * Fills the sprites of a hero card from a war soul's record and its row in the unit table. Both
 * kinds of card go through `dressCard` first, which sets the portrait, frame and badge and shows
 * or hides the remaining sprites. They add their own digits, label or marker only if it returns a
 * row; null ends the work for an empty slot, an unknown unit or a job outside the table. Nothing
 * is kept between calls, so a card can be dressed again with another record.
 */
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

// A full turn of 360 degrees in 8 seconds is 45 degrees per second.
constexpr float kSecondsPerTurn = 8;

// The frame that each part of a card shows of its picture.
constexpr Size kFrameSize{95, 103};
constexpr Size kPortraitSize{95, 103};
constexpr Size kEmptySlotSize{86, 86};
constexpr Size kBadgeSize{43, 42};
constexpr Size kDigitSize{14, 11};
constexpr Size kLabelSize{48, 17};
constexpr Size kMarkerSize{49, 19};

// The card type goes before the card kind: a Strengthen card whose kind is GreatSuccess gets the
// Strengthen picture. An empty result means that the card has no marker.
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

// `setFramedPicture` ignores an empty name and would leave the earlier picture in place, so the
// sprite has to be hidden as well.
void showIfAny(Sprite* sprite, std::string_view picture, Size frame) {
    setFramedPicture(sprite, picture, frame);
    sprite->setVisible(!picture.empty());
}

// What both kinds of card share. Gives the unit's table row, or null when there is nothing more to show.
const UnitInfo* dressCard(Sprite* portrait, Sprite* frame, Sprite* badge, std::initializer_list<Sprite*> details,
                          const ObjectUnitInfo* unit) {
    const UnitInfo* row = unit ? GetUnitInfoByid(unit->base.unitId) : nullptr;
    // This return comes before any sprite is touched, which is how an unknown unit leaves the card
    // unchanged. A null unit passes on to the empty slot below.
    if (unit && !row) return nullptr;

    for (Sprite* part : {frame, badge}) part->setVisible(unit != nullptr);
    for (Sprite* part : details) part->setVisible(unit != nullptr);
    if (!unit) {
        setFramedPicture(portrait, "knight/team/main_icon0.png", kEmptySlotSize);
        SetSelectSoulAction(portrait);
        return nullptr;
    }

    setFramedPicture(frame, qualityFramePicture(row->base.quality), kFrameSize);
    setFramedPicture(portrait, formatText("icons/%d_icon.png", row->pictureId), kPortraitSize);
    // The frame and portrait do not depend on the job, so they are already set here. The badge
    // picture is looked up only for a job below `kJobCount`.
    if (row->base.job >= kJobCount) return nullptr;
    setFramedPicture(badge, jobSymbolPicture(row->base.job), kBadgeSize);
    return row;
}

}  // namespace

void setFramedPicture(NodePtr node, std::string_view file, Size frame) {
    auto* sprite = node.as<Sprite>();
    // The rectangle is changed only after the picture has loaded; on failure the sprite keeps both
    // its old picture and its old frame.
    if (sprite && !file.empty() && sprite->setPicture(file)) sprite->setTextureRect({Point(), frame});
}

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
    showIfAny(marker, markerPicture(row->base), kMarkerSize);
    // Level 37 gives the digits 3 and 7, and level 5 gives 0 and 5, so the leading zero is shown.
    for (const auto& [sprite, digit] : {std::pair(tens, level / 10), std::pair(units, level % 10)}) {
        setFramedPicture(sprite, formatText("icons/main_icon_%d.png", digit), kDigitSize);
        // The digits give way to the marker. Its visibility must therefore be settled by
        // `showIfAny` before this loop.
        sprite->setVisible(!marker->isVisible());
    }
}

void SetSoulSpritejingyan(Sprite* portrait, Sprite* frame, Sprite* badge, Sprite* label, Sprite* marker,
                          const ObjectUnitInfo* unit) {
    const UnitInfo* row = dressCard(portrait, frame, badge, {marker}, unit);
    if (!row) return;
    // A card of another kind shows its job badge, as much of it as the label's frame holds.
    const std::string_view kindLabel = labelPicture(unit->base.cardKind);
    showIfAny(label, kindLabel.empty() ? jobSymbolPicture(row->base.job) : kindLabel, kLabelSize);
    showIfAny(marker, markerPicture(row->base), kMarkerSize);
}

}  // namespace kavo
