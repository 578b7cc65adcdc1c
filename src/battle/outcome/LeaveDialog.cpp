/*
 * Builds the dialog for giving up and reports its confirm button. The tick is kept as the
 * visibility of its picture, which the owner reads once touch() has returned true.
 */
#include "battle/outcome/LeaveDialog.h"

#include "battle/TouchButton.h"
#include "battle/outcome/PanelMotion.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/widgets/CNumber.h"

namespace kavo {
namespace {

// Only the number shown in the dialog; nothing here charges it.
constexpr int kPriceOfKeepingLoot = 10;

}  // namespace

void LeaveDialog::build(Node& parent, std::string_view background, float confirmX) {
    m_panel = addHiddenPanel(parent);
    addSprite(m_panel, background, {.at = GetScreenPos(73, 132, 338, 308)});
    addAt(m_panel, CNumber::create(CNumber::Style::SmallYellow), {.at = GetScreenPos(200, 349, 30, 20)})
        ->setNumber(kPriceOfKeepingLoot);
    m_tick = addSprite(m_panel, "etc/main_hook.png", {.at = GetScreenPos(87, 343, 40, 30)});
    // Hidden means not ticked, so the player starts out not paying.
    m_tick->setVisible(false);
    m_confirm = addSprite(m_panel, "etc/knight_talent_confirm.png", {.at = GetScreenPos(confirmX, 392, 95, 36)});
}

bool LeaveDialog::touch(Point point, TouchPhase phase) {
    touchTickBox(*m_tick, point, phase);
    return touchButton(m_confirm, point, phase);
}

}  // namespace kavo
