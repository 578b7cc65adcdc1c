/*
 * One layout serves both as a help page and as a question, and init hides the widgets that the
 * chosen mode does not need. In the question the caller supplies the text and the listeners after
 * creation.
 */
#include "shop/signin/CLayerSigninExplainDlg.h"

#include "render/Label.h"
#include "shop/rewards/RewardLinks.h"
#include "ui/Modal.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {
namespace {
enum Tag { kHelpHeading = 2, kQuestionHeading = 3, kText = 5 };
}

bool CLayerSigninExplainDlg::init(Mode mode) {
    buildScreen({.file = "bonus/signexplain.xml", .animLayer = "CLayerSigninExplainDlg", .menuZ = 200});
    setModal(Modal().priority);
    MenuItem* back = bindButton(this, kBackButton, [this] { onBack(); });
    bindButton(this, kGetOneButton, [this] { onGetLone(); });
    bindButton(this, kRechargeButton, [this] { onRecharge(); });

    auto* label = widget<Label>(this, kText);
    label->setDimensions({330, 0});
    label->setHorizontalAlignment(TextAlignment::Left);
    label->setVerticalAlignment(VerticalAlignment::Top);

    if (mode == Mode::Help) {
        // The tags come from two different enums; the plus signs turn them into int, so that the
        // list has a single type.
        for (const int tag : {+kQuestionHeading, +kGetOneButton, +kRechargeButton}) hideWidget(this, tag);
        setTextKey(this, kText, "signSuccessType6");
    } else {
        hideWidget(this, kHelpHeading);
        // The question has three buttons in use, so the back button moves aside by 100.
        back->setPosition(back->getPosition() + Point(100, 0));
    }
    return true;
}

void CLayerSigninExplainDlg::setLabelContent(std::string_view text) {
    setText(this, kText, text);
}

void CLayerSigninExplainDlg::onGetLone() {
    // The listener is a member, so it runs before the dialog is removed and may be destroyed.
    if (m_onGetOne) m_onGetOne();
    removeFromParent();
}

void CLayerSigninExplainDlg::onRecharge() {
    // If the shop cannot be opened the listener is not called, but the dialog still closes.
    if (openRechargeTab() && m_onRecharge) m_onRecharge();
    removeFromParent();
}

}  // namespace kavo
