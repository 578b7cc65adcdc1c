// The level, experience bar and figures of the player or of a hero on the result panel.
#pragma once

#include <vector>

#include "base/Geometry.h"
#include "battle/outcome/Counting.h"

namespace kavo {

class CEffect;
class CNumber;
class Node;

class ExpGauge {
public:
    // `bar` is a designer box, and the figures end at its right edge.
    struct Layout {
        Point level;
        Rect bar;
        float figureScale = 1;
    };

    ExpGauge(Node& parent, const Layout& layout, ExpMeter meter, std::vector<CEffect*> levelUpEffects);

    // True, with the effects and their sound, when the level rose.
    bool gain(int amount);

private:
    void refreshFigures();
    void showProgress();

    ExpMeter m_meter;
    std::vector<CEffect*> m_levelUpEffects;
    CNumber* m_level;
    Node* m_bar;
    float m_fullScale;
    CNumber* m_figures;
};

}  // namespace kavo
