/*
 * Lays the player's beasts out four to a row and handles a tap by the mode. In View mode a tap
 * opens the beast's details; in the other modes it greys the icon and stores the choice, and no
 * request is sent. RefreshList rebuilds m_icons together with the rows, in the order of the
 * player's list, so one index serves for icon, touch area and beast.
 */
#include "equipment/beasts/CLayerSummonList.h"

#include "core/data/CMyInfo.h"
#include "core/data/tables/ResourceTables.h"
#include "equipment/beasts/BeastRules.h"
#include "equipment/beasts/CLayerZhsckDlg.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/Format.h"

namespace kavo {
namespace {

enum Tag { kTagBase = 200000, kBackButton, kList, kOkButton };

constexpr std::size_t kBeastsPerRow = 4;
constexpr Size kRowSize{480, 104};
constexpr Rect kTouchableArea{0, 160, 480, 520};

}  // namespace

bool CLayerSummonList::init(Mode mode) {
    m_mode = mode;
    LayerDlg::init(MsgType::EveryClaimant);
    buildScreen(
        {.file = "knight/summonlist/summonlist.xml", .animLayer = "LayerSummonList", .tagBase = kTagBase, .menuZ = 2});
    bindCloseButton(this, kBackButton);
    // The protocol has no request that places a beast, so there is nothing for OK to do.
    bindButton(
        this, kOkButton, [] {}, sound::kNone);
    RefreshList();
    return true;
}

void CLayerSummonList::RefreshList() {
    showWidget(this, kOkButton, m_mode != Mode::View);
    m_icons.clear();
    std::vector<Ref<Node>> rows;
    for (std::size_t index = 0; index < g_pMyInfo->beasts.list.size(); ++index) {
        // Indexes 0, 4, 8 and so on open a new row.
        if (index % kBeastsPerRow == 0) rows.emplace_back(makeRow())->setContentSize(kRowSize);
        addBeast(*rows.back(), index);
    }
    if (m_mode != Mode::View) tintIcons();
    setRows(widget<TableView>(this, kList), rows);
}

void CLayerSummonList::addBeast(Node& row, std::size_t index) {
    // Index 5 is the second of its row, so x is 10 + 117 * 1 = 127.
    const auto x = static_cast<float>(10 + 117 * (index % kBeastsPerRow));
    // A missing picture still adds a null entry, or the icons after it would be matched with the
    // wrong beasts.
    m_icons.emplace_back(addIcon(row, g_pMyInfo->beasts.list[index], x));

    Menu* menu = addMenu(row, 0, 1);
    menu->SetTouchRect(kTouchableArea);
    addTouchArea(
        menu, {100, 100}, corner(x, 2), [this, index] { onBeastClick(index); }, sound::kPage);
}

Sprite* CLayerSummonList::addIcon(Node& row, const Summmon& beast, float x) const {
    // Without a resource row the beast gets neither icon nor position mark, but addBeast still
    // gives it a touch area.
    if (!getGFResource(beast.templateId)) return nullptr;
    const std::string file = beastPicture(beast, BeastPicture::Icon);
    Sprite* icon = file.empty() ? nullptr : addSprite(row, file, corner(x, 2));
    // The mark of the position does not depend on the icon's picture.
    if (m_mode != Mode::View && beast.position != 0) {
        addSprite(row, formatText("icons/main_select_%d.png", beast.position), corner(x - 2, 5));
    }
    return icon;
}

void CLayerSummonList::tintIcons() {
    const std::vector<Summmon>& beasts = g_pMyInfo->beasts.list;
    for (std::size_t index = 0; index < m_icons.size() && index < beasts.size(); ++index) {
        if (m_icons[index]) setGreyedOut(m_icons[index], beasts[index].position != 0);
    }
}

void CLayerSummonList::onBeastClick(std::size_t index) {
    const std::vector<Summmon>& beasts = g_pMyInfo->beasts.list;
    // The touch area holds the index from the last rebuild, and the list may have become shorter
    // since.
    if (index >= beasts.size()) return;
    if (m_mode == Mode::View) {
        addChild(CLayerZhsckDlg::create(), 2)->SetSummonInfo(index);
        return;
    }
    // Tinting all icons anew frees the one chosen before, unless its beast stands in a position.
    tintIcons();
    if (m_icons[index]) setGreyedOut(m_icons[index], true);
    m_choice = m_mode == Mode::Development ? static_cast<std::uint32_t>(index) : beasts[index].id;
}

}  // namespace kavo
