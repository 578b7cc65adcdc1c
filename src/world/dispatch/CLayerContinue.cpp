/*
 * Sets up the paged screen first and then lets the BuffBoard fill its pages, while a separate list
 * of lines shows the current buff values. The start button only sends a request; the stage is
 * entered when the DispatchStart reply arrives. After a purchase the board updates its own labels
 * and reports the change, so that the list is redrawn too.
 */
#include "world/dispatch/CLayerContinue.h"

#include "ui/circlescene.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/LabelBox.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/Format.h"
#include "world/dispatch/StageStart.h"

namespace kavo {

bool CLayerContinue::init() {
    buildPagedScreen(
        {.file = "dispatch/dispatchcontinue.xml", .animLayer = "LayerContinue", .tagBase = 60000, .menuZ = 4},
        {.pages = BuffBoard::kPages,
         .y = 384,
         .clip = {40, 328, 400, 100},
         .dragArea = {30, 355, 430, 85},
         .leftArrow = kLeftArrow});
    bindCloseButton(this, kBackButton);
    bindButton(this, kStartButton, &requestDispatchStage, sound::kCancel);

    const DispatchInfo& info = g_dispatchInfo;
    // A runningLine outside the array must not be used as an index; stage 0 is shown instead.
    const std::uint32_t stage = info.runningLine < kDispatchLines ? info.stageReached[info.runningLine] : 0;
    setText(this, kStage, formatKey("dp_guanshu", stage));
    nameDispatchStage();
    setText(this, kStageName, g_strDispatchMap);
    m_buffs.build();
    RefreshUI();
    return true;
}

void CLayerContinue::RefreshUI() {
    for (int buff = 0; buff < std::ssize(g_buffvalue); ++buff) {
        // Buff 0 goes to the label with tag 60200 and takes the text "dp_cattr1": tags count from
        // 0, text keys from 1.
        Label* line = setLabelBox(this, kFirstBuffLine + buff, {100, 0}, TextAlignment::Left);
        line->setString(formatKey(formatText("dp_cattr%d", buff + 1), g_buffvalue[buff]));
    }
}

void CLayerContinue::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    switch (MessageId{main, sub}) {
        case msg::DispatchState: circlescene::hidecircle(); break;
        case msg::DispatchBuyBuff:
            if (m_buffs.onBuffReply(packet)) RefreshUI();
            break;
        case msg::DispatchStart: enterDispatchStage(readDispatchStart(packet)); break;
        default: break;
    }
}

}  // namespace kavo
