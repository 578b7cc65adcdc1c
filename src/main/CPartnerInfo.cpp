/*
 * Sends and reads the partner list as pairs of a slot byte and a `uid`; when writing, the base
 * puts the message id first.
 */
#include "main/CPartnerInfo.h"

#include "core/net/MessageIds.h"
#include "core/net/Packet.h"

namespace kavo {

CPartnerInfo::CPartnerInfo() : CProtocolClientSyn(msg::Partners) {}

void CPartnerInfo::write(Packet& packet) const {
    CProtocolClientSyn::write(packet);
    packet.writeList<std::uint32_t>(entries, [](Packet& out, const Entry& entry) { out << entry.slot << entry.uid; });
}

void CPartnerInfo::read(Packet& packet) {
    // Braces evaluate left to right, so the slot is read before the `uid`.
    const auto more = packet.readList(packet.readU32(), [](Packet& in) { return Entry{in.readU8(), in.readU32()}; });
    entries.insert(entries.end(), more.begin(), more.end());
}

}  // namespace kavo
