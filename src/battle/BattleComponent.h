// One concern of the battle screen, with its own state and nodes. Components live as long as their screen, reach one
// another through `part`, and call the overridable hooks through `screen` so that the tutorials see them.
#pragma once

#include <string_view>

#include "battle/CLayerCombat.h"

namespace kavo {

class BattleComponent {
public:
    // A constructor must not reach other components; `build` may reach those built before.
    explicit BattleComponent(CLayerCombat& screen) : m_screen(screen) {}
    BattleComponent(const BattleComponent&) = delete;
    BattleComponent& operator=(const BattleComponent&) = delete;
    virtual ~BattleComponent() = default;

    // Makes the component's nodes, figures and effects.
    virtual void build() {}

    // Every component hears every movement event and every figure's report, and picks out its own.
    virtual void onAnimEvent(CAnim& /*anim*/, std::string_view /*type*/, std::string_view /*movement*/) {}
    virtual void onAvatarEvent(CAvatar& /*figure*/, unsigned /*event*/, int /*index*/) {}

protected:
    CLayerCombat& screen() const { return m_screen; }
    BattleState& state() const { return m_screen.state(); }
    Node& layer(BattleLayer z) const { return m_screen.layer(z); }
    template <class Component>
    Component& part() const {
        return m_screen.part<Component>();
    }

private:
    CLayerCombat& m_screen;
};

}  // namespace kavo
