/*
 * Draws the team's slots on a screen whose layout already holds the buttons, hints, covers and
 * badges; only the animated figures are created here. Building binds the taps and styles the
 * labels, and each later show redraws all slots from the members given, whether filled or empty.
 * Callers count slots from 1, and the tags and the figure array are offset from that by one.
 */
#include "roster/team/TeamSlots.h"

#include "armature/BatchNodeManager.h"
#include "battle/figures/CAvatar.h"
#include "core/data/tables/Levels.h"
#include "core/data/tables/UnitTables.h"
#include "roster/list/HeroCard.h"
#include "ui/ILayer.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/OptionalWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/Format.h"
#include "ui/widgets/CCStrokeLabel.h"

namespace kavo {
namespace {

// Those of slot 1.
enum FirstTag {
    kButton = 5011,
    kHint = 5061,
    // The four hint tags end at 5064, directly before this one, so a fifth slot would collide with
    // the covers.
    kCover = 5065,
    kJobIcon = 5201,
    kQualityStone = 5211,
    kLevel = 5221,
    kCaption = 5231,
    kHighlight = 5300,
};

void stroke(NodePtr node, Color color, Color shadow) {
    auto* label = node.as<CCStrokeLabel>();
    // A widget of another label class keeps the look it has in the layout.
    if (!label) return;
    label->setcolor(color);
    label->setShadowcolor(shadow);
    label->setStrokeSize(2);
}

}  // namespace

void showChooseHint(Node& hint, bool visible) {
    // A hint may still be moving from an earlier call. Stopping it and turning it upright lets the
    // action start afresh instead of running on top of the old one.
    hint.stopAllActions();
    hint.setRotation(0);
    hint.setVisible(visible);
    if (visible) SetSelectSoulAction(&hint);
}

void TeamSlots::build(const std::function<void(std::uint32_t)>& onTap) {
    for (std::uint32_t slot = 1; slot <= kTeamSize; ++slot) {
        bindButton(m_screen, button(slot)->getTag(), [onTap, slot] { onTap(slot); });
        stroke(part(kCaption, slot), {177, 142, 90}, {56, 38, 6});
        stroke(part(kLevel, slot), {238, 189, 105}, {83, 51, 6});
    }
    hideOptionalWidgets(m_screen, {5321, 5322, 5323, 5324});
}

Node* TeamSlots::part(int firstTag, std::uint32_t slot) const {
    // Slot 3 of kLevel gives 5221 + 3 - 1, or 5223.
    return widget(m_screen, firstTag + static_cast<int>(slot) - 1);
}

Node* TeamSlots::button(std::uint32_t slot) const {
    return part(kButton, slot);
}

void TeamSlots::highlight(std::uint32_t slot) {
    // Slot 0 matches none and so turns all the highlights off.
    for (std::uint32_t each = 1; each <= kTeamSize; ++each) part(kHighlight, each)->setVisible(each == slot);
}

void TeamSlots::show(const Members& members) {
    // The screen also redraws while another lies over it.
    const BatchLayerScope keepCurrentLayer;
    m_screen.refreshAnimLayer();
    for (std::uint32_t slot = 1; slot <= kTeamSize; ++slot) {
        const ObjectUnitInfo* member = memberInSlot(members, slot);
        showFigure(slot, member);
        showBadges(slot, member);
        showChooseHint(*part(kHint, slot), !member);
        part(kCover, slot)->setVisible(!member);
    }
}

void TeamSlots::showFigure(std::uint32_t slot, const ObjectUnitInfo* member) {
    // The field is emptied as the old figure is handed over for removal, so no pointer to it
    // remains if the slot is now empty.
    m_screen.removeAnim(std::exchange(m_figures[slot - 1], nullptr));
    if (!member) return;
    CAvatar* figure = m_screen.addAnim(CAvatar::create(member->base.unitId));
    figure->setZOrder(0);
    // The figures stand 114 apart, from x 70 for slot 1 to 412 for slot 4.
    figure->setPosition(static_cast<float>(70 + 114 * (slot - 1)), 490);
    figure->playIdle();
    m_figures[slot - 1] = figure;
}

void TeamSlots::showBadges(std::uint32_t slot, const ObjectUnitInfo* member) {
    const UnitInfo* row = member ? GetUnitInfoByid(member->base.unitId) : nullptr;
    // The job has to be in range because it picks the icon's file name. A war soul with an unknown
    // job still shows its quality stone.
    const bool known = row && row->base.job < kJobCount;
    part(kQualityStone, slot)->setVisible(row != nullptr);
    // Without a job the icon and the level would be another member's.
    for (const int badge : {kJobIcon, kLevel}) part(badge, slot)->setVisible(known);
    if (!row) return;

    // Qualities below kQualityC use the stone of kQualityC.
    const int quality = std::max<int>(row->base.quality, kQualityC);
    setFramedPicture(part(kQualityStone, slot), formatText("knight/team/knight_stone_%d.png", quality), {27, 24});
    if (!known) return;
    setFramedPicture(part(kJobIcon, slot), formatText("icons/knight_team_%d.png", row->base.job), {32, 33});
    // The level is worked out from the member's experience and its own quality, not from the
    // quality in the table row.
    setText(part(kLevel, slot), formatText("Lv.%d", UnitTransformExp(member->exp, member->base.quality).level));
}

}  // namespace kavo
