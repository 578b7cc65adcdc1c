/*
 * Decides whether a tier can be used, grades the timing game and translates the alchemy messages,
 * keeping no state of its own.
 */
#include "shop/alchemy/Alchemy.h"

#include "core/net/MessageIds.h"

namespace kavo {
namespace {

struct VipGate {
    unsigned level;
    std::string_view tip;
};

// In tier order. Tier 1 asks for level 0, which no unsigned level falls below, so its empty tip is
// never returned.
constexpr std::array<VipGate, kAlchemyTiers> kVipGates{
    {{0, ""}, {3, "v3kaifang"}, {5, "v5kaifang"}, {8, "v8kaifang"}, {10, "v10kaifang"}, {12, "v12kaifang"}}};

constexpr float kBarLeft = 29.5f;

}  // namespace

// The first obstacle found is the one reported: uses left, then VIP level, then crystals. The tier
// must be from 1 to 6, as it indexes both arrays unchecked.
std::string_view alchemyObstacle(const AlchemyState& state, int tier, unsigned vipLevel, std::uint32_t crystals) {
    if (state.lianjinLeft == 0) return "lianjinerr";
    if (const VipGate& gate = kVipGates[tier - 1]; vipLevel < gate.level) return gate.tip;
    if (crystals < state.tier(tier).cost) return "unit_no_money";
    return {};
}

AlchemyGrade gradeAtPointer(float x) {
    // On the screen Great lies between 196.5 and 239.5 and Perfect between 260.5 and 279.5, ends
    // excluded: x 200 is 170.5 along the bar, so Great.
    const float alongBar = x - kBarLeft;
    if (alongBar > 167 && alongBar < 210) return AlchemyGrade::Great;
    if (alongBar > 231 && alongBar < 250) return AlchemyGrade::Perfect;
    return AlchemyGrade::Plain;
}

Packet alchemyRequest(int tier, AlchemyGrade grade) {
    return Packet(msg::Alchemy).writeU8(tier).writeU8(grade);
}

AlchemyState readAlchemyState(Packet& packet) {
    AlchemyState state;
    state.lianjinLeft = packet.readU32();
    packet.skip(4);
    for (AlchemyTier& tier : state.tiers) packet >> tier.gold >> tier.cost;
    return state;
}

std::optional<AlchemyYield> readAlchemyReply(Packet& packet) {
    if (packet.readU8() != 0) return std::nullopt;
    AlchemyYield yield;
    yield.goldGained = packet.readU32();
    packet.skip(4) >> yield.grade;
    return yield;
}

}  // namespace kavo
