/*
 * Lets the player tick stones, previews the result and feeds them to the target. Ticks live in
 * m_feed, and the widgets are redrawn from it after each change. Sending a request makes the
 * dialog busy until startOver runs, which happens when the burst ends, when the request is refused
 * or when the wait times out. The animation and the new stone list can arrive in either order, so
 * m_listsDue counts the lists still expected and a late one triggers another redraw from the
 * model.
 */
#include "equipment/stones/CLayerStoneDlg2.h"

#include "armature/CEffect.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/FindRow.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "equipment/stones/CLayerStone.h"
#include "equipment/stones/StoneWidgets.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "widgets/TableView.h"

namespace kavo {
namespace {

enum Tag {
    kTagBase = 120000,
    kUpdateButton = 120001,
    kReturnButton = 120002,
    kAllOfRankCButton = 120003,
    kAllOfRankBButton = 120004,
    kCandidates = 120004,
    kExpBar = 120010,
};

constexpr StoneDetailTags kDetails{
    .icon = 120005, .qualityFrame = 120011, .name = 120007, .level = 120008, .description = 120009};
constexpr Point kEffectPlace{230, 450};

}  // namespace

bool CLayerStoneDlg2::init() {
    LayerDlg::init(MsgType::EveryClaimant);
    buildScreen({.file = "knight/stone/stonedlg2.xml",
                 .animLayer = "LayerStoneDlg2",
                 .tagBase = kTagBase,
                 .menuZ = 6,
                 .background = {0, 0, 0, 200}});
    // Disabled until showTicks finds at least one ticked stone.
    bindButton(this, kUpdateButton, [this] { feed(); })->setEnabled(false);
    bindCloseButton(this, kReturnButton);
    // The argument is the stone quality and also the index into m_allSelected: 0 for rank C and 1
    // for rank B.
    bindButton(this, kAllOfRankCButton, [this] { onSelectAll(0); });
    bindButton(this, kAllOfRankBButton, [this] { onSelectAll(1); });

    styleStoneName(*this, kDetails.name);
    Node* bar = widget(this, kExpBar);
    // Anchored at its left edge, so that setScaleX makes the bar grow to the right: a fraction of
    // 0.5 shows 147.5 of the 295 units.
    bar->setAnchorPoint({0, 0.5f});
    bar->setContentSize({295, 6});
    m_burst = addEffect("lingquchenggong_eft", {.at = kEffectPlace, .z = 21, .additive = true});
    m_banner = addEffect("qianghuajin1_eft", {.at = kEffectPlace, .z = 21});
    return true;
}

void CLayerStoneDlg2::SetStone(const StoneInfo& target, std::vector<StoneInfo> candidates) {
    m_feed = StoneFeed(target, std::move(candidates));
    RefreshStoneInfo();
    RefreshStoneList();
}

void CLayerStoneDlg2::RefreshStoneInfo() {
    const StoneInfo preview = m_feed.preview();
    showStoneDetails(*this, kDetails, preview);
    widget(this, kExpBar)->setScaleX(stoneLevelFraction(preview));
}

void CLayerStoneDlg2::RefreshStoneList() {
    // The old cells point at nodes of the previous grid, so they are dropped before it is
    // refilled.
    m_cells.clear();
    const auto onTapped = [this](std::size_t index) { onCandidateTapped(index); };
    for (Node* stone :
         fillStoneGrid(widget<TableView>(this, kCandidates), m_feed.candidates(), {21, 349, 440, 192}, onTapped)) {
        const Point at = stone->getPosition() + Point(4, 10);
        // Cells are stored in the order of the candidates, as showTicks uses one index for both.
        // The mark is a sibling of the stone, placed relative to it, so greying the stone and
        // showing the mark stay separate.
        m_cells.push_back(
            {stone, addSprite(stone->getParent(), "zhuangbei/knight_equipment_bg2.png", corner(at.x, at.y))});
    }
    showTicks();
}

void CLayerStoneDlg2::showTicks() {
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        setGreyedOut(m_cells[i].stone, m_feed.isTicked(i));
        m_cells[i].tickMark->setVisible(m_feed.isTicked(i));
    }
    widget<MenuItem>(this, kUpdateButton)->setEnabled(!m_feed.tickedIds().empty());
}

