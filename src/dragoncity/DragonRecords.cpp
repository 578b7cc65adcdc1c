/*
 * Writes five protocol records into packets and reads them back. Each `write` lets
 * `CProtocolClientSyn` write first, whereas each `read` starts directly at the record's own
 * fields. The three lists travel as a 32-bit count followed by their lines, and the field order in
 * `write` and `read` has to stay the same.
 */
#include "dragoncity/DragonRecords.h"

#include "core/net/Packet.h"

namespace kavo {
namespace {

// The count is read first, as an argument of `readList`. The entries are moved in behind what the
// vector already holds, so a record that is read twice keeps both lists.
template <class Entry, class Reader>
void appendEntries(std::vector<Entry>& entries, Packet& packet, Reader readEntry) {
    for (Entry& entry : packet.readList(packet.readU32(), readEntry)) entries.push_back(std::move(entry));
}

}  // namespace

void CDragonController::write(Packet& packet) const {
    CProtocolClientSyn::write(packet);
    packet << name << face;
}

void CDragonController::read(Packet& packet) {
    packet >> name >> face;
}

void CDragonLastBonus::write(Packet& packet) const {
    CProtocolClientSyn::write(packet);
    packet << name << bonus;
}

void CDragonLastBonus::read(Packet& packet) {
    packet >> name >> bonus;
}

void CDragonSummonRank::write(Packet& packet) const {
    CProtocolClientSyn::write(packet);
    packet.writeList<std::uint32_t>(m_vecList,
                                    [](Packet& out, const qiShiBang& line) { out << line.name << line.value; });
}

void CDragonSummonRank::read(Packet& packet) {
    // Braces evaluate their initializers from left to right, so the name is read before the value.
    // Function arguments in parentheses would give no such guarantee.
    appendEntries(m_vecList, packet, [](Packet& in) { return qiShiBang{in.readString(), in.readU32()}; });
}

void CDragonBombLog::write(Packet& packet) const {
    CProtocolClientSyn::write(packet);
    packet.writeList<std::uint32_t>(m_vecList,
                                    [](Packet& out, const bombLog& line) { out << line.text1 << line.text2; });
}

void CDragonBombLog::read(Packet& packet) {
    appendEntries(m_vecList, packet, [](Packet& in) { return bombLog{in.readString(), in.readString()}; });
}

void CDragonChallengeLog::write(Packet& packet) const {
    CProtocolClientSyn::write(packet);
    packet.writeList<std::uint32_t>(
        m_vecList, [](Packet& out, const cl& line) { out << line.text1 << line.text2 << line.kind << line.text3; });
}

void CDragonChallengeLog::read(Packet& packet) {
    appendEntries(m_vecList, packet, [](Packet& in) {
        return cl{in.readString(), in.readString(), in.readU8(), in.readString()};
    });
}

}  // namespace kavo
