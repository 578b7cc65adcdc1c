/*
 * Assembles a small prompt window from boxes and pictures given by its subclasses. buildPrompt has
 * to run first, because it creates the menu that addChoice puts its buttons into.
 */
#include "shop/prompts/PurchasePrompt.h"

#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

constexpr Size kChoiceSize{96, 37};

}  // namespace

void PurchasePrompt::buildPrompt(std::string animLayer, std::string_view panel, const Rect& box) {
    LayerDlg::init();
    initAnimLayer(std::move(animLayer));
    setTopmost();
    addNineSlice(this, panel, box.size(), {.at = GetScreenPos(box)});
    m_choices = addMenu(this, 1);
    scheduleUpdate();
}

void PurchasePrompt::addHeading(std::string_view picture, const Rect& box) {
    addSprite(this, picture, {.at = GetScreenPos(box)});
}

void PurchasePrompt::addMessage(std::string_view textKey, const Rect& box) {
    addLabel(this, getStringByName(textKey), {.size = 18, .color = kGold}, {.at = GetScreenPos(box)});
}

void PurchasePrompt::addChoice(std::string_view picture, Point at, TapHandler handler, std::string_view soundFile) {
    // The place is worked out from a 96 by 37 box, whatever the real size of the picture, so a
    // picture of another size does not shift its neighbours.
    addButton(m_choices, picture, {.at = GetScreenPos({at, kChoiceSize})}, std::move(handler), soundFile);
}

}  // namespace kavo
