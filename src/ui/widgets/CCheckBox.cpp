/*
 * A menu item with a checked flag, shown through an optional mark laid over its images. Taps and
 * outside calls both change the flag through SetCheck, which keeps mark and opacity in step.
 */
#include "ui/widgets/CCheckBox.h"

#include "render/Sprite.h"

namespace kavo {

Ref<CCheckBox> CCheckBox::create(const Ref<Node>& normal, const Ref<Node>& selected, Callback callback) {
    Ref<CCheckBox> box = makeRef<CCheckBox>();
    box->setNormalImage(normal);
    box->setSelectedImage(selected);
    if (normal) box->setContentSize(normal->getContentSize());
    box->setCallback(std::move(callback));
    return box;
}

bool CCheckBox::SetCheckImg(std::string_view file, const Rect& rect) {
    const Ref<Sprite> mark = Sprite::create(file);
    // On failure the earlier mark stays in place.
    if (!mark) return false;
    mark->setTextureRect(rect);
    mark->setPosition(getContentSize().center());
    mark->setVisible(false);
    if (m_mark) m_mark->removeFromParent();
    m_mark = addChild(mark);
    return true;
}

void CCheckBox::SetCheck(bool checked) {
    m_checked = checked;
    if (m_mark) m_mark->setVisible(checked);
    if (m_hideNormal) setOpacity(checked ? 0 : 255);
}

void CCheckBox::RunCheckAction(const Ref<Action>& action) {
    if (m_mark) m_mark->runAction(action);
}

void CCheckBox::setContentSize(Size size) {
    MenuItem::setContentSize(size);
    if (m_mark) m_mark->setPosition(size.center());
}

void CCheckBox::activate() {
    // The callback run by MenuItem::activate may remove this box, and its members are still used
    // afterwards.
    const NodeHold hold(this);
    SetCheck(!m_checked);
    MenuItem::activate();
    if (m_hideNormal) setOpacity(0);
}

}  // namespace kavo
