#include "core/data/CBag.h"

#include "core/data/MostOwned.h"
#include "core/net/CNetMsgHandler.h"
#include "core/net/MessageIds.h"

namespace kavo {
namespace {

std::pair<std::uint32_t, std::uint32_t> readIdAndCount(Packet& packet) {
    return {packet.readU32(), packet.readU32()};
}

}  // namespace

CBag::CBag() {
    g_pNetMsgHandler->SendMsg(Packet(msg::ItemCounts));
}

std::uint32_t CBag::getItemCount(std::uint32_t id) const {
    const auto item = m_counts.find(id);
    return item == m_counts.end() ? 0 : item->second;
}

void CBag::parseMsg(Packet& packet, std::uint8_t sub) {
    if (sub == msg::ItemCounts.sub) {
        m_counts.clear();
        for (const auto& [id, count] : packet.readList(packet.readU8(), readIdAndCount)) m_counts[id] = count;
    } else if (sub == msg::ItemCountChanged.sub) {
        const auto [id, count] = readIdAndCount(packet);
        // The list has a count of one byte; one far longer than that takes no items that it does not count yet.
        if (m_counts.contains(id) || hasRoom(m_counts.size())) m_counts[id] = count;
    }
}

}  // namespace kavo
