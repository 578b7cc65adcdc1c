// The cities and roads of the dragon city's map. Positions count from the bottom-left corner of its background.
#pragma once

#include <array>
#include <optional>

#include "base/Geometry.h"

namespace kavo {

inline constexpr float kTerritoryHeight = 1580;
inline constexpr int kCentreTag = 500;

// The centres of a city's and of a road's picture, from their top-left corners as the artwork gives them.
constexpr Point ChangePosByLeftTop(float x, float y) {
    return {x + 100, kTerritoryHeight - y - 100};
}
constexpr Point ChangeLinePos(float x, float y) {
    return {x + 210, kTerritoryHeight - y - 241};
}

struct CitySite {
    int tag;
    int pictureNumber;
    Point position;
};

inline constexpr std::array<CitySite, 21> kCitySites{{
    {10100, 20, ChangePosByLeftTop(1164, 943)}, {20100, 2, ChangePosByLeftTop(519, 1375)},
    {30100, 1, ChangePosByLeftTop(34, 365)},    {40100, 3, ChangePosByLeftTop(704, 44)},
    {10200, 5, ChangePosByLeftTop(1200, 575)},  {20200, 4, ChangePosByLeftTop(595, 1081)},
    {30200, 19, ChangePosByLeftTop(0, 769)},    {40200, 6, ChangePosByLeftTop(576, 276)},
    {10301, 11, ChangePosByLeftTop(1000, 753)}, {10302, 8, ChangePosByLeftTop(1031, 405)},
    {20301, 9, ChangePosByLeftTop(328, 1188)},  {20302, 10, ChangePosByLeftTop(880, 1206)},
    {30301, 14, ChangePosByLeftTop(127, 563)},  {30302, 12, ChangePosByLeftTop(147, 1010)},
    {40301, 13, ChangePosByLeftTop(904, 198)},  {40302, 7, ChangePosByLeftTop(328, 145)},
    {120400, 16, ChangePosByLeftTop(784, 893)}, {230400, 15, ChangePosByLeftTop(384, 848)},
    {340400, 18, ChangePosByLeftTop(441, 487)}, {140400, 17, ChangePosByLeftTop(785, 497)},
    {500, 21, ChangePosByLeftTop(600, 712)},
}};

// A road between two city tags, in no particular order.
struct strCityLine {
    int nTagA;
    int nTagB;
    Point position;

    // Nothing when the road does not touch that city.
    constexpr std::optional<int> otherEnd(int tag) const {
        if (tag != nTagA && tag != nTagB) return std::nullopt;
        return tag == nTagA ? nTagB : nTagA;
    }
};

// Their pictures are numbered in this order, from 1.
inline constexpr std::array<strCityLine, 32> kCityLines{{
    {30200, 30100, ChangeLinePos(-95, 426)},   {30301, 30200, ChangeLinePos(-19, 514)},
    {30302, 30200, ChangeLinePos(-32, 753)},   {40302, 30301, ChangeLinePos(149, 209)},
    {340400, 30301, ChangeLinePos(205, 378)},  {340400, 40302, ChangeLinePos(292, 213)},
    {230400, 30302, ChangeLinePos(162, 789)},  {20301, 30302, ChangeLinePos(133, 965)},
    {20100, 20200, ChangeLinePos(452, 1092)},  {20301, 20200, ChangeLinePos(354, 996)},
    {20302, 20200, ChangeLinePos(633, 1005)},  {120400, 20302, ChangeLinePos(726, 912)},
    {230400, 20301, ChangeLinePos(256, 864)},  {10301, 20302, ChangeLinePos(841, 838)},
    {120400, 10301, ChangeLinePos(792, 683)},  {10301, 10200, ChangeLinePos(1002, 515)},
    {10200, 10100, ChangeLinePos(1075, 620)},  {10302, 10200, ChangeLinePos(1012, 341)},
    {140400, 10302, ChangeLinePos(810, 308)},  {40301, 10302, ChangeLinePos(869, 154)},
    {140400, 40301, ChangeLinePos(741, 202)},  {40301, 40200, ChangeLinePos(634, 101)},
    {40200, 40100, ChangeLinePos(538, 27)},    {40200, 40302, ChangeLinePos(354, 74)},
    {140400, 340400, ChangeLinePos(499, 349)}, {120400, 140400, ChangeLinePos(678, 551)},
    {230400, 120400, ChangeLinePos(482, 753)}, {340400, 230400, ChangeLinePos(308, 529)},
    {500, 340400, ChangeLinePos(414, 454)},    {500, 140400, ChangeLinePos(587, 465)},
    {500, 120400, ChangeLinePos(587, 664)},    {500, 230400, ChangeLinePos(384, 645)},
}};

// Null for a tag that no city carries.
constexpr const CitySite* findCitySite(int tag) {
    for (const CitySite& site : kCitySites) {
        if (site.tag == tag) return &site;
    }
    return nullptr;
}

}  // namespace kavo
