// A button with two states and a check mark, used for check boxes and for tabs. A tap toggles it before its
// callback runs.
#pragma once

#include <string_view>

#include "widgets/MenuItem.h"

namespace kavo {

class CCheckBox : public MenuItem {
public:
    static Ref<CCheckBox> create(const Ref<Node>& normal, const Ref<Node>& selected, Callback callback = {});

    // The mark is the part `rect` of the picture, from its top-left corner. False when the picture is missing.
    bool SetCheckImg(std::string_view file, const Rect& rect);
    void SetCheck(bool checked);
    bool isChecked() const { return m_checked; }
    // For tabs: the box's own images are transparent while it is checked, and after any tap.
    void setHideNormal(bool hide) { m_hideNormal = hide; }
    void RunCheckAction(const Ref<Action>& action);

    void setContentSize(Size size) override;
    void activate() override;

private:
    Ref<Node> m_mark;
    bool m_checked = false;
    bool m_hideNormal = false;
};

}  // namespace kavo
