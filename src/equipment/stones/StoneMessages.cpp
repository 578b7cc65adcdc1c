/*
 * Writes the rune-stone requests and reads their replies. The order of the calls in each chain is
 * the layout of the message, so it must match the server's. Readers take their fields first and
 * then ask wasShort, which turns a truncated reply into an empty result or kStoneReplyCutShort.
 */
#include "equipment/stones/StoneMessages.h"

#include <algorithm>
#include <functional>
#include <span>

#include "core/data/tables/EquipmentTables.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "equipment/stones/StoneRules.h"

namespace kavo {

Packet divineRequest() {
    return Packet(msg::Divine).writeU8(0);
}

Packet wearStoneRequest(std::uint32_t stoneId, std::uint8_t slot) {
    return Packet(msg::WearStone).writeU32(stoneId).writeU8(slot);
}

Packet exchangeChipsRequest(const fuwenshiinfo& row) {
    return Packet(msg::ExchangeChips).writeU8(row.kind).writeU8(row.quality);
}

// 250 stones give requests of 100, 100 and 50, each naming the target again; an empty list gives
// none.
std::vector<Packet> feedStoneRequests(std::uint32_t targetId, const std::vector<std::uint32_t>& fedIds) {
    constexpr std::size_t kBatchSize = 100;
    std::vector<Packet> requests;
    for (std::size_t first = 0; first < fedIds.size(); first += kBatchSize) {
        const auto batch = std::span(fedIds).subspan(first, std::min(kBatchSize, fedIds.size() - first));
        // emplace_back returns a reference to the packet in the vector, so the fields are written
        // in place.
        requests.emplace_back(msg::FeedStone).writeU32(targetId).writeList<std::uint32_t>(batch);
    }
    return requests;
}

StoneInfo readStone(Packet& packet) {
    StoneInfo stone;
    packet >> stone.id >> stone.kind >> stone.quality >> stone.slot >> stone.exp;
    return stone;
}

std::optional<StonesReply> readStonesReply(Packet& packet) {
    StonesReply reply;
    packet >> reply.chips >> reply.freeDivinations;
    const std::uint32_t count = packet.readU32();
    // Asked before the list is read, because a missing count would say nothing about its length.
    if (packet.wasShort()) return std::nullopt;
    reply.stones = packet.readList(count, readStone);
    // Chips are counted, not listed, and a stone of a kind or quality that does not exist would index the tables.
    std::erase_if(reply.stones, std::not_fn(isValidStone));
    return reply;
}

DivineReply readDivineReply(Packet& packet) {
    DivineReply reply;
    reply.result = packet.readU8();
    packet.skip(1);
    if (reply.result == 0) {
        // The id follows kind and quality here and there is no slot or experience, so readStone
        // does not fit.
        packet >> reply.position >> reply.stone.kind >> reply.stone.quality >> reply.stone.id >> reply.gold;
        // Overwriting the result keeps callers from taking a half-read stone for a yield.
        if (packet.wasShort()) reply.result = kStoneReplyCutShort;
    }
    return reply;
}

StoneResult readJumpResult(Packet& packet) {
    const auto result = packet.read<StoneResult>();
    // The value is dropped, but it has to be read for wasShort to notice that it is missing.
    if (result == kStoneDone) packet.readU32();
    return packet.wasShort() ? kStoneReplyCutShort : result;
}

WearStoneReply readWearStoneReply(Packet& packet) {
    // Braces evaluate their elements from left to right, so the reads follow the layout; the
    // arguments of a function call would have no such order.
    return {packet.readU32(), packet.readU8(), packet.readU8()};
}

}  // namespace kavo
