// An action that jerks a node along a random path around its place. It does not put the node back.
#pragma once

#include <vector>

#include "actions/Action.h"
#include "base/Geometry.h"

namespace kavo {

class CCShake : public Action {
public:
    // The path has a corner for every `interval` seconds, each up to `strength` points off in both directions.
    static Ref<Action> create(float duration, int strength, float interval);
    CCShake(float duration, int strength, float interval);

    void update(float progress) override;

private:
    struct Segment {
        Point from;
        Point to;
        int weight;  // its share of the time: its squared length
    };

    void onStart() override;
    Point offsetAt(float progress) const;

    std::vector<Segment> m_segments;
    int m_totalWeight = 0;
    Point m_start;
};

}  // namespace kavo
