#include "shop/CLayerUpInfo.h"

#include <cmath>

#include "core/data/TextConversion.h"
#include "core/data/tables/UnitTables.h"
#include "core/net/Requests.h"
#include "main/CStateMain.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/text/TextTable.h"
#include "ui/widgets/CAvtIcon.h"

namespace kavo {
namespace {

constexpr int kRowMenuPriority = -2;
constexpr Rect kListOnScreen{48, 238, 406, 380};
// The line of a row keeps this many bytes, cut between characters.
constexpr std::size_t kLongestLine = 199;

// A figure that no integer holds shows as 0.
int shownBonus(float bonus) {
    return std::abs(bonus) < 1e9f ? static_cast<int>(bonus / 100) : 0;
}

void onzhuangbeitubiaoClicked(std::uint32_t unitId) {
    const UnitInfo* unit = GetUnitInfoByid(unitId);
    CStateMain* state = mainState();
    if (!unit || !state) return;
    state->createDetail(DetailMode::Handbook);
    state->hideChange();
    state->show();
    state->setDetail(unit->base);
}

}  // namespace

bool CLayerUpInfo::init() {
    // The rows are buttons from edge to edge, and the list must still scroll.
    LayerDlg::init(MsgType::EveryClaimant);
    buildScreen({.file = "shop/upinfo/playerinfo.xml", .animLayer = "LayerActivity1", .tagBase = 87000, .menuZ = 20});
    bindCloseButton(this, kBackButton);
    sendRequest(msg::FeaturedSummons);
    return true;
}

void CLayerUpInfo::PaserMsg(Packet& packet, std::uint8_t, std::uint8_t) {
    if (packet.id() != msg::FeaturedSummons) return;
    // A later list takes the place of the one shown.
    m_featured = packet.readList(packet.readU32(), readFeaturedUnit);
    SetPlayerInfo();
}

CLayerUpInfo::FeaturedUnit CLayerUpInfo::readFeaturedUnit(Packet& packet) {
    const FeaturedUnit featured{packet.readU32(), packet.read<float>()};
    // Two texts that are not shown.
    packet.readString();
    packet.readString();
    return featured;
}

void CLayerUpInfo::SetPlayerInfo() {
    fillList(widget<TableView>(this, kList), m_featured, rowFor);
}

Ref<Node> CLayerUpInfo::rowFor(const FeaturedUnit& featured) {
    const Ref<Sprite> row = makeRow("shop/upinfo/shop_upinfo_ditu.png");
    const UnitInfo* unit = GetUnitInfoByid(featured.unitId);
    if (!unit) return row;

    const std::string line = formatKey("lead_up_zhanhun1", unit->name, shownBonus(featured.bonus));
    addLabel(row, utf8Prefix(line, kLongestLine),
             {.size = 16, .color = {255, 255, 0}, .box = {210, 0}, .align = TextAlignment::Left}, corner(120, 40));
    addAt(row, CAvtIcon::create(featured.unitId, 1), {.at = {48, 52}});

    Menu* menu = addMenu(row, 0, kRowMenuPriority);
    menu->SetTouchRect(kListOnScreen);
    const auto showDetail = [unitId = featured.unitId] { onzhuangbeitubiaoClicked(unitId); };
    addTouchArea(menu, row->getContentSize(), corner(0, 0), showDetail, sound::kCancel);
    return row;
}

}  // namespace kavo
