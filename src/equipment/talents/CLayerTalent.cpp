/*
 * Builds the talent screen, asks the server for the talents and turns each accepted tap into one
 * spent point. A tap changes m_levels and m_points at once and sends all levels together. The
 * reply either copies them into g_pMyInfo or leaves the model as it was, and showModel() then
 * reloads both members from the model, which takes a refused point back. The point effect doubles
 * as a lock: while it is visible, addPoint() sends nothing more.
 */
#include "equipment/talents/CLayerTalent.h"

#include <algorithm>

#include "armature/CEffect.h"
#include "core/net/Requests.h"
#include "equipment/WeaponWidgets.h"
#include "equipment/talents/CLayerTalentDlg.h"
#include "equipment/talents/TalentPoints.h"
#include "main/CStateMain.h"
#include "main/lobby/CLayerLobby2.h"
#include "ui/Modal.h"
#include "ui/circlescene.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/ScreenPos.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextStyle.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

// The kFirst tags each start a run with one tag per talent: talent 3 has 80013, 80023, 80033 and
// 80113. The first three runs lie ten apart, so more than ten talents would make them overlap.
enum Tag {
    kTagBase = 80000,
    kTitle = 80002,
    kBackButton = 80003,
    kResetButton = 80004,
    kPoints = 80008,
    kFirstAddButton = 80010,
    kFirstLevel = 80020,
    kFirstValue = 80030,
    kFirstTalentButton = 80110,
};

// It plays the movement of its own name.
constexpr std::string_view kPointEffect = "tianfufenpei_eft";

}  // namespace

bool CLayerTalent::init() {
    LayerDlg::init(MsgType::EveryClaimant);
    buildScreen({.file = "knight/talent/talent.xml", .animLayer = "LayerTalent", .tagBase = kTagBase, .menuZ = 10});
    setTextKey(this, kTitle, "talenttag");
    widget(this, kPoints)->setColor(kGold);
    const auto close = [this] {
        updateLobbyBadge();
        removeFromParent();
    };
    bindButton(this, kBackButton, close, sound::kCancel);
    bindButton(this, kResetButton, [this] { askToReset(); });
    for (int talent = 0; talent < kTalentCount; ++talent) buildTalent(talent);
    m_pointEffect = addEffect(kPointEffect, {.z = 100});
    // Taken from the model before the reply, so that closing the screen early still gives the
    // lobby badge a real number.
    m_points = unspentTalentPoints(*g_pMyInfo);

    sendRequest(msg::Talents);
    declareGuide();
    addTitleEffect();
    return true;
}

void CLayerTalent::buildTalent(int talent) {
    // The add button and the talent's own button do the same thing.
    for (const int first : {kFirstAddButton, kFirstTalentButton}) {
        bindButton(this, first + talent, [this, talent] { addPoint(talent); });
    }
    for (const auto& [first, color] : {std::pair(kFirstLevel, kGold), std::pair(kFirstValue, kGainColor)}) {
        Node* label = widget(this, first + talent);
        label->setAnchorPoint({0.5f, 0});
        label->setColor(color);
    }
}

void CLayerTalent::declareGuide() {
    CLeadMgr& guide = guides();
    guide.declare(kGuideTalent, 0, {}, "tutorial_talent1");
    guide.declare(kGuideTalent, 1, {}, "tutorial_talent2");
    // The rectangle is read from the widget here, so the screen must already be built.
    guide.declare(kGuideTalent, 2, GetNodeRect(widget(this, kFirstTalentButton)), {}, {},
                  getStringByName("tutorial_talent3"));
    guide.declare(kGuideTalent, 3, returnToMapRect(), {}, {}, getStringByName("returntomap"));
    for (const int step : {0, 1}) {
        guide.nextWithCover(kGuideTalent, step);
        guide.finish(kGuideTalent, step);
    }
    guide.next(kGuideTalent, 2);
}

void CLayerTalent::showModel() {
    m_levels = g_pMyInfo->talentLevels;
    m_points = unspentTalentPoints(*g_pMyInfo);
    RefreshPoint();
}

