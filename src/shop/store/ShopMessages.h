// The messages of the shop's list and of its purchases.
#pragma once

#include "core/net/Packet.h"
#include "shop/store/ShopCatalogue.h"

namespace kavo {

enum class BuyResult : std::uint8_t { Bought = 0, NoSuchItem = 1, NoCrystals = 2, AlreadyBought = 3, VipTooLow = 4 };
enum class BuyStaminaResult : std::uint8_t { Bought = 0, NoCrystals = 1, StaminaFull = 2, NoneLeftToday = 3 };

struct BuyReply {
    std::uint32_t id = 0;
    BuyResult result{};
};

Packet buyRequest(std::uint32_t id);
Packet buyStaminaRequest(std::uint32_t amount);

ShopCatalogue readShopList(Packet& packet);
BuyReply readBuyReply(Packet& packet);

}  // namespace kavo
