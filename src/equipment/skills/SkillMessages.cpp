/*
 * Builds the two skill requests and reads the replies, turning a truncated packet into a value
 * that callers can recognise.
 */
#include "equipment/skills/SkillMessages.h"

#include "core/net/MessageIds.h"
#include "core/net/Packet.h"

namespace kavo {

Packet learnSkillRequest(std::uint32_t heroUid, LearnMethod method) {
    return Packet(msg::LearnSkill).writeU32(heroUid).writeU8(method);
}

Packet saveSkillRequest(std::uint32_t heroUid) {
    return Packet(msg::SaveSkill).writeU32(heroUid);
}

PendingSkill readPendingSkill(Packet& packet) {
    // The braces guarantee left-to-right evaluation, so heroUid is read before skillId, as the
    // packet has them.
    const PendingSkill pending{packet.readU32(), packet.readU32()};
    return packet.wasShort() ? PendingSkill{} : pending;
}

LearnSkillReply readLearnSkillReply(Packet& packet) {
    LearnSkillReply reply;
    packet >> reply.result;
    if (reply.result == SkillResult::Done) {
        packet >> reply.learned.heroUid >> reply.method >> reply.learned.skillId;
        // Without this, half-read fields would pass as Done.
        if (packet.wasShort()) reply.result = SkillResult::CutShort;
    }
    return reply;
}

}  // namespace kavo
