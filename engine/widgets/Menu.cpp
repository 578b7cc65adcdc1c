/*
 * Follows one finger from item to item. Touch began and touch moved look up the item under the
 * finger and hand it, or null, to `press`, the one place where the pressed item changes. A touch
 * is claimed only if it begins on a usable item; after that it can slide off, or on to another
 * item, and what lies under it at the last move is activated on release.
 */
#include "widgets/Menu.h"

#include "widgets/ScrollView.h"

namespace kavo {

Ref<Menu> Menu::create() {
    return makeRef<Menu>();
}

Menu::Menu() {
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kDefaultPriority);
    setTouchEnabled(true);
}

void Menu::setColor(Color color) {
    Layer::setColor(color);
    for (const Ref<Node>& child : getChildren()) child->setColor(color);
}

void Menu::setOpacity(std::uint8_t opacity) {
    Layer::setOpacity(opacity);
    for (const Ref<Node>& child : getChildren()) child->setOpacity(opacity);
}

// The item drawn last is asked first. A touch that scrolls the list around the menu presses nothing.
MenuItem* Menu::itemAt(Point location) const {
    if (const ScrollView* list = ScrollView::around(*this)) {
        if (list->isTouchMoved() || !list->worldBox().contains(location)) return nullptr;
    }
    for (auto child = getChildren().rbegin(); child != getChildren().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (Rect(Point(), item->getContentSize()).contains(item->convertToNodeSpace(location))) return item;
    }
    return nullptr;
}

void Menu::press(MenuItem* item) {
    // Without this check, each move within one item would make its press listener hear false and
    // true again.
    if (m_pressedItem == item) return;
    if (m_pressedItem) m_pressedItem->unselected();
    m_pressedItem = item;
    if (item) item->selected();
}

bool Menu::ccTouchBegan(const Touch& touch) {
    if (!m_enabled || !isShown() || (m_touchRect && !m_touchRect->contains(touch.location))) return false;
    press(itemAt(touch.location));
    return static_cast<bool>(m_pressedItem);
}

void Menu::ccTouchMoved(const Touch& touch) {
    press(itemAt(touch.location));
}

void Menu::ccTouchEnded(const Touch&) {
    // The item is released before it is activated, so its press listener hears false ahead of the
    // callback. That listener may take the item out of the menu, hence the strong reference and
    // the parent check.
    const Ref<MenuItem> item = m_pressedItem.lock();
    press(nullptr);
    if (item && item->getParent() == this) item->activate();
}

void Menu::ccTouchCancelled(const Touch&) {
    press(nullptr);
}

void Menu::onExit() {
    press(nullptr);
    Layer::onExit();
}

}  // namespace kavo
