// A button: up to three images and a callback. It takes touches through the `Menu` that holds it.
#pragma once

#include "scene/Node.h"

namespace kavo {

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem&)>;

    // What a press looks like.
    enum ButtonType {
        kSwapImage = 0,
        kGrow = 1,
    };

    // From picture files; an empty name means no image for that state. Null when a named picture is missing.
    static Ref<MenuItem> create(const std::string& normal, const std::string& selected = {},
                                const std::string& disabled = {});
    // From any nodes. The item takes the normal image's size.
    static Ref<MenuItem> createWithImages(const Ref<Node>& normal, const Ref<Node>& selected = nullptr,
                                          const Ref<Node>& disabled = nullptr);
    MenuItem();

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    bool hasCallback() const { return static_cast<bool>(m_callback); }
    // Told when a finger comes onto the item (true) and when it lifts or leaves, which is before any callback.
    void setPressListener(std::function<void(bool pressed)> listener) { m_pressListener = std::move(listener); }

    Node* getNormalImage() const { return m_normal.get(); }
    Node* getSelectedImage() const { return m_selected.get(); }
    Node* getDisabledImage() const { return m_disabled.get(); }
    void setNormalImage(const Ref<Node>& image);
    void setSelectedImage(const Ref<Node>& image);
    void setDisabledImage(const Ref<Node>& image);

    ButtonType getBtnType() const { return m_buttonType; }
    void setBtnType(int type) { m_buttonType = type == kGrow ? kGrow : kSwapImage; }

    bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled);

    // Pressed and released, as far as the look goes.
    bool isSelected() const { return m_pressed; }
    virtual void selected();
    virtual void unselected();
    // Calls the callback of an enabled item.
    virtual void activate();

    // Both also reach the images.
    void setColor(Color color) override;
    void setOpacity(std::uint8_t opacity) override;

private:
    void replaceImage(Ref<Node>& slot, const Ref<Node>& image);
    void showCurrentImage();
    void scaleNormalImage(float factor);

    Ref<Node> m_normal;
    Ref<Node> m_selected;
    Ref<Node> m_disabled;
    Callback m_callback;
    std::function<void(bool)> m_pressListener;
    ButtonType m_buttonType = kSwapImage;
    bool m_enabled = true;
    bool m_pressed = false;
};

}  // namespace kavo
