// A layer that turns touches into presses of its `MenuItem` children. It starts at (0, 0).
#pragma once

#include "scene/Layer.h"
#include "widgets/MenuItem.h"

namespace kavo {

class Menu : public Layer {
public:
    static constexpr int kDefaultPriority = -128;

    static Ref<Menu> create();
    Menu();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    // The menu then takes no touch that begins outside this rectangle of the screen.
    void SetTouchRect(Rect screenRect) { m_touchRect = screenRect; }

    // Both reach the items.
    void setColor(Color color) override;
    void setOpacity(std::uint8_t opacity) override;

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    MenuItem* itemAt(Point location) const;
    void press(MenuItem* item);

    std::optional<Rect> m_touchRect;
    WeakRef<MenuItem> m_pressedItem;
    bool m_enabled = true;
};

}  // namespace kavo
