/*
 * Builds the requests and reads the replies of the cooperation screens, keeping no state. The
 * order of the writes and reads is the message layout, so both sides depend on it. Values are
 * passed on unchecked, and range checks are left to the screens.
 */
#include "world/dispatch/DispatchMessages.h"

namespace kavo {

Packet dispatchOffersRequest(OfferKind kind) {
    return Packet(msg::DispatchOffers).writeU8(kind);
}

Packet dispatchSlotRequest(std::uint32_t slot, std::uint32_t uid) {
    return Packet(msg::DispatchSetSlot).writeU8(slot).writeU32(uid);
}

Packet dispatchBuffRequest(Attribute buff) {
    return Packet(msg::DispatchBuyBuff).writeU8(buff);
}

Packet dispatchStartRequest(const DispatchInfo& info) {
    return Packet(msg::DispatchStart).writeU8(info.moneyOption).writeU8(info.chosenLine);
}

Packet dispatchRankingRequest(std::uint32_t line) {
    return Packet(msg::DispatchRanking).writeU8(line);
}

OfferReply readDispatchOffers(Packet& packet) {
    OfferReply reply{packet.read<OfferResult>()};
    // One byte gives the length, so a list holds at most 255 heroes.
    reply.heroes = packet.readList(packet.readU8(), [](Packet& in) {
        return DispatchObj{in.read<ObjectUnitInfo>(), in.read<Attributes>(), in.readU32()};
    });
    return reply;
}

SlotReply readDispatchSlot(Packet& packet) {
    // Braces evaluate their items from left to right, which the reading order relies on. Four
    // bytes before the member are skipped.
    return {packet.read<SlotResult>(), packet.readU8(), packet.skip(sizeof(std::uint32_t)).read<DispatchObj>()};
}

BuffReply readDispatchBuff(Packet& packet) {
    // Here the buff comes before the result, unlike the slot reply, which starts with its result.
    return {packet.readU8(), packet.read<BuffResult>(), packet.readU32(), packet.readU32()};
}

StartReply readDispatchStart(Packet& packet) {
    StartReply reply;
    packet >> reply.result >> reply.stage >> reply.reward;
    return reply;
}

DispatchRankings readDispatchRankings(Packet& packet) {
    DispatchRankings rankings;
    // One byte precedes the first list and is not used.
    packet.skip(1);
    for (std::vector<rankcontent>& list : rankings) {
        list = packet.readList(packet.readU8(), [](Packet& in) {
            return rankcontent{in.readU32(), in.readU32(), in.readString(), in.readU32(), in.readU32(), in.readU32()};
        });
    }
    return rankings;
}

}  // namespace kavo
