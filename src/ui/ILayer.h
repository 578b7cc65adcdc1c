// The base of every screen: a colour layer that owns the animations shown on it and advances them every frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "render/ColorLayer.h"

namespace kavo {

class CAnim;
class CAvatar;
class CEffect;
class IState;
class Menu;

// What `ILayer::buildScreen` makes a screen from.
struct ScreenLayout {
    std::string_view file;
    std::string_view animLayer;  // none when empty
    int tagBase = 0;
    int menuZ = 0;
    Rgba background{};
};

// Where and how an effect plays.
struct EffectSetup {
    Point at;
    int z = 0;
    std::string_view movement;  // the first one when empty
    bool additive = false;
    float scale = 1;
};

class ILayer : public ColorLayer {
public:
    ILayer();
    ~ILayer() override;

    // Not virtual: each screen has an `init` with the arguments of its own `create`.
    bool init() { return true; }

    // Sets the colour, the animation layer and the menu, loads the layout and schedules `update`.
    void buildScreen(const ScreenLayout& layout);
    // The menu that `buildScreen` made for the layout's buttons.
    Menu* menu() const { return m_menu.get(); }

    // Makes this the screen that new animations appear on. Screens may share a name.
    bool initAnimLayer(std::string name);
    // Makes it so again, after another screen has been.
    virtual void refreshAnimLayer();

    // Takes over an animation: it reports to `callback_anim`, advances while visible and goes with the screen.
    template <class Anim>
    Anim* addAnim(const Ref<Anim>& anim) {
        if (anim) adoptAnim(anim);
        return anim.get();
    }
    // Destroys the animation, also from within its own callback. One that is not this screen's is left alone.
    void removeAnim(const CAnim* anim);
    const std::vector<Ref<CAnim>>& anims() const { return m_anims; }

    // An effect from "anims/" on this screen, whichever is current: hidden and still, or looping. Never null.
    CEffect* addEffect(std::string_view name, const EffectSetup& setup = {});
    CEffect* loopEffect(std::string_view name, const EffectSetup& setup = {});
    // Made once and played again and again with `CEffect::showOnce`: hidden and still until then, and hidden again
    // when its movement completes, before `callback_anim` hears of it.
    CEffect* addReplayEffect(std::string_view name, const EffectSetup& setup = {});
    // Plays once and removes itself; `onComplete` runs after that.
    void playEffect(std::string_view name, const EffectSetup& setup = {}, std::function<void()> onComplete = {});
    // The shimmer on the title bar of a full screen.
    CEffect* addTitleEffect(int z = 1);

    // Where an animation's movement events arrive; passes them to `callback_anim`.
    void onAnimEvent(CAnim* anim, std::string_view type, std::string_view movementId);
    virtual void callback_anim(CAnim* /*anim*/, std::string_view /*type*/, std::string_view /*movementId*/) {}
    virtual void callback_avatar(CAvatar* /*avatar*/, unsigned /*event*/, int /*index*/) {}
    // Called by whoever changed the data that the screen shows.
    virtual void refreshlayer() {}

    void update(float dt) override;
    // Shows the click ripple and claims the touch.
    bool ccTouchBegan(const Touch& touch) override;

    // The state that created the screen sets this.
    WeakRef<IState> m_pOwnerState;

private:
    struct OneShot {
        const CAnim* anim;
        std::function<void()> onComplete;
    };

    void adoptAnim(const Ref<CAnim>& anim);

    std::string m_animLayerName;
    std::vector<Ref<CAnim>> m_anims;
    std::vector<OneShot> m_oneShots;
    std::vector<const CAnim*> m_replayEffects;
    WeakRef<Menu> m_menu;
};

}  // namespace kavo
