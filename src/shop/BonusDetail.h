// The gifts that the server offers: for levels, stars, logins, time online and the like.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace kavo {

class Packet;

enum class GiftKind : std::uint32_t {
    Level = 0,
    Star = 1,
    Login = 3,
    Online = 4,
    FirstRecharge = 5,
    Spending = 6,
    GrowthFund = 7,
    Strongest = 8,
    Arena = 9,
};

struct BonusDetail {
    GiftKind kind{};
    std::uint32_t id = 0;  // the level, day or rank that the gift is for
    std::uint32_t gold = 0;
    std::uint32_t crystals = 0;
    std::uint32_t summonTickets = 0;
    std::uint32_t skillStones = 0;
    std::uint32_t unitId = 0;  // row of the unit table
    std::uint32_t unitCount = 0;
    std::uint32_t weaponId = 0;  // row of the equipment table
    std::uint32_t stamina = 0;
    // A star gift needs this many stars on the story maps from `firstMapId` to `lastMapId`.
    std::uint32_t firstMapId = 0;
    std::uint32_t lastMapId = 0;
    std::uint32_t starsNeeded = 0;
    std::uint32_t claimed = 0;  // 1 once claimed
};
static_assert(sizeof(BonusDetail) == 56, "a gift travels as its own bytes");

class Gifts {
public:
    // The gifts of one kind in the server's order; none for an unknown kind.
    const std::vector<BonusDetail>& of(GiftKind kind) const;

    // Keeps a gift of a known kind. Of the claimed ones only star gifts are kept, since the map goes on showing them.
    void add(const BonusDetail& gift);
    void remove(GiftKind kind, std::uint32_t id);

    std::uint32_t loginGiftLock = 0;  // 0 while the day's login gift can be claimed
    std::int32_t onlineGiftSeconds = 0;
    std::uint32_t spent = 0;
    std::uint32_t growthFundBought = 0;  // 1 once bought
    std::uint32_t recharged = 0;

private:
    std::array<std::vector<BonusDetail>, 10> m_byKind;
};

Gifts readGifts(Packet& packet);

}  // namespace kavo
