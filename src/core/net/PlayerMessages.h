// The replies and pushes that carry the player's own figures and the server's general data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/CMyInfo.h"
#include "core/data/PriceItem.h"
#include "core/state/structBoard.h"

namespace kavo {

class Packet;

struct ProfileReply {
    std::string name;
    std::uint32_t exp = 0;
    std::uint32_t stamina = 0;
    std::uint32_t crystals = 0;
    std::uint32_t gold = 0;
    std::uint8_t vipLevel = 0;
    std::uint8_t headIcon = 0;
    std::uint8_t divinationPosition = 0;
    std::uint8_t staminaPurchases = 0;
};

struct MoneyReply {
    std::uint32_t gold = 0;
    std::uint32_t crystals = 0;
    std::uint32_t skillStones = 0;
    std::uint32_t summonTickets = 0;
};

struct BoardNotice {
    bool urgent = false;  // goes before the notices that are waiting
    std::vector<structBoard> lines;
};

ProfileReply readProfile(Packet& packet);
MoneyReply readMoney(Packet& packet);
std::vector<CMyInfo::mapres> readMapResults(Packet& packet);
std::vector<PriceItem> readPrices(Packet& packet);
BoardNotice readBoardNotice(Packet& packet);
WorldBossState readWorldBossState(Packet& packet);

}  // namespace kavo
