// What the decompose and compose screens share: the title, the way out and the button that leads to the other one.
#pragma once

#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CStateMain;

class FragmentPage : public LayerDlg, public DlgBase {
public:
    static constexpr int kTitle = 1;
    static constexpr int kCloseButton = 2;

protected:
    void buildPage(std::string_view layout, std::string_view animLayer, std::string_view titleKey);
    // Acts only once the page has been open for a moment, so a double tap does not lead straight back.
    void switchTo(void (CStateMain::*openOther)());

private:
    bool m_ready = false;
};

}  // namespace kavo