void CLayerStoneDlg2::setBusy(bool busy) {
    m_busy = busy;
    // The update button is left out because its state also depends on the ticks: feed disables it
    // and showTicks decides when it comes back.
    for (const int tag : {kReturnButton, kAllOfRankCButton, kAllOfRankBButton}) {
        widget<MenuItem>(this, tag)->setEnabled(!busy);
    }
}

void CLayerStoneDlg2::onCandidateTapped(std::size_t index) {
    if (m_busy) return;
    // A refused tick gives a tip; the redraw below then simply shows the unchanged state.
    if (!m_feed.toggle(index)) showTip("stoneupdateerr");
    showTicks();
    RefreshStoneInfo();
}

void CLayerStoneDlg2::onSelectAll(std::uint32_t quality) {
    m_allSelected[quality] = !m_allSelected[quality];
    m_feed.setQualityTicked(quality, m_allSelected[quality]);
    showTicks();
    RefreshStoneInfo();
}

void CLayerStoneDlg2::feed() {
    setBusy(true);
    widget<MenuItem>(this, kUpdateButton)->setEnabled(false);
    // Clears a timeout left from an earlier wait, which update would otherwise take for this one
    // and end the busy state at once.
    m_bOverTime = false;
    // The ticked stones may be spread over several requests, each with its own reply.
    for (Packet& request : feedStoneRequests(m_feed.preview().id, m_feed.tickedIds()))
        sendWithCircle(std::move(request));
}

// Without this a lost reply would leave the dialog with no way out.
void CLayerStoneDlg2::update(float dt) {
    LayerDlg::update(dt);
    // The flag is consumed only while busy, and exchange clears it, so one timeout starts the
    // dialog over once.
    if (m_busy && std::exchange(m_bOverTime, false)) startOverFromModel();
}

void CLayerStoneDlg2::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    switch (MessageId{main, sub}) {
        case msg::FeedStone: onFed(packet); break;
        case msg::Stones: onStonesArrived(); break;
        default: break;
    }
}

void CLayerStoneDlg2::onFed(Packet& packet) {
    circlescene::hidecircle();
    if (packet.read<StoneResult>() != kStoneDone) {
        startOverFromModel();
        return;
    }
    // A success leaves the dialog busy; the end of the burst releases it in callback_anim.
    ++m_listsDue;
    m_burst->showOnce();
    m_banner->showOnce();
    playSound(sound::kSuccess);
}

void CLayerStoneDlg2::onStonesArrived() {
    // A list that no upgrade here is waiting for must not reset the player's ticks.
    if (m_listsDue == 0) return;
    --m_listsDue;
    // While the burst still plays, the list is only counted off, and startOver reads it from the
    // model when the burst ends. If the burst has ended already, the display is rebuilt from the
    // new data now.
    if (!m_busy) startOverFromModel();
}

void CLayerStoneDlg2::callback_anim(CAnim* anim, std::string_view type, std::string_view) {
    if (anim != m_burst || !CAnim::isComplete(type)) return;
    m_burst->setVisible(false);
    m_banner->setVisible(false);
    // The new list may not have arrived yet, so the preview serves as the upgraded stone in the
    // meantime.
    startOver(m_feed.preview());
}

void CLayerStoneDlg2::startOver(const StoneInfo& target) {
    if (auto* screen = dynamic_cast<CLayerStone*>(getParent())) screen->RefreshStoneList();
    // Setting the stone replaces m_feed and with it all ticks, and the update button is disabled
    // again until a new tick.
    SetStone(target, feedCandidates(g_pMyInfo->stones.list, target.id));
    setBusy(false);
}

void CLayerStoneDlg2::startOverFromModel() {
    const StoneInfo preview = m_feed.preview();
    const StoneInfo* owned = findRow(g_pMyInfo->stones.list, &StoneInfo::id, preview.id);
    // The model's stone takes precedence over the preview, which after a refusal shows a level
    // that was never reached. The preview is used only when the list does not hold the stone.
    startOver(owned ? *owned : preview);
}

}  // namespace kavo
