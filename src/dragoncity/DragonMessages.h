// The dragon city's requests that have a payload, and its replies.
#pragma once

#include <string>
#include <vector>

#include "core/data/tables/DragonTables.h"
#include "core/net/Packet.h"
#include "dragoncity/CityId.h"

namespace kavo {

// All replies that begin with a result share these codes.
enum class DragonResult : std::uint8_t {
    Done = 0,
    OutOfReach = 3,
    NoStamina = 4,
    NoBoxesLeft = 5,
    NoCrystalsForBox = 6,
    SummonRefused = 7,
    NoDragonCoins = 8,
    NoBombs = 10,
    BombRefused = 11,
    NoCrystalsForCoins = 12,
    NoPoints = 13,
    ExchangeRefused = 14,
};

// The player's own position and stock.
struct DragonStanding : DragonNode {
    std::uint32_t dragonCoins = 0;
    std::uint32_t score = 0;
    std::uint32_t bombs = 0;
    std::uint32_t secondItems = 0;  // the shields bought, counted beside the bombs
    std::uint8_t shieldOn = 0;
    std::uint8_t lowProtect = 0;
};

struct DragonStateReply {
    std::uint32_t burnFace = kNoFace;
    std::uint32_t countdown = 0;
    DragonStanding standing;
};

// A player of the open city.
struct EnemyInfo : DragonNode {
    std::string name;
    std::uint32_t headIcon = 0;
    std::uint32_t vip = 0;
    std::uint32_t figure = 0;  // the combat power
    std::uint32_t level = 0;
    std::uint32_t shields = 0;
    std::uint32_t lowProtect = 0;
};

struct EnemyListReply {
    std::uint32_t kind = 0;
    std::vector<EnemyInfo> enemies;
};

// What a bomb has left of its target, and of the player's bombs.
struct BombReply {
    std::string name;
    std::uint32_t shields = 0;
    std::uint32_t lowProtect = 0;
    std::uint32_t bombs = 0;
};

Packet enemyListRequest(CityId city);
Packet dragonChallengeRequest(const EnemyInfo& enemy);
Packet bombRequest(const EnemyInfo& enemy);
// Switches the shield: the request carries the present state with its lowest bit flipped.
Packet shieldRequest(std::uint8_t shieldOn);
Packet summonOrderRequest(std::uint32_t face);
Packet buyBombsRequest(std::uint32_t count);
Packet buySecondItemsRequest(std::uint32_t count);
Packet buyDragonCoinsRequest(std::uint32_t count);
Packet scoreExchangeRequest(std::uint32_t exchangeId);

DragonStateReply readDragonState(Packet& packet);
EnemyListReply readEnemyList(Packet& packet);
// These read what follows the result.
BombReply readBombReply(Packet& packet);
dragon::DgbaoxiangReward readBoxReward(Packet& packet);

}  // namespace kavo
