// The summoning altars, their free draws and what a draw costs.
#pragma once

#include <cstdint>

#include "core/data/PriceItem.h"
#include "core/data/tables/UnitInfoBase.h"

namespace kavo {

class CGameInfo;

// The junior altar has no button; the server still tells of it.
enum class Altar : std::uint8_t { Junior = 0, Middle = 1, High = 2, FirstJob = 6 };

constexpr Altar jobAltar(Job job) {
    return static_cast<Altar>(static_cast<int>(Altar::FirstJob) + job);
}

enum class DrawKind { Single = 1, Ten = 2 };

inline constexpr std::uint32_t kTenDraws = 10;

// The server tells this once; from then on the client keeps it up to date.
struct FreeDraws {
    // The altar shows its free label: the middle one as soon as its countdown is out, though its draw may not be.
    bool showsFree(Altar altar) const;
    // A draw asked for now is sent as the free one.
    bool drawIsFree(Altar altar) const;
    std::int32_t countdown(Altar altar) const;
    void passSecond();
    // After a granted draw. The flag is as the server sent it: 1 paid, 0 free.
    void noteDraw(Altar altar, std::uint8_t paidFlag);
    bool operator==(const FreeDraws&) const = default;

    std::int32_t juniorLeft = 0;
    std::int32_t middleFlag = 0;  // 1 while a free draw waits
    std::int32_t juniorSeconds = 0;
    std::int32_t middleSeconds = 0;
    std::int32_t highSeconds = 0;
};
static_assert(sizeof(FreeDraws) == 20, "it travels as its own bytes");

// The price of one draw at a crystal altar, alone or as one of ten.
PriceType priceTypeOf(Altar altar, DrawKind kind);

// What the player must have before a draw at a crystal altar is asked for. The server sets the real price.
std::uint32_t crystalsNeeded(Altar altar, DrawKind kind, bool free, const CGameInfo& prices);

}  // namespace kavo
