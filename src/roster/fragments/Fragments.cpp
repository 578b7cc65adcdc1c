/*
 * Picks the war souls that may be decomposed and translates between the two operations and their
 * packets. Both replies start with a status byte, where 0 means success, and a record that was cut
 * short is detected after it has been read.
 */
#include "roster/fragments/Fragments.h"

#include <algorithm>

#include "core/data/CMyInfo.h"
#include "core/net/MessageIds.h"
#include "roster/list/SoulListing.h"

namespace kavo {
std::vector<std::uint32_t> decomposeCandidates(const CMyInfo& me) {
    std::vector<ObjectUnitInfo> units = me.units;
    // Works on a copy, so the roster keeps its order; being stable, the sort also keeps roster
    // order among souls of equal quality.
    std::ranges::stable_sort(units, objcomparebyquality2);
    std::vector<std::uint32_t> uids;
    for (const ObjectUnitInfo& unit : units) {
        const bool rare = unit.base.quality == kQualityA || unit.base.quality == kQualityS;
        const bool spare = !unit.inTeam() && !isInSavedTeam(me, unit.uid);
        if (rare && spare && unit.base.cardKind == CardKind::None) uids.push_back(unit.uid);
    }
    return uids;
}

Packet decomposeRequest(std::uint32_t uid) {
    return Packet(msg::DecomposeUnit).writeU32(uid);
}

Packet composeRequest(std::uint32_t fragmentId) {
    return Packet(msg::ComposeUnit).writeU32(fragmentId);
}

std::optional<Decomposed> readDecomposeReply(Packet& packet) {
    if (packet.readU8() != 0) return std::nullopt;
    const auto done = packet.read<Decomposed>();
    return packet.wasShort() ? std::nullopt : std::optional(done);
}

ComposeReply readComposeReply(Packet& packet) {
    if (packet.readU8() != 0) return {};
    const auto unit = packet.read<ObjectUnitInfo>();
    // A short record still counts as composed, so the caller can go on to refresh the spent
    // fragments.
    return {true, packet.wasShort() ? std::nullopt : std::optional(unit)};
}

}  // namespace kavo
