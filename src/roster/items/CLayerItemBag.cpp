/*
 * Fills the grid with the player's stacks and leads from a tapped stack to its detail dialog.
 * SetItemsInfo does each rebuild: init calls it directly, and PaserMsg schedules it when a message
 * says that stacks have changed. A tap goes from the touch area laid over a stack to
 * onItemClicked, which opens the dialog by class id and then leaves the stack's own id in the
 * global itemNo, where the dialog's use button reads it.
 */
#include "roster/items/CLayerItemBag.h"

#include "core/data/tables/RewardTables.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "roster/items/CLayerItemDetail.h"
#include "ui/Modal.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "ui/widgets/CNumber.h"

namespace kavo {
namespace {

constexpr int kColumns = 4;
constexpr float kColumnWidth = 111;

}  // namespace

bool CLayerItemBag::init() {
    LayerDlg::init(MsgType::EveryClaimant);
    buildScreen({.file = "itembag/item_bag.xml", .animLayer = "LayerItemBag", .tagBase = 10000, .menuZ = 3});
    addTitleEffect();
    setTextKey(this, kHint, "lead_itembag_1");
    hideWidget(this, kRefreshButton);
    showWidget(this, kCountdown);
    bindCloseButton(this, kBackButton);
    SetItemsInfo();
    return true;
}

// Starts a row at each index divisible by four. With nine stacks the indexes 0, 4 and 8 start
// rows, and the third row holds one stack. Index 0 starts the first row, so rows.back() exists by
// the time a stack is added.
void CLayerItemBag::SetItemsInfo() {
    std::vector<Ref<Node>> rows;
    for (int index = 0; index < std::ssize(g_pItemBag->items()); ++index) {
        if (index % kColumns == 0) rows.emplace_back(makeRow("empty.png"))->setContentSize({440, 96});
        addStack(*rows.back(), index);
    }
    setRows(widget<TableView>(this, kGrid), rows);
}

// The offsets count from the column's left edge. Index 6 is in column 2, so left is 222, the icon
// goes to x 252, the touch area to 290 and the count to 322.
void CLayerItemBag::addStack(Node& row, int index) {
    const ccItemInstance& stack = g_pItemBag->items()[index];
    const float left = static_cast<float>(index % kColumns) * kColumnWidth;
    // A stack whose class has no table row still gets its count and touch area; just the picture
    // is left out.
    if (const ccItemClass* item = GetItemBagsCellByid(stack.classId)) {
        addSprite(row, "itemicon/" + item->icon, corner(left + 30, 35));
    }
    addAt(row, CNumber::create("combat/battle_pingji_%d.png", TextAlignment::Right),
          {.at = {left + 100, 40}, .scale = 0.5f})
        ->setNumber(static_cast<int>(stack.count));
    // The lambda holds a copy of the stack, because the reference into the bag's list may not
    // outlive a change to that list.
    addTouchArea(
        row, {74, 74}, {.at = {left + 68, 72}, .tag = index}, [this, stack] { onItemClicked(stack); }, sound::kNone);
}

void CLayerItemBag::onItemClicked(const ccItemInstance& stack) {
    // Ends a tap that was really a scroll of the grid.
    if (widget<TableView>(this, kGrid)->isTouchMoved()) return;
    playSound(sound::kConfirm);
    openModal(this, CLayerItemDetail::create(), {.z = 10, .shield = kDefaultShield})
        ->RefreshItemInfo(stack.classId, CLayerItemDetail::kFromBag);
    itemNo = stack.id;
}

// The bag has taken these messages in already. A frame may bring many: the grid is rebuilt once, after them.
void CLayerItemBag::PaserMsg(Packet& packet, std::uint8_t, std::uint8_t) {
    const MessageId id = packet.id();
    // The byte is read for these two ids alone, and a value other than 0 in it leaves the grid as
    // it is.
    const bool stackChanged = (id == msg::ItemChanged || id == msg::ItemRemoved) && packet.readU8() == 0;
    if (id == msg::ItemBag || stackChanged) scheduleOnce("refreshItems", 0, [this] { SetItemsInfo(); });
}

}  // namespace kavo
