/*
 * Draws a pack's rewards three to a row and opens the details of those that have some. The caller
 * creates the dialog with a mode and then calls setDetailById, which parses the pack's contents
 * and passes each reward to addEntry. A tap reaches onEntryTapped, which picks the detail window
 * by the reward's kind. The class id kept by setDetailById is also what the use button searches
 * the bag for, and PaserMsg reports a refusal of that use.
 */
#include "roster/items/CLayerItemBagDetail.h"

#include <algorithm>

#include "core/data/ccItemBags.h"
#include "core/data/tables/RewardTables.h"
#include "core/data/tables/UnitTables.h"
#include "core/net/Requests.h"
#include "equipment/WeaponIcon.h"
#include "equipment/dialogs/HeroWeaponOperate.h"
#include "roster/detail/CLayerDetailDlg.h"
#include "roster/items/ItemMessages.h"
#include "roster/items/RewardTexts.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "ui/widgets/CAvtIcon.h"

namespace kavo {
namespace {

constexpr int kColumns = 3;
constexpr float kColumnWidth = 130;
constexpr Size kIconSize{74, 74};
constexpr int kDetailZ = 2000;

// The kinds that onEntryTapped can open. Its default branch treats the reward as a weapon, so a
// kind added here needs its own case there.
bool hasDetail(const mailType& reward) {
    return reward.kind == RewardKind::Unit || reward.kind == RewardKind::Fragment || reward.kind == RewardKind::Weapon;
}

// Null for a kind that the grid does not show. The reward's table row exists.
Node* addIcon(Node& row, const mailType& reward, float left) {
    const Placement picture{.at = {left + 40, 40}};
    const Placement portrait{.at = picture.at, .scale = 0.8f};
    switch (reward.kind) {
        case RewardKind::Gold: return addSprite(row, "etc/map_packs_libao_jinbi.png", picture);
        case RewardKind::Crystals: return addSprite(row, "etc/map_packs_zaixianjiangli_shuijing.png", picture);
        case RewardKind::Stamina: return addSprite(row, "etc/map_packs_libao_tili.png", picture);
        case RewardKind::Item: return addSprite(row, "itemicon/" + GetItemBagsCellByid(reward.id)->icon, picture);
        case RewardKind::Unit: return addAt(row, CAvtIcon::create(reward.id), portrait);
        case RewardKind::Fragment: return addAt(row, CAvtIcon::createFragPiece(reward.id, reward.count), portrait);
        // The sprite starts out with an empty picture, and reSetWeaponIcon then sets it up for
        // this weapon.
        case RewardKind::Weapon: {
            Sprite* icon = addSprite(row, "empty.png", corner(left, 0));
            reSetWeaponIcon(icon, reward.id, 0, 0);
            return icon;
        }
        default: return nullptr;
    }
}

}  // namespace

CLayerItemBagDetail* openPackDetail(Node* parent, std::uint32_t classId, int z) {
    // openModal may give null; the dialog is then not filled, and the caller gets the null.
    auto* dialog = openModal(parent, CLayerItemBagDetail::create(CLayerItemBagDetail::kViewOnly), {.z = z});
    if (dialog) dialog->setDetailById(classId);
    return dialog;
}

bool CLayerItemBagDetail::init(unsigned mode) {
    LayerDlg::init(MsgType::EveryClaimant);
    buildScreen({.file = "bonus/zhaomu_packet_detail.xml", .animLayer = "LayerItemBagDetail", .menuZ = 2});
    setTextKey(this, kTitle, "teamlibaoxiangxi");
    hideWidget(this, kTitle);
    bindCloseButton(this, kBackButton);
    // The button is bound in both modes and merely hidden in the view-only one.
    bindButton(this, kUseButton, [this] { useOwnedPack(); })->setVisible(mode != kViewOnly);
    return true;
}

void CLayerItemBagDetail::setDetailById(std::uint32_t classId) {
    m_classId = classId;
    const ccItemClass* pack = GetItemBagsCellByid(classId);
    std::vector<Ref<Node>> rows;
    // An unknown class gives an empty list, which clears the grid. With five rewards the last has
    // index 4, so it lands in the second row, column 1, at left 130.
    for (int index = 0; const mailType& reward : pack ? contentsOf(*pack) : std::vector<mailType>()) {
        const int column = index++ % kColumns;
        if (column == 0) rows.push_back(makeRow("empty.png", {13, 30}));
        addEntry(*rows.back(), reward, static_cast<float>(column) * kColumnWidth);
    }
    setRows(widget<TableView>(this, kRewardList), rows);
}

void CLayerItemBagDetail::addEntry(Node& row, const mailType& reward, float left) {
    const std::string caption = rewardCaption(reward);
    // The caption is tested first because it is empty when the table row is missing, and addIcon
    // reads an item's row without a check. Souls and stones do have captions but no picture here,
    // so addIcon's null drops them. A dropped reward leaves a gap, since its column has already
    // been counted.
    if (caption.empty() || !addIcon(row, reward, left)) return;
    addLabel(row, caption, {.size = 14}, {.at = {left + 40, -8}});
    if (!hasDetail(reward)) return;
    // The reward is copied into the lambda: the list it comes from is a temporary that ends with
    // setDetailById.
    addTouchArea(
        row, kIconSize, {.at = {left + 40, 40}, .tag = static_cast<int>(reward.id)},
        [this, reward] { onEntryTapped(reward); }, sound::kNone);
}

void CLayerItemBagDetail::onEntryTapped(const mailType& reward) {
    if (widget<TableView>(this, kRewardList)->isTouchMoved()) return;
    playSound(sound::kCancel);
    switch (reward.kind) {
        case RewardKind::Unit: OnClickSoul(reward.id); break;
        case RewardKind::Fragment: OnClickSoulFrag(reward.id); break;
        default: OnClickEquipment(reward.id); break;
    }
}

// A fragment has no window of its own; its table row names the war soul to show.
void CLayerItemBagDetail::OnClickSoulFrag(std::uint32_t fragmentId) {
    showSoulDetailById(getFragByid(fragmentId).unitId);
}

void CLayerItemBagDetail::OnClickEquipment(std::uint32_t cellId) {
    // This dialog passes a touch to all that claim it, so the one above must get it first.
    const int priority = std::min(Modal{}.priority, getTouchPriority() - 1);
    openModal(this, HeroWeaponOperate::createForRow(cellId), {.z = kDetailZ, .priority = priority});
}

void CLayerItemBagDetail::showSoulDetailById(std::uint32_t unitId) {
    openUnitDetail(this, unitId, {.z = kDetailZ, .priority = kTopmostPriority});
}

// The bag is searched at the moment of the tap, so the id is that of a stack owned now, not when
// the dialog opened. If there is none, the request goes out with stack id 0.
void CLayerItemBagDetail::useOwnedPack() const {
    const ccItemInstance* stack = g_pItemBag->findFirstItemByClassId(m_classId);
    g_pNetMsgHandler->SendMsg(useItemRequest(stack ? stack->id : 0));
}

void CLayerItemBagDetail::PaserMsg(Packet& packet, std::uint8_t, std::uint8_t) {
    if (packet.id() != msg::UseItem) return;
    // A reply without an error text, success included, shows nothing here.
    if (const std::string error = readUseItemReply(packet).errorKey(); !error.empty()) showTip(error);
}

}  // namespace kavo
