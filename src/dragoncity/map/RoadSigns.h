// What the map shows of the player's position: a marker over their city, and roads and arrows to where they can go.
#pragma once

#include <array>
#include <cstdint>

#include "dragoncity/map/Territory.h"

namespace kavo {

class Node;
class Sprite;

class RoadSigns {
public:
    // Adds its nodes, hidden, to the map's background.
    explicit RoadSigns(Node& background);

    // A player without a position (tag 0) is shown the ways into the map.
    void show(int myPos, std::uint32_t burnFace);

private:
    void refreshRoad(int myPos, std::uint32_t burnFace);
    void createFirstChoose(std::uint32_t burnFace);
    void DrawCanChoose(int tag);
    void placeMarker(int myPos);

    std::array<Sprite*, kCityLines.size()> m_CityLine{};
    Node* m_pChooseNode;
    Sprite* m_pMyPosMark;
};

}  // namespace kavo
