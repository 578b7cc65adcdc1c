/*
 * Writes the messages that end a battle and reads the server's answer into a BattleRewards. Fields
 * go out and come in one after another without names, so the order of the statements is the
 * message format and must not change on its own. Amounts are brought into range while they are
 * read.
 */
#include "battle/outcome/OutcomeMessages.h"

#include <algorithm>
#include <limits>

#include "core/net/MessageIds.h"
#include "core/net/Packet.h"

namespace kavo {
namespace {

constexpr int kBlankGroups = 4;
constexpr std::uint32_t kMostBlanksPerGroup = 100;

Packet& writeTaken(Packet& packet, const TakenLists& taken) {
    packet.writeList<std::uint32_t>(taken.enemies).writeList<std::uint32_t>(taken.chests);
    return packet.writeList<std::uint32_t>(taken.tiles);
}

int readAmount(Packet& packet) {
    return std::max(packet.readI32(), 0);
}

// Held in an int, as the cells show it.
int readUnsignedAmount(Packet& packet) {
    // The limit is applied before the cast: 3,000,000,000 becomes 2,147,483,647 and not a negative
    // number.
    return static_cast<int>(std::min<std::uint32_t>(packet.readU32(), std::numeric_limits<int>::max()));
}

std::vector<std::uint32_t> readIds(Packet& packet) {
    return packet.readList<std::uint32_t>(packet.readU32());
}

GainedUnit readUnit(Packet& packet) {
    // Braces evaluate from left to right, so the unit's id is read before its experience.
    return {packet.readU32(), packet.readU32()};
}

}  // namespace

// 0 or 1 attacks give 3 stars, 2 or 3 give 2, and from 4 on it stays at 1.
int starsFor(int bossAttacks) {
    if (bossAttacks <= 1) return kMostStars;
    return bossAttacks <= 3 ? 2 : 1;
}

Packet battleReport(int partyLife, int actionPoints, int stars, const TakenLists& taken) {
    return writeTaken(Packet(msg::BattleResult).writeU32(partyLife).writeU32(actionPoints).writeU8(stars), taken);
}

Packet paidQuitRequest(const TakenLists& taken) {
    Packet request(msg::QuitBattlePaying);
    return writeTaken(request, taken);
}

BattleRewards readBattleRewards(Packet& packet) {
    BattleRewards rewards;
    // ResultStars::award indexes its array of kMostStars with this count, so a larger one must not
    // get through.
    rewards.stars = std::min<int>(packet.readU8(), kMostStars);
    rewards.exp = readAmount(packet);
    for (int& exp : rewards.heroExp) exp = readAmount(packet);
    rewards.gold = readAmount(packet);
    rewards.units = packet.readList(packet.readU32(), readUnit);
    // Each group is limited by itself, so there are at most 400 blank cells: counts of 3, 0, 250
    // and 1 give 104.
    for (int group = 0; group < kBlankGroups; ++group) {
        rewards.blankCells += static_cast<int>(std::min(packet.readU32(), kMostBlanksPerGroup));
    }
    rewards.weapons = readIds(packet);
    rewards.skillStones = readUnsignedAmount(packet);
    rewards.threeStarReward = readUnsignedAmount(packet);
    rewards.tokens = readUnsignedAmount(packet);
    rewards.fragments = readIds(packet);
    rewards.towerText = packet.readString();
    rewards.stones = readIds(packet);
    rewards.souls = readUnsignedAmount(packet);
    rewards.items = readIds(packet);
    return rewards;
}

}  // namespace kavo
