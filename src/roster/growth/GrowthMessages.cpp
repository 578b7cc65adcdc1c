/*
 * Packs the level-up and evolve requests and unpacks the evolve reply, in the field order of the
 * messages.
 */
#include "roster/growth/GrowthMessages.h"

#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "roster/list/SoulPicks.h"

namespace kavo {

Packet levelUpRequest(std::uint32_t target, std::vector<std::uint32_t> materials) {
    constexpr std::uint8_t kPayInGold = 0;
    // Pads with uid 0, so the request carries `kMaterialSlots` uids however few were picked.
    materials.resize(kMaterialSlots);
    Packet request(msg::LevelUpUnit);
    request.writeU32(target);
    for (const std::uint32_t uid : materials) request.writeU32(uid);
    request.writeU8(kPayInGold);
    return request;
}

Packet evolveRequest(std::uint32_t target, const std::vector<std::uint32_t>& materials) {
    return Packet(msg::EvolveUnit).writeU32(target).writeList<std::uint8_t>(materials);
}

EvolveReply readEvolveReply(Packet& packet) {
    EvolveReply reply{packet.readU8()};
    if (reply.result != EvolveReply::kDone) return reply;
    packet >> reply.outcome;
    // The same position holds either number; the outcome picks the field, and the other one stays
    // 0.
    packet >> (reply.outcome == EvolveReply::kEvolved ? reply.newUnitId : reply.evolveExp);
    return reply;
}

}  // namespace kavo
