// What one pass of a stage brings, whether it is fought or swept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kavo {
struct Mapdiaoluounit;
class Packet;
}  // namespace kavo

namespace kavo::server {

class Archive;
struct Context;

struct Spoils {
    std::uint32_t exp = 0;
    std::uint32_t heroExp = 0;  // for each hero who fought
    // The player's own war souls who fought, by unit id; none: the current team.
    std::vector<std::uint32_t> fighters;
    std::uint32_t gold = 0;
    std::uint32_t crystals = 0;  // for a stage's first three stars
    std::uint32_t skillStones = 0;
    std::uint32_t souls = 0;
    std::uint32_t unitExp = 0;  // of each war soul won, so that it has the level that the stage shows
    // Table ids, one for each piece.
    std::vector<std::uint32_t> units;  // each with unitExp
    std::vector<std::uint32_t> weapons;
    std::vector<std::uint32_t> fragments;
    std::vector<std::uint32_t> stones;
    std::vector<std::uint32_t> items;
    std::string text;  // what the tower says about a floor's reward
};

void describe(Archive& archive, Spoils& spoils);

// The stage's fixed rewards, and one roll for each of its drops.
Spoils rollSpoils(Context& context, const Mapdiaoluounit& stage);
// The client is not told.
void grantSpoils(Context& context, const Spoils& spoils);
// The war souls won, as a reply lists them: each unit id with its experience.
void writeUnitsWon(Packet& reply, const Spoils& spoils);

}  // namespace kavo::server
