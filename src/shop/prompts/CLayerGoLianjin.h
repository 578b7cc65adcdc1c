// Tells the player that gold is short, and leads to alchemy ("lianjin").
#pragma once

#include "shop/prompts/PurchasePrompt.h"

namespace kavo {

class CLayerGoLianjin : public PurchasePrompt {
public:
    // The tag, on the scene, of the alchemy screen that the prompt opens.
    static constexpr int kAlchemyTag = 1300100;

    static Ref<CLayerGoLianjin> create() { return makeInitialized<CLayerGoLianjin>(); }
    bool init();

private:
    void GoLianjin();
};

}  // namespace kavo
