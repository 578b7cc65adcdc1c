// The pieces of the cut-in that announces a passive skill, in a battle and in the replay of a duel.
#pragma once

#include <string_view>

#include "base/Geometry.h"

namespace kavo {

class Node;
class Sprite;
struct ObjectUnitInfo;

inline constexpr float kCutInFadeSeconds = 0.2f;

// Each adds its picture, hidden. The portrait is null when the hero has none.
Sprite* addCutInPortrait(Node& parent, const ObjectUnitInfo& hero);
Sprite* addCutInStreak(Node& parent);
// The dark backdrop. Its picture may be a single column, so it is stretched across the screen.
Sprite* addCutInBackdrop(Node& parent);

// Fades both in, and has the streak rush past until it is stopped.
void showCutInBackdrop(Sprite& backdrop, Sprite& streak);

// A band across the screen with one hero's portrait and the title of its skill.
class CutInBand {
public:
    // The height of a single band.
    static constexpr float kMiddle = 215;

    CutInBand() = default;
    CutInBand(Node& backLayer, Node& frontLayer, const ObjectUnitInfo& hero);
    // With a portrait of its own, none when the name is empty.
    CutInBand(Node& backLayer, Node& frontLayer, std::string_view portrait, const ObjectUnitInfo& hero);

    void show(float y) const;
    void hide() const;

private:
    Sprite* m_back = nullptr;
    Sprite* m_portrait = nullptr;  // either may be missing
    Sprite* m_title = nullptr;
};

}  // namespace kavo
