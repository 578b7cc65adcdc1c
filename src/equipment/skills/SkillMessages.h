// The requests and replies of skill learning.
#pragma once

#include <cstdint>

namespace kavo {

class Packet;

// The first two are paid in skill stones, the last in crystals.
enum LearnMethod : std::uint8_t { kLearnPlain, kLearnBetter, kLearnBest, kLearnMethods };

enum class SkillResult : std::uint8_t { Done = 0, CannotPay = 1, CutShort = 0xFF };

// The skill that a hero has learned and the player has yet to keep. The server remembers one.
struct PendingSkill {
    std::uint32_t heroUid = 0;  // 0 when there is none
    std::uint32_t skillId = 0;
};

struct LearnSkillReply {
    SkillResult result{};  // the rest is set only for Done
    LearnMethod method{};
    PendingSkill learned;
};

Packet learnSkillRequest(std::uint32_t heroUid, LearnMethod method);
Packet saveSkillRequest(std::uint32_t heroUid);

PendingSkill readPendingSkill(Packet& packet);
LearnSkillReply readLearnSkillReply(Packet& packet);

}  // namespace kavo
