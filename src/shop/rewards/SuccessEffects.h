// The two effects and the sound with which a dialog celebrates a claim.
#pragma once

#include <array>
#include <string_view>

namespace kavo {

class CAnim;
class CEffect;
class ILayer;

class SuccessEffects {
public:
    // The screen owns the effects, and passes its `callback_anim` on to `hideWhenComplete`.
    void build(ILayer& screen);
    void play();
    void hideWhenComplete(const CAnim* anim, std::string_view eventType);

private:
    std::array<CEffect*, 2> m_effects{};
};

}  // namespace kavo
