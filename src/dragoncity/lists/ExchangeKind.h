// The kinds of reward in the dragon city's point exchange.
#pragma once

#include "core/data/tables/DragonTables.h"

namespace kavo {

enum class ExchangeKind : std::uint32_t { Gold = 1, Crystals, Unit, Weapon, Fragment, Item, Stone, GiftPack };

constexpr ExchangeKind kindOf(const dragon::DgScoreExchange& offer) {
    return static_cast<ExchangeKind>(offer.kind);
}

}  // namespace kavo
