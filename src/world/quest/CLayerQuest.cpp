/*
 * Shows the scrolling list of quests and opens a detail view for the one tapped. The layout alone
 * decides which quests are offered: the tapped button's id is passed on unchanged as the quest id.
 */
#include "world/quest/CLayerQuest.h"

#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "world/quest/CLayerQuestCheck.h"

namespace kavo {
namespace {

constexpr int kTagBase = 5500;
constexpr Rect kTouchArea{17, 214, 431, 476};

}  // namespace

bool CLayerQuest::init() {
    LayerDlg::init(MsgType::EveryClaimant);
    setShieldRect(kDesignRect);
    setZOrder(2);
    buildScreen({.file = "quest/layerquest.xml", .tagBase = kTagBase, .menuZ = 20});
    menu()->setTouchPriority(Menu::kDefaultPriority - 1);
    bindQuestButtons(rowsOf(widget<TableView>(this, kList))->GetItem(0));
    bindButton(
        menu(), kReturnButton, [this] { removeFromParent(); }, sound::kNone);
    return true;
}

// A layout need not use every tag.
void CLayerQuest::bindQuestButtons(Node* page) {
    if (!page) return;
    for (int tag = kFirstQuestButton; tag <= kLastQuestButton; ++tag) {
        Menu* holder = page->getChildByTag<Menu>(tag);
        if (!holder) continue;
        holder->SetTouchRect(kTouchArea);
        bindButton(
            holder, tag, [this](MenuItem& button) { onQuestClick(button.getId()); }, sound::kNone);
    }
}

void CLayerQuest::onQuestClick(std::uint32_t questId) {
    // An id of zero stands for no quest, so no view opens.
    if (questId == 0) return;
    CLayerQuestCheck* view = addChild(CLayerQuestCheck::create());
    // Ahead of the list, which would otherwise share its touches with the view.
    view->setModal(kDefaultPriority - 1);
    // The view starts on its outline page, where the map button stays hidden for either layer
    // type, so the type may be set after the quest is drawn.
    view->setQuestId(questId);
    view->setLayerType(CLayerQuestCheck::LayerType::Browse);
}

}  // namespace kavo
