// The title of an opening page, which swells to 1.25 times its size and shrinks again once a second.
#pragma once

#include "render/Sprite.h"

namespace kavo {

class PulsingTitle : public Sprite {
public:
    static Ref<PulsingTitle> create(std::string_view picture) { return makeInitialized<PulsingTitle>(picture); }
    bool init(std::string_view picture);

    void update(float dt) override;

private:
    float m_phase = 0;  // from -0.5 to 0.5
};

}  // namespace kavo
