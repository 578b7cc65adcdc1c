// What every growth screen shows: the target's figure on the left and six material slots on the right.
#pragma once

#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "roster/ObjectUnitInfo.h"

namespace kavo {

class CAvatar;
class ILayer;
class Node;

class GrowthStage {
public:
    struct Setup {
        Point figureAt;
        // The tags of the first slot's widgets; the other slots' follow them.
        int firstRing;
        int firstPlaceholder;
    };

    // Until there is a target the panels' slots are locked, and the page's wait empty with their rings at rest.
    enum class Slots { Hidden, Locked, Waiting, Open };

    GrowthStage(ILayer& screen, const Setup& setup);

    // Null takes the figure away.
    void showFigure(const ObjectUnitInfo* target);
    void playWin();
    void showSlots(Slots state, const std::vector<ObjectUnitInfo>& materials = {});

    // An empty gauge whose horizontal scale is its width.
    Node* addBar(std::string_view picture, Point leftEnd);
    // Right-aligned in a label of the layout.
    void showValue(int tag, const std::string& text, Color color = kWhite);
    void showValue(int tag, std::uint32_t value, Color color = kWhite) { showValue(tag, std::to_string(value), color); }
    // The target's level, and an arrow to the level that the gain would bring, both by the experience table of that
    // quality.
    void showLevelGain(int tag, const ObjectUnitInfo& target, std::uint32_t gain, std::uint8_t quality);
    void showQuality(int tag, unsigned quality);

private:
    ILayer& m_screen;
    Setup m_setup;
    Node* m_icons;
    CAvatar* m_figure = nullptr;
    std::uint32_t m_figureUnitId = 0;
};

// How much of a bar that wide the war soul's progress through its level fills.
float levelFill(const ObjectUnitInfo& unit, unsigned fullWidth);

// Stops whatever moves the bar.
void setBarWidth(Node* bar, float width);

}  // namespace kavo