// Draws from m_levels and m_points, not from the model, so call showModel() when the model has
// changed.
void CLayerTalent::RefreshPoint() {
    setNumberText(this, kPoints, m_points);
    for (int talent = 0; talent < kTalentCount; ++talent) {
        const int level = m_levels[talent];
        // The table's value is multiplied by the team size, so the label shows the sum over the
        // team.
        const int forWholeTeam = static_cast<int>(kTeamSize) * CMyInfo::TalentLevelToValue(talent, level);
        setText(this, kFirstLevel + talent, formatText("Lv.%d", level));
        setText(this, kFirstValue + talent, formatText("+%d", forWholeTeam));
        offerPoint(talent, m_points > 0 && level < kMaxTalentLevel);
    }
}

// Without an offer the add button disappears, while the talent button stays in sight but disabled.
void CLayerTalent::offerPoint(int talent, bool offered) {
    showWidget(this, kFirstAddButton + talent, offered);
    widget<MenuItem>(this, kFirstTalentButton + talent)->setEnabled(offered);
}

void CLayerTalent::updateLobbyBadge() const {
    if (auto* lobby = mainScreen<CLayerLobby2>()) lobby->setTianfuNewByTag(m_points);
}

void CLayerTalent::addPoint(int talent) {
    // The guide moves on even when the checks below turn the tap down.
    guides().finish(kGuideTalent);
    guides().next(kGuideTalent, 3);
    // The request names all seven levels, so none may go out before they are known.
    if (!m_levelsKnown || m_pointEffect->isVisible() || m_points == 0 || m_levels[talent] >= kMaxTalentLevel) return;

    --m_points;
    // Only a talent that has just reached its top level loses its buttons here. The labels and the
    // other buttons wait for the reply, and until then the check of m_points above stops a tap
    // without points.
    if (++m_levels[talent] == kMaxTalentLevel) offerPoint(talent, false);
    g_pNetMsgHandler->SendMsg(setTalentsRequest(m_levels));
    if (guides().isRunning(kGuideTalent)) guides().sendState();
    m_pointEffect->setPosition(widget(this, kFirstTalentButton + talent)->getPosition());
    m_pointEffect->showOnce(kPointEffect);
}

void CLayerTalent::callback_anim(CAnim* anim, std::string_view type, std::string_view) {
    // Hiding the effect is what lets addPoint() accept the next tap.
    if (anim == m_pointEffect && CAnim::isComplete(type)) m_pointEffect->setVisible(false);
}

void CLayerTalent::askToReset() {
    // Before the first reply the levels are all zero, so the tip appears instead of the dialog.
    if (std::ranges::any_of(m_levels, [](int level) { return level > 0; })) {
        openModal(this, CLayerTalentDlg::create(), {.z = 1000});
    } else {
        showTip("talentreset");
    }
}

void CLayerTalent::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    switch (MessageId{main, sub}) {
        case msg::Talents: onTalents(packet); break;
        case msg::SetTalents: onPointAdded(packet); break;
        case msg::ResetTalents: onReset(packet); break;
        default: break;
    }
}

void CLayerTalent::onTalents(Packet& packet) {
    // A reply cut short does not set m_levelsKnown, so on a fresh screen taps still send nothing.
    if (!takeTalentsReply(packet, *g_pMyInfo)) return;
    m_levelsKnown = true;
    showModel();
    updateLobbyBadge();
}

void CLayerTalent::onPointAdded(Packet& packet) {
    // A reply to a screen that has been closed since says nothing about this one's levels.
    if (!m_levelsKnown) return;
    if (packet.read<TalentResult>() == TalentResult::Done) {
        g_pMyInfo->talentLevels = m_levels;
        showTip("qishu_done");
    }
    // Needed for both results. A player of level 10 with talents at 2 and 1 has 5 - 3 = 2 points
    // left; a tap makes that 1, and a refusal brings back 2.
    showModel();
}

void CLayerTalent::onReset(Packet& packet) {
    guides().finish(kGuideTalent);
    const auto result = packet.read<TalentResult>();
    if (result == TalentResult::NoGold) circlescene::ShowGotoChongzhi("jinbi");
    if (result != TalentResult::Done) return;
    // Sets every level to zero, so showModel() finds half the player's level as points again: 15
    // at level 31.
    g_pMyInfo->talentLevels = {};
    showModel();
}

}  // namespace kavo
