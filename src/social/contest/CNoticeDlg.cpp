/*
 * Puts a confirm and a cancel button on a dialog; the setters, called after init, decide what
 * confirming does and what is shown.
 */
#include "social/contest/CNoticeDlg.h"

#include "social/contest/ContestMessages.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"

namespace kavo {

bool CNoticeDlg::init() {
    if (!LayerDlg::init()) return false;
    setTopmost();

    Menu* buttons = addMenu(this, 1);
    // Type and city are read at the tap, so they may be set after init. The request goes out
    // before the dialog removes itself.
    addButton(buttons, "etc/knight_talent_confirm.png", {.at = {166.5f, 339.5f}}, [this] {
        if (m_type == Type::Occupy) sendWithCircle(occupyRequest(m_cityId));
        removeFromParent();
    });
    addButton(
        buttons, "etc/knight_talent_cancel.png", {.at = {316.5f, 339.5f}}, [this] { removeFromParent(); },
        sound::kCancel);
    return true;
}

// Each call adds another picture, so a dialog gets one call.
void CNoticeDlg::SetDlgType(Type type) {
    m_type = type;
    addAt(this, NineSlice::createOrBlank("battlemap/stronghold_bg6.png"), {.at = {241.5f, 412.5f}});
}

void CNoticeDlg::SetDlgCount(int held, std::uint32_t price) {
    constexpr TextStyle kFigure{.size = 20, .color = kGold};
    addLabel(this, std::to_string(held), kFigure, {.at = {263, 462}});
    addLabel(this, std::to_string(price), kFigure, {.at = {255, 424}});
}

}  // namespace kavo
