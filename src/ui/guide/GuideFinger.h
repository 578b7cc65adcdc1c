// The guide's finger: it bobs above the control to tap, or shows a drag again and again.
#pragma once

#include "render/Sprite.h"
#include "ui/guide/GuideStep.h"

namespace kavo {

class GuideFinger : public Sprite {
public:
    static constexpr std::string_view kPicture = "cg/system_help_finger.png";

    GuideFinger();

    void pointAt(const lead_obj& step);
    void update(float dt) override;

private:
    Point m_from;
    std::optional<Point> m_dragEnd;
    float m_phase = 0;
};

}  // namespace kavo
