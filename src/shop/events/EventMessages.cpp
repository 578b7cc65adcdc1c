/*
 * Decodes the hub's server replies field by field, in exactly the order in which they were packed.
 * Shop, time-soul and limited-event replies begin with a status byte that refused checks; the
 * arena and strongest rankings have none. Braced initializers run from left to right, so the order
 * of the reads there is guaranteed.
 */
#include "shop/events/EventMessages.h"

#include "core/net/MessageIds.h"
#include "core/net/Packet.h"

namespace kavo {
namespace {

// Any status but 0 is a refusal. The byte is read first, so that wasShort can tell a missing
// status from a real 0.
bool refused(Packet& packet) {
    return packet.readU8() != 0 || packet.wasShort();
}

refreshShopItem readOffer(Packet& packet) {
    refreshShopItem offer;
    packet >> offer.offerId >> offer.kind >> offer.id >> offer.count >> offer.price >> offer.currency;
    offer.sold = packet.readBool();
    return offer;
}

PvPRank readArenaPlayer(Packet& packet) {
    PvPRank player;
    packet >> player.name >> player.headIcon >> player.vipLevel >> player.exp >> player.value;
    return player;
}

playerinfo readStrongPlayer(Packet& packet) {
    playerinfo player;
    packet >> player.name >> player.figureId >> player.vipLevel >> player.exp >> player.rankValue;
    return player;
}

scorerank readScore(Packet& packet) {
    return {packet.readString(), packet.readU32()};
}

}  // namespace

Packet limitedEventsRequest(LimitedEventType type) {
    return Packet(msg::LimitedEvents) << type;
}

std::optional<ShopOffers> readShopOffers(Packet& packet) {
    if (refused(packet)) return std::nullopt;
    // The 8-bit count is an argument of readList, so it is read before the first offer.
    return ShopOffers{packet.readU32(), packet.readList(packet.readU8(), readOffer)};
}

ArenaRanking readArenaRanking(Packet& packet) {
    // Here the count of players has 32 bits, unlike the 8-bit counts of the replies with a status.
    return {packet.readU32(), packet.readU32(), packet.readList(packet.readU32(), readArenaPlayer)};
}

StrongestRanking readStrongestRanking(Packet& packet) {
    return {packet.readU32(), packet.readList(packet.readU32(), readStrongPlayer)};
}

std::optional<TimeSoulRanking> readTimeSoulRanking(Packet& packet) {
    if (refused(packet)) return std::nullopt;
    return TimeSoulRanking{packet.readU32(), packet.readList(packet.readU8(), readScore)};
}

std::optional<LimitedEvents> readLimitedEvents(Packet& packet) {
    if (refused(packet)) return std::nullopt;
    const auto type = packet.read<LimitedEventType>();
    const auto readEvent = [type](Packet& in) {
        // The type is sent once, ahead of the list, and copied into each event.
        timelimit_Activity event{.type = type};
        in >> event.value >> event.rewards >> event.text1 >> event.text2 >> event.secondsLeft >> event.flag;
        return event;
    };
    return LimitedEvents{type, packet.readList(packet.readU8(), readEvent)};
}

}  // namespace kavo
