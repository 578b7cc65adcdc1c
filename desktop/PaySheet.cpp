/*
 * Shows a sheet over the scene that asks about one recharge pack and has its buttons in a menu.
 * Pay runs the charge and replaces the question with the outcome and an OK button; Cancel and OK
 * both take the sheet off the scene.
 */
#include "PaySheet.h"

#include <climits>

#include "render/Label.h"
#include "shop/RechargePacks.h"
#include "ui/text/Format.h"
#include "widgets/Menu.h"

namespace kavo::desktop {
namespace {

constexpr Rgba kPaper{250, 244, 228, 255};
constexpr Rgba kPayColor{46, 125, 50, 255};
constexpr Rgba kCancelColor{120, 120, 120, 255};
constexpr Rgba kPressedColor{70, 70, 70, 255};
constexpr Color kInk{58, 44, 32};
constexpr Rect kSheet{40, 300, 400, 200};
constexpr Size kButton{150, 48};
constexpr float kFontSize = 22;

// Called twice for each button, since the normal and the pressed look differ in colour and are
// separate nodes.
Ref<Node> buttonLook(const char* caption, Rgba color) {
    const Ref<ColorLayer> look = ColorLayer::create(color, kButton);
    Label* label = look->addChild(Label::create(caption, "Arial", kFontSize));
    label->setPosition({kButton.width / 2, kButton.height / 2});
    return look;
}

}  // namespace

PaySheet::PaySheet(int row, std::function<bool()> charge) : m_pay(std::move(charge)) {
    setZOrder(INT_MAX);
    setTouchMode(TouchMode::OneByOne);
    // The lower number is served first, so the menu at INT_MIN gets a touch before this layer,
    // which claims whatever is left. The other way round, the layer would take the touches meant
    // for the buttons.
    setTouchPriority(INT_MIN + 1);
    setSwallowsTouches(true);
    setTouchEnabled(true);

    Node* sheet = addChild(ColorLayer::create(kPaper, kSheet.size()));
    sheet->setPosition(kSheet.origin());
    const RechargePack& pack = kRechargePacks.at(static_cast<std::size_t>(row));
    const std::string question = formatText("Pay ¥%d for %d crystals?", pack.price, pack.crystals);
    // Text wraps at 360, the sheet's width of 400 less 40.
    m_text = sheet->addChild(Label::create(question, "Arial", kFontSize, {kSheet.width - 40, 0}));
    m_text->setColor(kInk);
    m_text->setPosition({kSheet.width / 2, 140});

    m_menu = sheet->addChild(Menu::create());
    m_menu->setTouchPriority(INT_MIN);
    // The two buttons stand 160 apart and are 150 wide, which leaves 10 between them.
    addButton("Pay", kPayColor, 120, [this] { pay(); });
    addButton("Cancel", kCancelColor, 280, [this] { removeFromParent(); });
}

void PaySheet::addButton(const char* caption, Rgba color, float x, std::function<void()> onTap) {
    const Ref<MenuItem> button =
        MenuItem::createWithImages(buttonLook(caption, color), buttonLook(caption, kPressedColor));
    button->setPosition({x, 50});
    button->setCallback([onTap = std::move(onTap)](MenuItem&) { onTap(); });
    m_menu->addChild(button);
}

void PaySheet::pay() {
    // Both buttons go before the charge runs, so this sheet cannot start a second one.
    m_menu->removeAllChildren();
    m_text->setString(m_pay() ? "Payment received. The crystals will reach your account in a few seconds."
                              : "The payment could not be made.");
    addButton("OK", kPayColor, 200, [this] { removeFromParent(); });
}

}  // namespace kavo::desktop
