// The requests to level a war soul up and to evolve it, and the reply to the latter.
#pragma once

#include <cstdint>
#include <vector>

namespace kavo {

class Packet;

struct EvolveReply {
    enum Result : std::uint8_t {
        kDone = 0,
        kNoTarget = 1,
        kNoMaterial = 2,
        kWrongMaterial = 4,
        kCannotEvolve = 5,
        kFailed = 6,
        kMaterialInTeam = 7,
        kMaterialIsPartner = 8,
        kNothingToFeed = 9,
    };
    enum Outcome : std::uint8_t { kGrew = 0, kEvolved = 1 };

    std::uint8_t result = 0;
    std::uint8_t outcome = 0;
    std::uint32_t evolveExp = 0;  // for kGrew
    std::uint32_t newUnitId = 0;  // for kEvolved
};

// Always paid in gold. The reply is a `LevelUpReply`.
Packet levelUpRequest(std::uint32_t target, std::vector<std::uint32_t> materials);
Packet evolveRequest(std::uint32_t target, const std::vector<std::uint32_t>& materials);
EvolveReply readEvolveReply(Packet& packet);

}  // namespace kavo
