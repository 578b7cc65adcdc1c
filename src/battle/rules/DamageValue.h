// What the rules answer about one attack or skill.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "roster/ObjectUnitInfo.h"

namespace kavo {

// Amounts that a skill took or granted, indexed by Attribute.
using StatChanges = std::array<int, kAttributeCount>;
// The same for each hero slot.
using StealValue = std::array<StatChanges, kTeamSize>;

struct DamageValue {
    static constexpr int kMaxHits = 8;
    // No part of a hit is larger, so that the hits of a whole party add up without overflow.
    static constexpr int kLargestHit = 30'000'000;

    struct Hit {
        int normal = 0;
        int magic = 0;
        bool normalCrit = false;
        bool magicCrit = false;

        int total() const { return normal + magic; }
    };

    static DamageValue single(Hit hit) { return {1, {hit}}; }

    int total() const {
        int sum = 0;
        for (int i = 0; i < count; ++i) sum += hits[i].total();
        return sum;
    }

    int count = 0;
    std::array<Hit, kMaxHits> hits{};
    StatChanges steal{};
};

// One hero that takes part in a card line; shields test their conditions against these.
struct AttackDetail {
    std::uint32_t unitId = 0;
    std::uint32_t job = 0;
    std::uint32_t skillLevel = 0;
    std::vector<std::uint32_t> weapons;
};

}  // namespace kavo
