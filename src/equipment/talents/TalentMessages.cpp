/*
 * Packs the levels into a request and unpacks the reply into the player model.
 */
#include "equipment/talents/TalentMessages.h"

#include "core/net/MessageIds.h"
#include "core/net/Packet.h"

namespace kavo {

Packet setTalentsRequest(const TalentLevels& levels) {
    Packet request(msg::SetTalents);
    request << levels;
    return request;
}

bool takeTalentsReply(Packet& packet, CMyInfo& player) {
    const auto levels = packet.read<TalentLevels>();
    const std::uint32_t resetFactor = packet.readU32();
    // Tested after both reads and before either store, so levels and factor change together or not
    // at all.
    if (packet.wasShort()) return false;
    player.talentLevels = levels;
    player.talentResetFactor = resetFactor;
    return true;
}

}  // namespace kavo
