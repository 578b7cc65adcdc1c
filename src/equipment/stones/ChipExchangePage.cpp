/*
 * Lists the stones on offer for chips and sends the exchange request for the selected one. The
 * rows are made once from g_vfuwenshiinfo, and a row's index serves as its selection, its mark in
 * m_selectionMarks and its place in the table, so the three must keep the same order. CLayerStone
 * drives the page: it calls build first, then RefreshChipList when the stones arrive, and
 * onExchanged with the reply.
 */
#include "equipment/stones/ChipExchangePage.h"

#include "core/data/CMyInfo.h"
#include "core/data/tables/EquipmentTables.h"
#include "core/net/CNetMsgHandler.h"
#include "equipment/stones/CLayerStoneDlg3.h"
#include "equipment/stones/StoneMessages.h"
#include "equipment/stones/StoneWidgets.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {
namespace {

enum Tag { kBackground = 100041, kChipCount = 100043, kExchangeButton = 100044, kOffers = 100400 };

}  // namespace

void ChipExchangePage::build() {
    auto* count = widget<Label>(m_screen, kChipCount);
    count->setColor(kGold);
    count->setDimensions({84, 30});
    count->setHorizontalAlignment(TextAlignment::Right);
    bindButton(m_screen, kExchangeButton, [this] { exchange(); });
    rowsOf(widget<TableView>(m_screen, kOffers))->SetTableSelector([this](TableViewCell& cell) {
        toggleSelection(cell.getIdx());
    });
}

void ChipExchangePage::setVisible(bool visible) {
    for (const int tag : {kBackground, kChipCount, kExchangeButton, kOffers}) showWidget(m_screen, tag, visible);
    // The rows are switched separately from the table view that holds them.
    rowsOf(widget<TableView>(m_screen, kOffers))->setVisible(visible);
    showChipCount();
}

void ChipExchangePage::RefreshChipList() {
    // Marks exist once the rows have been made, so later messages update only the chip count.
    // Filling again would append a second set of marks and break the match between index and row.
    if (m_selectionMarks.empty()) {
        fillList(widget<TableView>(m_screen, kOffers), g_vfuwenshiinfo,
                 [this](const fuwenshiinfo& row) { return makeOffer(row); });
    }
    showChipCount();
}

Ref<Node> ChipExchangePage::makeOffer(const fuwenshiinfo& row) {
    const Ref<Sprite> offer = makeRow("knight/stone/knight_stone_fragment_bg2.png");
    m_selectionMarks.push_back(addSprite(offer, "knight/stone/knight_stone_fragment_bg3.png", corner(0, -2)));
    m_selectionMarks.back()->setVisible(false);
    addSprite(offer, stoneQualityPicture(row.quality), corner(350, 35));
    addSprite(offer, stoneIconPicture(row), corner(16, 13));
    addLabel(offer, row.name,
             {.size = 18, .color = kGold, .box = kStoneNameBox, .align = TextAlignment::Left, .font = kSystemFont},
             {.at = {135, 88}});
    addLabel(offer, formatText("%d", row.chipPrice), {.size = 16, .font = kSystemFont}, {.at = {170, 67}});
    addLabel(offer, stoneLevelText(1), {.size = 16, .color = kGold, .font = kSystemFont}, {.at = {175, 47}});
    // The table's description is itself the format text, and the value per level is put into it.
    addLabel(offer, formatText(row.description, row.valuePerLevel),
             {.size = 12, .box = {239, 24}, .align = TextAlignment::Left, .font = kSystemFont}, {.at = {278, 22}});
    return offer;
}

void ChipExchangePage::showChipCount() {
    setNumberText(m_screen, kChipCount, g_pMyInfo->stones.chips);
}

void ChipExchangePage::toggleSelection(std::size_t index) {
    // Tapping the selected row clears the selection. With row 2 selected, a tap on 2 leaves none,
    // while a tap on 3 moves the selection to 3.
    m_selected = m_selected == index ? std::nullopt : std::optional(index);
    // An empty optional equals no index, so without a selection all marks are hidden.
    for (std::size_t i = 0; i < m_selectionMarks.size(); ++i) m_selectionMarks[i]->setVisible(m_selected == i);
}

void ChipExchangePage::exchange() {
    // The index is checked against the table before use; without a valid selection a tip appears
    // and nothing is sent.
    if (m_selected && *m_selected < g_vfuwenshiinfo.size()) {
        g_pNetMsgHandler->SendMsg(exchangeChipsRequest(g_vfuwenshiinfo[*m_selected]));
    } else {
        showTip("stone6");
    }
}

void ChipExchangePage::onExchanged(Packet& packet) {
    const auto result = packet.read<StoneResult>();
    // The chip count is not changed here; it is read from the model again when RefreshChipList or
    // setVisible runs.
    if (result == kStoneDone) showTip("stone5");
    if (result == kStoneLacking) m_screen.addChild(CLayerStoneDlg3::create(), 1);
}

}  // namespace kavo
