// The player's rune stones and the state of the divination that yields them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace kavo {

struct fuwenshiinfo;

// The first five strengthen a kind of battle card, the next seven a figure of every hero.
enum StoneKind : std::uint8_t {
    kStoneNone = 0,
    kStoneShieldCard = 1,
    kStoneSwordCard = 2,
    kStoneStaffCard = 3,
    kStoneArrowCard = 4,
    kStoneCureCard = 5,
    kStoneHp = 6,
    kStoneHpRecover = 7,
    kStoneNormalAttack = 8,
    kStoneNormalDefence = 9,
    kStoneMagicAttack = 10,
    kStoneMagicDefence = 11,
    kStoneCritical = 12,
    kStoneChip = 13,  // counted, never listed
};

struct StoneInfo {
    std::uint32_t id = 0;
    std::uint8_t kind = kStoneNone;
    std::uint8_t quality = 0;  // 0 to 3
    std::uint8_t slot = 0;     // 1 to 8 when worn
    std::uint32_t exp = 0;
};

// By quality, the experience at which each of the twelve levels begins.
inline constexpr std::array<std::array<std::uint32_t, 12>, 4> g_ExpStone{{
    {0, 120, 240, 480, 960, 1920, 3840, 7680, 15360, 30720, 61440, 92160},
    {0, 240, 480, 960, 1920, 3840, 7680, 15360, 30720, 61440, 92160, 122880},
    {0, 480, 960, 1920, 3840, 7680, 15360, 30720, 61440, 92160, 122880, 184320},
    {0, 960, 1920, 3840, 7680, 15360, 30720, 61440, 122880, 184320, 245760, 307200},
}};

// The table row of the stone's kind and quality, or null.
const fuwenshiinfo* GetStone(const StoneInfo& stone);

// 1 to 12; 0 for a quality that does not exist.
int stoneLevel(const StoneInfo& stone);

// What the worn stones add, indexed by `StoneKind`.
using StoneBonuses = std::array<std::int32_t, kStoneChip>;

// Of two worn stones of one kind the later counts.
StoneBonuses wornStoneBonuses(const std::vector<StoneInfo>& stones);

struct RuneStones {
    std::vector<StoneInfo> list;  // in the server's order
    StoneBonuses bonus{};
    std::uint32_t chips = 0;
    std::uint8_t freeDivinations = 0;
    std::uint8_t position = 0;  // the card, 0 to 5, at which the next divination is made
    std::uint8_t previousPosition = 0;

    void moveTo(std::uint8_t newPosition);
    // Takes what one divination yielded: a stone, a chip or nothing.
    void addDivined(const StoneInfo& stone);
};

}  // namespace kavo
