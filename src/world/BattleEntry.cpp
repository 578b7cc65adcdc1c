/*
 * Checks the party, sends the battle request and turns known refusal codes into a tip or a
 * purchase offer.
 */
#include "world/BattleEntry.h"

#include "battle/BattleStart.h"
#include "core/data/CMyInfo.h"
#include "core/net/Packet.h"
#include "ui/circlescene.h"

namespace kavo {

bool hasFullParty() {
    // Team slots are numbered from 1, so the last one is `kTeamSize` itself.
    for (std::uint32_t slot = 1; slot <= kTeamSize; ++slot) {
        if (!g_pMyInfo->unitInSlot(slot)) return false;
    }
    return true;
}

// Does not look at the party; a battle that needs a full one goes through
// `requestBattleWithParty`.
void requestBattle(std::uint32_t mapId) {
    sendWithCircle(battleStartRequest(mapId));
}

bool requestBattleWithParty(std::uint32_t mapId, const std::string& incompletePartyTip) {
    if (!hasFullParty()) {
        circlescene::createquicktip(incompletePartyTip);
        return false;
    }
    requestBattle(mapId);
    return true;
}

bool explainBattleRefusal(std::uint8_t code, const std::string& notOpenTip) {
    enum : std::uint8_t { kNoStamina = 1, kNotOpen = 2, kBagFull = 3 };
    // Done for every code, so a caller that gets false has only the message left to handle.
    circlescene::hidecircle();
    switch (code) {
        case kNoStamina: circlescene::QuickBuyTili(); return true;
        case kNotOpen: circlescene::createquicktip(notOpenTip); return true;
        case kBagFull: circlescene::QuickBuyBag(); return true;
        default: return false;
    }
}

}  // namespace kavo
