/*
 * Places an icon for each usable drop, closes gaps between them and fills the remaining places
 * with empty frames. While doing so it records unit or equipment ids per slot, which OnWeaponClick
 * later reads to choose the details to open.
 */
#include "world/activity/RewardPreview.h"

#include "core/data/tables/EquipmentTables.h"
#include "core/data/tables/UnitTables.h"
#include "equipment/dialogs/HeroWeaponOperate.h"
#include "roster/detail/CLayerDetailDlg.h"
#include "ui/layout/AddWidgets.h"
#include "ui/widgets/CAvtIcon.h"

namespace kavo {
namespace {

constexpr float kPieceScale = 0.7f;
constexpr float kJobBadgeScale = 0.7f;

Node* addEquipmentIcon(Node& parent, std::uint32_t cellId, Point at) {
    Sprite* icon = addSprite(parent, "weaponicon/" + std::to_string(cellId) + ".png", {.at = at});
    // An id that the table does not know still gets its icon, only without the job badge.
    if (const WeaponCell* row = GetWeaponCellByid(cellId)) {
        addSprite(icon, jobSymbolPicture(row->job()),
                  {.at = {5, icon->getContentSize().height - 5}, .scale = kJobBadgeScale});
    }
    return icon;
}

}  // namespace

void RewardPreview::show(Node& parent, std::span<const itemlootinfo> drops, const std::array<Point, kSlots>& places,
                         Rules rules) {
    // Forgets the ids of an earlier call, so a tap cannot open a drop that is no longer previewed.
    m_slots = {};
    std::size_t placed = 0;
    for (std::size_t index = 0; index < std::min(drops.size(), kSlots); ++index) {
        const itemlootinfo& drop = drops[index];
        if (drop.id == 0 && rules == Rules::ActivityScreen) continue;
        const Point at = places[placed];
        // Stays null for a kind not handled below; such a drop uses up no place, and the next icon
        // takes it.
        const Node* icon = nullptr;
        if (drop.kind == DropKind::Unit) {
            m_slots[index].unitId = drop.id;
            icon = addAt(parent, CAvtIcon::create(drop.id, 1), {.at = at});
        } else if (drop.kind == DropKind::Fragment) {
            // A fragment is remembered as its unit, so a tap opens that unit's details.
            m_slots[index].unitId = getFragByid(drop.id).unitId;
            icon = addAt(parent, CAvtIcon::createPiece(m_slots[index].unitId, 1), {.at = at, .scale = kPieceScale});
        } else if (drop.kind == DropKind::Equipment) {
            // If the first drop gets no icon and the second is equipment, StageEntry stores it in
            // slot 0 and ActivityScreen in slot 1.
            m_slots[rules == Rules::StageEntry ? placed : index].equipmentId = drop.id;
            icon = addEquipmentIcon(parent, drop.id, at);
        }
        if (icon) ++placed;
    }
    for (; placed < kSlots; ++placed) addSprite(parent, "map/mapquest/map_bg2.png", {.at = places[placed]});
}

void RewardPreview::OnWeaponClick(Node* screen, std::size_t slot) const {
    // Throws std::out_of_range for a slot outside the array.
    const Slot& held = m_slots.at(slot);
    if (!openModal(screen, HeroWeaponOperate::createForRow(held.equipmentId), {.z = 250})) {
        openUnitDetail(screen, held.unitId, {.z = 99999});
    }
}

}  // namespace kavo
