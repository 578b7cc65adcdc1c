/*
 * Checks the rules of movement and attack as plain functions over the tables of cities and roads,
 * without a client. CanConnect answers for a single step between cities, with or without a burning
 * direction, and canReach decides whether a player may attack a target.
 */
#include "dragoncity/Reach.h"

#include <gmock/gmock.h>

#include <map>

#include "dragoncity/map/Territory.h"

namespace kavo::test {
namespace {

using testing::UnorderedElementsAreArray;

std::vector<int> citiesReachedFrom(int from, std::uint32_t burnFace = kNoFace) {
    std::vector<int> tags;
    for (const CitySite& site : kCitySites) {
        // The starting city is left out because CanConnect also holds from a city to itself,
        // except at the centre.
        if (site.tag != from && CanConnect(site.tag, from, burnFace)) tags.push_back(site.tag);
    }
    return tags;
}

TEST(DragonReachTest, RoadsLeadInwardAndSideways) {
    const std::map<int, std::vector<int>> reached{
        {0, {}},
        {10000, {10100, 20100, 30100, 40100}},
        {11000, {10100, 20100, 30100, 40100}},
        {10100, {10200}},
        {30200, {30301, 30302}},
        {10301, {20302, 120400, 10302}},
        {10302, {40301, 140400, 10301}},
        {30302, {20301, 230400, 30301}},
        {40301, {10302, 140400, 40302}},
        {120400, {230400, 140400, 500}},
        {340400, {230400, 140400, 500}},
        {140400, {120400, 340400, 500}},
        {500, {}},
    };
    for (const auto& [from, tags] : reached)
        EXPECT_THAT(citiesReachedFrom(from), UnorderedElementsAreArray(tags)) << from;
    for (const CitySite& site : kCitySites) EXPECT_EQ(CanConnect(site.tag, site.tag, kNoFace), site.tag != kCentreTag);
    for (const strCityLine& road : kCityLines) {
        // Many roads lead one way, inward, so one direction is enough.
        EXPECT_TRUE(CanConnect(road.nTagA, road.nTagB, kNoFace) || CanConnect(road.nTagB, road.nTagA, kNoFace));
    }
}

TEST(DragonReachTest, FireClosesADirectionAndItsBordersButLetsPlayersOut) {
    // Eastern 10301 and the border city 120400 close, which leaves the southern neighbour 20301.
    EXPECT_THAT(citiesReachedFrom(20302, kEast), UnorderedElementsAreArray({20301}));
    // The player stands in a burning border city and may still leave, though not for 140400, which
    // also borders the east.
    EXPECT_THAT(citiesReachedFrom(120400, kEast), UnorderedElementsAreArray({230400, 500}));
}

TEST(DragonReachTest, AttacksDependOnTheLeadAndAreOpenToNewcomers) {
    const struct {
        int from;
        bool leader;
        int target;
        bool allowed;
    } cases[] = {
        {0, false, 30100, true},      {0, false, 30200, false},      {30100, true, 30100, true},
        {30301, true, 30301, false},  {30301, false, 30301, true},   {10101, false, 20102, true},
        {10101, false, 20101, false}, {10202, false, 140300, true},  {10202, false, 120300, false},
        {340400, true, 340400, true}, {340400, false, 230100, true}, {340400, false, 120400, false},
        {600, false, 500, false},
    };
    for (const auto& [from, leader, target, allowed] : cases) {
        EXPECT_EQ(canReach({analyzeTag(from), 0, leader}, analyzeTag(target)), allowed) << from << " to " << target;
    }
}

}  // namespace
}  // namespace kavo::test
