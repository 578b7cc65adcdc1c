/*
 * Fills the detail page for a monster, whose attributes stay unknown to the player. The
 * constructor binds the page's tabs and sets the first state, show writes the texts, and
 * OnCheckMonster swaps the name and subtitle for the attribute labels. The canvas and the resource
 * lookup are static and need no sheet.
 */
#include "roster/detail/MonsterSheet.h"

#include "core/data/tables/BattleTables.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/ResourceTables.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {
namespace {

enum Tag { kTagBase = 7000, kFirstAttribute = 9110, kAttributesName = 9118, kName = 10110, kSubtitle = 10111 };

}  // namespace

// The tab callback keeps this object's address, so the sheet must stay in place while the page can
// be tapped. Binding only highlights a tab, hence the explicit call for the labels.
MonsterSheet::MonsterSheet(Node& page) : m_page(page) {
    bindDetailTabs(page, kTagBase, [this](DetailTab tab) { OnCheckMonster(tab); });
    OnCheckMonster(DetailTab::Summary);
}

void MonsterSheet::show(const Guaiwutujian& monster) {
    setText(m_page, kName, monster.name);
    widget(m_page, kName)->setPosition({295, 701});
    // Tags 9110 to 9117 become question marks; 9118 follows them but holds the name, so the loop
    // stops short of it.
    for (int tag = kFirstAttribute; tag < kAttributesName; ++tag) setText(m_page, tag, "???");
    setText(m_page, kAttributesName, monster.name);
}

DetailCanvas MonsterSheet::makeCanvas(const Guaiwutujian& monster) {
    const Ref<Sprite> canvas = makeCanvasNode();
    addSprite(canvas, "knight/team/knight_monsterstill.png", corner(30, 390));
    addSprite(canvas, "knight/team/skill_00000_icon.png", {.at = {73, 435}});
    addSprite(canvas, "knight/xiangxi/knight_yiwenlu.png", corner(30, 60));
    addLabel(canvas, monster.description, canvasText({400, 68}), {.at = {240, 310}});
    // The height is fixed to fit the parts placed above, so it has to be changed along with them.
    return {canvas, 495};
}

const zhanhunziyuaninfo* MonsterSheet::resourceOf(std::uint32_t id) {
    const zhanhunziyuaninfo* hero = findLastRow(g_vzhanhunziyuaninfo, &zhanhunziyuaninfo::id, id);
    return hero ? hero : findLastRow(g_vguaiwuziyuaninfo, &zhanhunziyuaninfo::id, id);
}

void MonsterSheet::OnCheckMonster(DetailTab tab) {
    const bool summary = tab == DetailTab::Summary;
    highlightDetailTab(m_page, kTagBase, tab);
    showWidget(m_page, kName, summary);
    showWidget(m_page, kSubtitle, summary);
    for (int tag = kFirstAttribute; tag <= kAttributesName; ++tag) showWidget(m_page, tag, !summary);
}

}  // namespace kavo
