/*
 * Turns a stage's drop list into a row of icons, from left to right, until the slots are used up.
 * Each drop becomes a `DropIcon` according to its kind, and one without a node is passed over
 * without using a slot. The id kept with the icon is what a tap later hands to `OnWeaponClick`.
 */
#include "world/DropStrip.h"

#include <algorithm>

#include "core/data/tables/EquipmentTables.h"
#include "core/data/tables/Levels.h"
#include "core/data/tables/MapTables.h"
#include "core/data/tables/UnitTables.h"
#include "equipment/WeaponIcon.h"
#include "equipment/dialogs/HeroWeaponOperate.h"
#include "roster/detail/CLayerDetailDlg.h"
#include "ui/layout/AddWidgets.h"
#include "ui/widgets/CAvtIcon.h"

namespace kavo {
namespace {

constexpr Size kTapSize{73, 73};

struct DropIcon {
    Ref<Node> node;
    std::uint32_t id = 0;  // of the unit or equipment row that a tap shows
    float scale = 1;
};

// The level on the icon is not stored with the drop; it is worked out from the experience and the
// unit's base quality.
DropIcon unitIcon(std::uint32_t unitId, std::uint32_t exp, float scale) {
    const UnitInfo* unit = GetUnitInfoByid(unitId);
    if (!unit) return {};
    return {CAvtIcon::create(unitId, UnitTransformExp(exp, unit->base.quality).level), unitId, scale};
}

DropIcon equipmentIcon(std::uint32_t cellId, WeaponPicture picture) {
    const WeaponCell* row = GetWeaponCellByid(cellId);
    if (!row) return {};
    return {makeWeaponIconWithJob(*row, picture), cellId};
}

DropIcon fragmentIcon(std::uint32_t fragmentId, float scale) {
    // A fragment is shown as its unit, and the unit's id is kept, so a tap opens the unit and not
    // the fragment.
    const std::uint32_t unitId = getFragByid(fragmentId).unitId;
    return {CAvtIcon::createPiece(unitId, 1), unitId, scale};
}

DropIcon iconOf(const itemlootinfo& drop, const Mapdiaoluounit& stage, const DropStrip::Look& look) {
    switch (drop.kind) {
        case DropKind::Unit: return unitIcon(drop.id, droppedUnitExp(stage), look.unitScale);
        case DropKind::Equipment: return equipmentIcon(drop.id, look.weaponPicture);
        case DropKind::Fragment: return fragmentIcon(drop.id, look.pieceScale);
        case DropKind::Souls:
            if (!look.showsSouls) return {};
            // The id stays 0, which leaves this icon without a tap area.
            return {Sprite::createOrBlank("etc/hun.png")};
        default: return {};
    }
}

bool isShownDrop(const itemlootinfo& drop) {
    return drop.chance != 0;
}

}  // namespace

bool DropStrip::init(Node* screen, const Mapdiaoluounit& stage, const Look& look) {
    // Held weakly, since it is needed only when an icon is tapped.
    m_screen = screen;
    m_unitDetailZ = look.unitDetailZ;
    const auto slotAt = [&look](std::size_t slot) {
        // With a first slot at x 100 and a pitch of 80, slot 2 lies at x 260.
        return look.firstSlot + Point(look.pitch * static_cast<float>(slot), 0);
    };
    const auto addFrame = [&](std::size_t slot) { addSprite(this, "map/mapquest/map_bg2.png", {.at = slotAt(slot)}); };

    const auto shown = std::ranges::count_if(stage.drops, isShownDrop);
    for (std::size_t slot = 0; shown == 0 && slot < look.framesWhenEmpty; ++slot) addFrame(slot);
    // The one drop takes slot 0, so the frame goes to slot 1.
    if (shown == 1) addFrame(1);

    std::size_t filled = 0;
    for (const itemlootinfo& drop : stage.drops) {
        if (filled == look.slots || !isShownDrop(drop)) continue;
        const DropIcon icon = iconOf(drop, stage, look);
        if (!icon.node) continue;
        // Read before `filled` moves on: with two tapped slots, slots 0 and 1 answer and slot 2
        // does not.
        const bool tapped = filled < look.tappedSlots;
        const Point at = slotAt(filled++);
        addAt(this, icon.node, {.at = at, .scale = icon.scale});
        if (tapped && icon.id != 0)
            addTouchArea(this, kTapSize, {.at = at}, [this, id = icon.id] { OnWeaponClick(id); });
    }
    return true;
}

void DropStrip::OnWeaponClick(std::uint32_t dropId) const {
    // The id does not carry its kind. The equipment table is asked first, and an id it does not
    // know is taken for a unit, so an id found in both tables would open the equipment.
    if (GetWeaponCellByid(dropId)) {
        openModal(m_screen.get(), HeroWeaponOperate::createForRow(dropId), {.z = 10});
    } else {
        openUnitDetail(m_screen.get(), dropId, {.z = m_unitDetailZ});
    }
}

}  // namespace kavo
