// The first screen: the company's animation, which gives way to the game's logo.
#pragma once

#include "ui/ILayer.h"

namespace kavo {

inline constexpr const char* kLogoPicture = "logo/logo.png";

class CLayerLogo : public ILayer {
public:
    static Ref<CLayerLogo> create() { return makeInitialized<CLayerLogo>(); }
    bool init();

    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;
};

}  // namespace kavo
