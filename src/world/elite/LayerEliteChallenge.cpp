/*
 * Fills a scrolling table with picture buttons for the maps that listElites returns. A click on an
 * open one asks the map screen for its warrant view and then removes the picker.
 * g_isEnterFromEliteChallenge is raised only if that view was made, and lowered when the player
 * closes the picker.
 */
#include "world/elite/LayerEliteChallenge.h"

#include "core/data/CMyInfo.h"
#include "main/CStateMain.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/text/Format.h"
#include "world/MapIdKind.h"
#include "world/map/CLayerMap.h"

namespace kavo {
namespace {

constexpr float kColumnX[] = {82, 234, 386};
constexpr int kColumns = std::size(kColumnX);
constexpr int kFirstPicture = 3;
constexpr Rect kTouchArea{0, 130, 480, 510};
constexpr Color kLockedTint{150, 150, 150};

}  // namespace

bool LayerEliteChallenge::init() {
    LayerDlg::init(MsgType::EveryClaimant);
    buildScreen({.file = "map/mapelite/map_elite.xml", .animLayer = "LayerElitChallenge", .menuZ = 10});
    auto* list = widget<TableView>(this, kList);
    list->setDirection(ScrollDirection::Vertical);
    list->setVerticalFillOrder(FillOrder::TopDown);
    bindButton(
        menu(), kCloseButton, [this] { close(); }, sound::kCancel);
    initElites();
    return true;
}

void LayerEliteChallenge::initElites() {
    m_elites = listElites(*g_pMyInfo);
    std::vector<Ref<Node>> rows;
    Menu* rowMenu = nullptr;
    for (int index = 0; index < std::ssize(m_elites); ++index) {
        // Indexes 0, 3 and 6 begin a row, so rowMenu is set before the first button needs it.
        // Seven maps make rows of 3, 3 and 1.
        if (index % kColumns == 0) {
            const Ref<Node>& row = rows.emplace_back(makeRow({}, {0, 8}));
            row->setContentSize({540, 225});
            rowMenu = addMenu(row);
            rowMenu->SetTouchRect(kTouchArea);
        }
        addEliteButton(*rowMenu, index);
    }
    setRows(widget<TableView>(this, kList), rows);
}

void LayerEliteChallenge::addEliteButton(Menu& rowMenu, int index) {
    const EliteInfo elite = m_elites[index];
    // The picture goes by position in the list, not by map id: index 0 uses map_elite_03.png.
    MenuItem* button = addButton(
        rowMenu, formatText("map/mapelite/map_elite_%02d.png", kFirstPicture + index),
        {.at = {kColumnX[index % kColumns], 119}, .tag = index}, [this, elite] { onEliteClick(elite); }, sound::kNone);
    button->setBtnType(MenuItem::kSwapImage);
    if (elite.open) return;
    button->setEnabled(false);
    button->setColor(kLockedTint);
    addSprite(button, "map/mapelite/map_elite_lock.png", {.at = {68.5f, 111}});
}

void LayerEliteChallenge::onEliteClick(const EliteInfo& elite) {
    // A touch that scrolled the list is not meant as a click on the button under it.
    if (widget<TableView>(this, kList)->isTouchMoved()) return;
    playSound(sound::kCancel);
    if (!elite.open) return;
    auto* map = mainScreen<CLayerMap>();
    if (map && map->showCLayerWarrentView(elite.mapId - kEliteMapBase)) g_isEnterFromEliteChallenge = true;
    // Comes last, because removal may destroy this screen together with the button whose handler
    // is running.
    removeFromParent();
}

void LayerEliteChallenge::close() {
    // Otherwise a later elite battle would lead back to this picker instead of to its chapter.
    g_isEnterFromEliteChallenge = false;
    removeFromParent();
}

}  // namespace kavo
