/*
 * Lists the fragments the player holds and asks the server to compose a war soul when a row's
 * button is tapped. A successful reply does not edit the list itself: it stores the new war soul
 * and requests the fragments again, and the answer to that request rebuilds the rows.
 */
#include "roster/fragments/CLayerhecheng.h"

#include "core/data/CMyInfo.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/UnitTables.h"
#include "core/net/Requests.h"
#include "main/CLayerMain.h"
#include "main/CStateMain.h"
#include "roster/fragments/Fragments.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "ui/widgets/CAvtIcon.h"

namespace kavo {
namespace {

void onComposed(Packet& packet) {
    const ComposeReply reply = readComposeReply(packet);
    // A refusal ends here with a tip, leaving the roster and the fragment list as they were.
    if (!reply.composed) return showTip("hechengerr");
    // The fragments are spent even when the new war soul's record did not come whole.
    if (reply.unit) g_pMyInfo->ChangeObjectUnitInfo(*reply.unit);
    if (CLayerMain* frame = mainFrame()) frame->PlayGetEft();
    sendRequest(msg::Fragments);
}

}  // namespace

bool CLayerhecheng::init() {
    buildPage("knight/soulfrag/layer_hecheng.xml", "Layerhecheng", "zhanhunhecheng");
    bindButton(this, kDecomposeButton, [this] { OnGotoFragClick(); });
    setText(this, kEmptyHint, getStringByName("nosuipian"), {251, 200, 10});
    RefreshList();
    return true;
}

void CLayerhecheng::OnGotoFragClick() {
    switchTo(&CStateMain::GotoFrag);
}

void CLayerhecheng::RefreshList() {
    showWidget(this, kEmptyHint, g_pMyInfo->fragments.empty());
    fillList(widget<TableView>(this, kList), g_pMyInfo->fragments, makeFragmentRow);
}

Ref<Node> CLayerhecheng::makeFragmentRow(const FragInfo& held) {
    const unitfragment fragment = getFragByid(held.id);
    const Ref<Sprite> row = makeRow("knight/soulfrag/knight_hecheng_bg2.png");
    addAt(row, CAvtIcon::create(fragment.unitId), {.at = {60, 67}});
    addLabel(row, fragment.name, {.size = 20, .box = {200, 0}, .align = TextAlignment::Left}, {.at = {230, 80}});
    // The held count comes first, so 12 held with 30 needed reads 12/30.
    addLabel(row, formatText("%d/%d", held.count, fragment.needed),
             {.size = 18, .box = {200, 0}, .align = TextAlignment::Left}, {.at = {290, 41}});
    // The button keeps the id alone, because the row outlives this call while held is just a
    // reference to the caller's data.
    MenuItem* compose =
        addButton(row, "etc/map_packs_bg_lingqu.png", {.at = {330, 45}}, [id = held.id] { OnGetClick(id); });
    compose->setBtnType(MenuItem::kSwapImage);
    compose->setSelectedImage(Sprite::createOrBlank("etc/map_packs_bg_lingqu_02.png"));
    return row;
}

void CLayerhecheng::OnGetClick(std::uint32_t fragmentId) {
    // Looks the fragment up again at the tap, so that the current count is tested. With 30 needed,
    // 29 held gives the tip and 30 sends the request; an id that is no longer held gives the tip
    // as well.
    const FragInfo* held = findRow(g_pMyInfo->fragments, &FragInfo::id, fragmentId);
    if (!held || held->count < getFragByid(fragmentId).needed) return showTip("hechengerr");
    g_pNetMsgHandler->SendMsg(composeRequest(fragmentId));
}

void CLayerhecheng::PaserMsg(Packet& packet, std::uint8_t, std::uint8_t) {
    if (packet.id() == msg::ComposeUnit) onComposed(packet);
    if (packet.id() == msg::Fragments) RefreshList();
}

}  // namespace kavo
