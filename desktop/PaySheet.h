// The desktop's stand-in for the store's payment sheet: it asks before it charges, and says when it has. While it is
// open it takes every touch, so the game's buy button cannot be tapped a second time behind it.
#pragma once

#include <functional>

#include "render/ColorLayer.h"

namespace kavo {
class Label;
class Menu;
}  // namespace kavo

namespace kavo::desktop {

class PaySheet : public ColorLayer {
public:
    // `charge` takes the money for that row of the recharge table; false when it cannot.
    PaySheet(int row, std::function<bool()> charge);

    bool ccTouchBegan(const Touch&) override { return true; }

private:
    void addButton(const char* caption, Rgba color, float x, std::function<void()> onTap);
    void pay();

    std::function<bool()> m_pay;
    Label* m_text;
    Menu* m_menu;
};

}  // namespace kavo::desktop
