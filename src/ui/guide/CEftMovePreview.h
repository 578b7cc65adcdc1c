// A finger that shows the card gesture of the scripted battles, and makes the battle screen react as to a real one.
#pragma once

#include "ui/ILayer.h"

namespace kavo {

class CEftMovePreview : public ILayer {
public:
    static Ref<CEftMovePreview> create() { return makeInitialized<CEftMovePreview>(); }
    bool init();

    void update(float dt) override;

private:
    enum class Mode { Press, Hold };

    Node* m_finger = nullptr;
    Mode m_mode = Mode::Press;
    float m_phase = 0;
};

}  // namespace kavo
