/*
 * Holds the quest definitions and the player's state for each quest, both looked up by id. The
 * definitions are loaded once in the constructor, while states arrive through parseMsg.
 */
#include "world/quest/CQuestMgr.h"

#include "core/net/Packet.h"
#include "files/Assets.h"

namespace kavo {
namespace {

template <class Record>
const Record* lookUp(const std::map<std::uint32_t, Record>& records, std::uint32_t id) {
    const auto found = records.find(id);
    return found == records.end() ? nullptr : &found->second;
}

CQuestInstance readState(Packet& packet) {
    // Braces fix the order of evaluation, so the id is read before the state.
    return {packet.readU32(), packet.readU8()};
}

}  // namespace

CQuestMgr::CQuestMgr() : m_quests(readQuests(assets::read("quest.bin").value_or(""))) {}

const CQuest* CQuestMgr::getQuestData(std::uint32_t id) const {
    return lookUp(m_quests, id);
}

const CQuestInstance* CQuestMgr::getQuestInstance(std::uint32_t id) const {
    return lookUp(m_states, id);
}

void CQuestMgr::parseMsg(Packet& packet, std::uint8_t sub) {
    if (sub != kAllStates && sub != kOneState) return;
    const std::uint32_t count = sub == kAllStates ? packet.readU32() : 1;
    // States are merged in: quests that the message doesn't name keep theirs.
    for (const CQuestInstance& instance : packet.readList(count, readState)) m_states[instance.id] = instance;
}

}  // namespace kavo
