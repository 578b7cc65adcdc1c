/*
 * Puts the whole help text into the list as a single row, sized to the text so that it can be
 * scrolled from end to end.
 */
#include "dragoncity/lists/CDragonHelpUI.h"

#include "dragoncity/CDragonMain.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/text/TextTable.h"

namespace kavo {

bool CDragonHelpUI::init() {
    buildScreen(
        {.file = "dragon/helpui/helpui.xml", .animLayer = "DragonHelpUI", .menuZ = 3, .background = kWindowBackground});
    setShieldRect(kDesignRect);
    bindButton(this, kCloseButton, [] { g_pDragonMain->RemoveHelpUI(); });
    RefreshHelp();
    return true;
}

void CDragonHelpUI::RefreshHelp() {
    const Ref<Sprite> page = makeRow("empty.png");
    const TextStyle style{.size = 18, .box = {340, 0}, .align = TextAlignment::Left, .font = kSystemFont};
    // Only the width is given, as 340; the height is measured from the finished label and then
    // sets the row's size.
    const Size size = addLabel(page, getStringByName("dragon_help_info"), style, corner(0, 0))->getContentSize();

    auto* list = widget<TableView>(this, kList);
    rowsOf(list)->SetSize(size.width, size.height);
    setRows(list, {page});
}

}  // namespace kavo
