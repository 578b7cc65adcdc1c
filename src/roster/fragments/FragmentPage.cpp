/*
 * Lays out the frame of a fragment page and lets it switch to the other page once a delayed action
 * has run, half a second later.
 */
#include "roster/fragments/FragmentPage.h"

#include "actions/Actions.h"
#include "main/CStateMain.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {

void FragmentPage::buildPage(std::string_view layout, std::string_view animLayer, std::string_view titleKey) {
    buildScreen({.file = layout, .animLayer = animLayer, .menuZ = 10});
    addTitleEffect();
    setTextKey(this, kTitle, titleKey);
    bindCloseButton(this, kCloseButton);
    runAction(act::after(0.5f, [this] { m_ready = true; }));
}

void FragmentPage::switchTo(void (CStateMain::*openOther)()) {
    if (!m_ready) return;
    // Removal may destroy the page, so the lines after it use the parameter and no member.
    removeFromParent();
    if (CStateMain* state = mainState()) (state->*openOther)();
}

}  // namespace kavo
