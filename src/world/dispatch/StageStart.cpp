/*
 * Starts a cooperation stage in two steps: the request is built from g_dispatchInfo, and the reply
 * leads to a battle or a tip.
 */
#include "world/dispatch/StageStart.h"

#include "ui/circlescene.h"
#include "world/BattleEntry.h"
#include "world/dispatch/DispatchRules.h"
#include "world/dispatch/DispatchTexts.h"

namespace kavo {

void nameDispatchStage() {
    g_strDispatchMap = dispatchLineName(g_dispatchInfo.chosenLine) + dispatchTierName(g_dispatchInfo.tier);
}

void requestDispatchStage() {
    sendWithCircle(dispatchStartRequest(g_dispatchInfo));
}

void enterDispatchStage(const StartReply& reply) {
    circlescene::hidecircle();
    switch (reply.result) {
        case StartResult::Started:
            // Only the stage comes from the reply, so the chosen line and tier must stay unchanged
            // until it arrives. Stage 7 uses step (7 - 1) % 5 = 1, the second map.
            requestBattle(dispatchMapOf(g_dispatchInfo.chosenLine, g_dispatchInfo.tier, reply.stage));
            break;
        case StartResult::NoMoney: showTip("dp_nomoney"); break;
        case StartResult::NoTriesLeft: showTip("dp_cishubuzu"); break;
        case StartResult::PartyIncomplete: showTip("dp_renbuqi"); break;
    }
}

}  // namespace kavo
