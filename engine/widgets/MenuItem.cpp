/*
 * Keeps up to three image nodes as children of a button and shows at most one of them at a time.
 * The image setters go through `replaceImage`, and changes to the enabled or pressed state also
 * end in `showCurrentImage`, which picks the visible image from the flags and the button type.
 * Pressing and releasing only alter the look and tell the press listener; the callback runs from
 * `activate` alone.
 */
#include "widgets/MenuItem.h"

#include "actions/Actions.h"
#include "render/Sprite.h"

namespace kavo {
namespace {

constexpr float kGrownScale = 1.2f;
constexpr float kGrowSeconds = 0.05f;
constexpr int kGrowActionTag = 0x6B0;
// Below whatever a screen puts on the button.
constexpr int kImageZOrder = -1;

}  // namespace

Ref<MenuItem> MenuItem::create(const std::string& normal, const std::string& selected, const std::string& disabled) {
    bool complete = true;
    const auto load = [&complete](const std::string& file) -> Ref<Node> {
        if (file.empty()) return nullptr;
        const Ref<Sprite> sprite = Sprite::create(file);
        // One named picture that fails to load makes the whole result null, while an empty name
        // leaves `complete` as it is.
        complete = complete && sprite;
        return sprite;
    };
    const Ref<MenuItem> item = createWithImages(load(normal), load(selected), load(disabled));
    return complete ? item : nullptr;
}

Ref<MenuItem> MenuItem::createWithImages(const Ref<Node>& normal, const Ref<Node>& selected,
                                         const Ref<Node>& disabled) {
    Ref<MenuItem> item = makeRef<MenuItem>();
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setDisabledImage(disabled);
    return item;
}

MenuItem::MenuItem() {
    Node::setAnchorPoint(kAnchorCenter);
}

void MenuItem::setNormalImage(const Ref<Node>& image) {
    replaceImage(m_normal, image);
    // Clearing the normal image keeps the old size, and with it the area in which `Menu` finds the
    // item.
    if (image) setContentSize(image->getContentSize());
}

void MenuItem::setSelectedImage(const Ref<Node>& image) {
    replaceImage(m_selected, image);
}

void MenuItem::setDisabledImage(const Ref<Node>& image) {
    replaceImage(m_disabled, image);
}

// An image lies in the item's bottom-left corner, but is anchored at its centre so that it grows in place.
void MenuItem::replaceImage(Ref<Node>& slot, const Ref<Node>& image) {
    if (slot == image) return;
    if (slot) slot->removeFromParent();
    slot = image;
    if (image) {
        image->setPositionIgnoresAnchor(false);
        image->setAnchorPoint(kAnchorCenter);
        // An image of 40 by 20 is put at (20, 10), which brings its corner to the item's origin.
        image->setPosition(image->getContentSize().center());
        addChild(image, kImageZOrder);
    }
    showCurrentImage();
}

void MenuItem::showCurrentImage() {
    // The normal image is the fallback: a disabled item without a disabled image shows it, and so
    // does a pressed item that has no selected image or is of type `kGrow`. If the normal image is
    // missing too, the loop hides whatever images there are.
    Node* current = m_normal.get();
    if (!m_enabled && m_disabled) {
        current = m_disabled.get();
    } else if (m_enabled && m_pressed && m_selected && m_buttonType == kSwapImage) {
        current = m_selected.get();
    }
    for (Node* image : {m_normal.get(), m_selected.get(), m_disabled.get()}) {
        if (image) image->setVisible(image == current);
    }
}

void MenuItem::scaleNormalImage(float factor) {
    if (m_buttonType != kGrow || !m_normal) return;
    // A quick press and release would otherwise leave two actions pulling at the scale. Stopping
    // by tag spares other actions that run on the image.
    m_normal->stopActionByTag(kGrowActionTag);
    m_normal->runAction(act::scaleTo(kGrowSeconds, factor))->setTag(kGrowActionTag);
}

void MenuItem::setEnabled(bool enabled) {
    m_enabled = enabled;
    showCurrentImage();
}

void MenuItem::selected() {
    // The flag is set before the listener is called, so a listener that asks `isSelected` gets the
    // new state.
    m_pressed = true;
    showCurrentImage();
    scaleNormalImage(kGrownScale);
    if (m_pressListener) m_pressListener(true);
}

void MenuItem::unselected() {
    m_pressed = false;
    showCurrentImage();
    scaleNormalImage(1);
    if (m_pressListener) m_pressListener(false);
}

void MenuItem::activate() {
    if (!m_enabled || !m_callback) return;
    const NodeHold hold(this);
    // A copy, because the handler may give the item another one.
    const Callback callback = m_callback;
    callback(*this);
}

void MenuItem::setColor(Color color) {
    Node::setColor(color);
    for (Node* image : {m_normal.get(), m_selected.get(), m_disabled.get()}) {
        if (image) image->setColor(color);
    }
}

void MenuItem::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    for (Node* image : {m_normal.get(), m_selected.get(), m_disabled.get()}) {
        if (image) image->setOpacity(opacity);
    }
}

}  // namespace kavo
