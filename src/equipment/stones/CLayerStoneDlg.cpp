/*
 * Offers one stone for one slot and sends the request to wear it. CLayerStone creates the dialog
 * and then calls SetStoneIdx, which has to happen before a button is pressed, since wear sends the
 * ids stored there. The dialog does not wait for the reply: it returns the screen to the worn
 * stones and closes, and CLayerStone handles the answer.
 */
#include "equipment/stones/CLayerStoneDlg.h"

#include "core/net/CNetMsgHandler.h"
#include "equipment/stones/CLayerStone.h"
#include "equipment/stones/StoneWidgets.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

enum Tag { kTagBase = 110000, kPutOnButton, kReplaceButton, kCancelButton };

constexpr StoneDetailTags kDetails{
    .icon = 110005, .qualityFrame = 110004, .name = 110006, .level = 110007, .description = 110008};

}  // namespace

bool CLayerStoneDlg::init() {
    buildScreen({.file = "knight/stone/stonedlg.xml", .tagBase = kTagBase, .menuZ = 1});
    MenuItem* putOn = bindButton(this, kPutOnButton, [this] { wear(); });
    bindButton(this, kReplaceButton, [this] { wear(); });
    bindCloseButton(this, kCancelButton);

    styleStoneName(*this, kDetails.name);
    widget(this, kDetails.level)->setColor(kGold);
    auto* description = widget<Label>(this, kDetails.description);
    description->setDimensions({150, 40});
    description->setHorizontalAlignment(TextAlignment::Left);

    // The rectangle is taken from the put-on button, so this must follow bindButton.
    guides().declare(kGuideStones, 7, GetNodeRect(putOn), {}, {}, getStringByName("tutorial_stone8"));
    return true;
}

void CLayerStoneDlg::SetStoneIdx(const StoneInfo& stone, std::uint8_t slot, bool empty) {
    m_stoneId = stone.id;
    m_slot = slot;
    showStoneDetails(*this, kDetails, stone);
    // Exactly one of the two buttons is visible; both lead to wear, and only the caption differs
    // for the player.
    showWidget(this, kPutOnButton, empty);
    showWidget(this, kReplaceButton, !empty);
}

void CLayerStoneDlg::wear() {
    g_pNetMsgHandler->SendMsg(wearStoneRequest(m_stoneId, m_slot));
    // The parent has to be used before removeFromParent, after which getParent no longer leads to
    // the screen. The cast gives null for any other parent, and the tab is then left alone.
    if (auto* screen = dynamic_cast<CLayerStone*>(getParent())) screen->CheckOne();
    removeFromParent();
}

}  // namespace kavo
