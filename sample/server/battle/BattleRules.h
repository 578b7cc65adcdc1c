// What a feature adds to the battles on its own maps. It registers its rules beside its handlers:
//
//     const BattleRules kRules{kFirstMap, kLastMap, admit, onWon};
#pragma once

#include <cstdint>

#include "battle/BattleStart.h"

namespace kavo::server {

struct Context;
struct Spoils;

enum class Admission : std::uint8_t { Granted = 0, NoStamina = 1, NotOpen = 2, BagFull = 3, NoChallengesLeft = 4 };

// The cost and the modifiers of one battle.
struct BattleTerms {
    std::uint32_t stamina = 0;
    std::int32_t extraActionPoints = 0;
    std::uint32_t timeLimit = 0;  // seconds; 0 for none
    AttributeRates heroRates = kNeutralRates;
};

struct BattleRules {
    // Runs before anything is paid, and may change the terms.
    using Admit = Admission (*)(Context& context, std::uint32_t mapId, BattleTerms& terms);
    // Runs once for each win, before its spoils are granted.
    using OnWon = void (*)(Context& context, std::uint32_t mapId, Spoils& spoils);

    // Both ends are included, and either function may be null.
    BattleRules(std::uint32_t firstMap, std::uint32_t lastMap, Admit admit, OnWon onWon);

    // Each asks all the rules that cover the map.
    static Admission admit(Context& context, std::uint32_t mapId, BattleTerms& terms);
    static void reportWin(Context& context, std::uint32_t mapId, Spoils& spoils);
};

}  // namespace kavo::server
