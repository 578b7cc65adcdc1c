/*
 * Asks a question and runs the callback of the button tapped, with a single button when only one
 * callback is given. The text is the plain string passed to init or rich text in a node of its
 * own. For rich text the order matters: getNodePastry creates the node on first use, the caller
 * fills it, and resetDlgSize then fits frame and buttons to it. Without the node resetDlgSize does
 * nothing.
 */
#include "equipment/dialogs/CDlgReSureTip.h"

#include "equipment/WeaponWidgets.h"
#include "ui/layout/AddWidgets.h"
#include "ui/widgets/CCNodePastry.h"

namespace kavo {
namespace {

enum Tag { kBackground = 0, kOkButton = 2, kNoButton = 3, kText = 4 };

constexpr int kBareHeight = 179;
constexpr int kButtonsAboveFoot = 37;

void keepOnly(MenuItem& kept, MenuItem& dropped) {
    // The remaining button moves midway between the two: from x 100 and 200 to 150.
    kept.setPosition((kept.getPosition() + dropped.getPosition()) * 0.5f);
    dropped.setVisible(false);
    dropped.setEnabled(false);
}

}  // namespace

bool CDlgReSureTip::init(std::string_view text, Answer onOk, Answer onNo) {
    m_onOk = std::move(onOk);
    m_onNo = std::move(onNo);
    setModal(kDefaultPriority);
    buildScreen({.file = "herotrain/herotrainingtip.xml", .menuZ = 4});
    menu()->setTouchPriority(kEquipmentMenuPriority);

    // The callbacks make their own sounds.
    MenuItem& ok = *bindButton(
        this, kOkButton, [this] { OnOkClick(); }, sound::kNone);
    MenuItem& no = *bindButton(
        this, kNoButton, [this] { OnNoClick(); }, sound::kNone);
    if (!m_onNo) {
        keepOnly(ok, no);
    } else if (!m_onOk) {
        keepOnly(no, ok);
    }

    auto* label = widget<Label>(this, kText);
    label->setHorizontalAlignment(TextAlignment::Center);
    label->setVerticalAlignment(VerticalAlignment::Center);
    // A height of 0 lets the label grow with its lines.
    label->setDimensions({258, 0});
    label->setString(text);
    return true;
}

CCNodePastry* CDlgReSureTip::getNodePastry() {
    if (!m_richText) {
        m_richText = addAt(this, CCNodePastry::create(), {.at = {110, 480}, .z = 10});
        m_richText->setContentSize({260, 0});
    }
    return m_richText;
}

void CDlgReSureTip::resetDlgSize() {
    if (!m_richText) return;
    // The node is created with height 0, so unless that was changed this is the height of the
    // whole text: 100 makes the frame 179 + 100 = 279 high.
    const float overflow = m_richText->layoutSize().height - m_richText->getContentSize().height;
    if (overflow < 0) return;
    const int height = kBareHeight + static_cast<int>(overflow);

    Node* background = widget(this, kBackground);
    background->setContentSize(Size(313, height));
    background->setAnchorPoint(kAnchorCenter);
    background->setPosition(kDesignSize.center());
    m_richText->setAnchorPoint(kAnchorCenter);
    m_richText->setPosition({240, 420});

    // The frame is centred, so its lower edge lies at half the height that it leaves free, and the
    // buttons keep their distance from that edge.
    const int foot = (static_cast<int>(kDesignSize.height) - height) / 2;
    for (const int tag : {kOkButton, kNoButton}) {
        widget<MenuItem>(this, tag)->setPositionY(static_cast<float>(foot + kButtonsAboveFoot));
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as the answer is one of the callbacks cleared here
void CDlgReSureTip::closeWith(Answer answer) {
    // Both members are empty before the answer runs, so it cannot be started again through them.
    m_onOk = m_onNo = nullptr;
    if (answer) answer();
    // Comes last, as the removal may destroy the dialog.
    removeFromParent();
}

}  // namespace kavo
