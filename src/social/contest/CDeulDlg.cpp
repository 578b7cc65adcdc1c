/*
 * Presents a contested city with its holder, the player's own lineup and the protection countdown,
 * and carries a duel through to its playback. SetDetail() fills the widgets and sends two
 * requests, whose answers come back through PaserMsg(). The duel button sends its request behind a
 * waiting circle; a fought duel fades in a loading picture, opens the playback on the scene and
 * removes this dialog. The playback's victory handler therefore takes along the map and the gold
 * it needs.
 */
#include "social/contest/CDeulDlg.h"

#include "actions/Actions.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/Levels.h"
#include "core/net/Requests.h"
#include "core/state/LoadingPictures.h"
#include "roster/team/CLayerSouls.h"
#include "social/contest/CLayerBattleMap.h"
#include "social/contest/CityWidgets.h"
#include "social/contest/ContestMessages.h"
#include "social/pvp/CLayerArena.h"
#include "ui/Modal.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "ui/widgets/CAvtIcon.h"

namespace kavo {
namespace {

enum Tag {
    kTitle = 1,
    kCloseButton = 2,
    kHolderName = 6,
    kHolderIcon = 7,
    kHolderLevel = 8,
    kHolderPower = 9,
    kHolderLineupButton = 10,
    kCityName = 11,
    kMoney = 12,
    kOwnLineupButton = 13,
    kDuelButton = 14,
    kProtection = 15,
    kHeldTime = 17,
    kIncome = 18,
};

}  // namespace

CDeulDlg::~CDeulDlg() {
    // The picture is a child of the scene, not of this dialog, so it would stay on the screen
    // unless hidden here.
    if (m_loading) m_loading->setVisible(false);
}

bool CDeulDlg::init(const BattleDetail& city) {
    if (!LayerDlg::init(MsgType::EveryClaimant)) return false;
    buildScreen({.file = "battlemap/deul.xml", .animLayer = "LayerDeul", .menuZ = 50});
    addTitleEffect();
    setTextKey(this, kTitle, "judianzhengduo");
    m_lineup = addChild(Node::create());

    bindCloseButton(this, kCloseButton);
    bindButton(this, kHolderLineupButton,
               [this] { addChild(CLayerSouls::create(CLayerSouls::DlgType::OtherPlayer, m_opponent), 100); });
    bindButton(this, kOwnLineupButton, [this] { addChild(CLayerSouls::create(), 200); });
    bindButton(this, kDuelButton, [this] { sendWithCircle(duelRequest(m_city.focusId, m_city.name)); });
    if (Node* scene = runningScene()) {
        m_loading = addSprite(scene, kMainLoadingPicture, {.at = kDesignSize.center(), .z = 256});
        m_loading->setVisible(false);
    }
    // This comes after the setup because it draws into m_lineup, which must exist by then.
    SetDetail(city);
    return true;
}

void CDeulDlg::SetDetail(const BattleDetail& city) {
    m_city = city;
    g_mapid = city.focusId;
    setText(this, kHolderName, city.name);
    setHolderIcon(this, kHolderIcon, city);
    setText(this, kHolderLevel, formatText("Lv %d", ExpToLevel(city.exp)), kGold);
    setFigure(this, kHolderPower, city.bp);
    setText(this, kCityName, cityName(city.focusId));
    // With 100 gold per period and 1500 seconds held, 1500 / 600 + 1 makes 3 periods: 300 earned,
    // of which 150 is shown here. The tip after a victory gets the full 300.
    setFigure(this, kIncome, city.goldSeenByOthers());
    setFigure(this, kMoney, city.money);
    setText(this, kHeldTime, heldTimeText(city.holdSeconds));
    showLineup();
    showProtection();

    // Until the holder's data arrives, m_opponent keeps its former content, and that is what the
    // lineup button and the playback would use.
    m_holderLookup.ask(city.name);
    g_pNetMsgHandler->SendMsg(protectionRequest(city.focusId));
}

void CDeulDlg::showLineup() {
    // Drawn afresh: over the old icons, a position that has been emptied would go on showing its unit.
    m_lineup->removeAllChildren();
    for (std::uint32_t slot = 1; slot <= kTeamSize; ++slot) {
        const ObjectUnitInfo* unit = g_pMyInfo->unitInSlot(slot);
        // Slots count from 1: slot 1 stands at x 82.5, slot 2 at 186.5. An empty slot leaves its
        // place bare, and the others do not move up.
        const Point place(82.5f + 104 * static_cast<float>(slot - 1), 341.5f);
        if (unit) addAt(m_lineup, CAvtIcon::create(unit), {.at = place});
    }
}

void CDeulDlg::showProtection() {
    showWidget(this, kProtection, g_CDtime > 0);
    // The time is in seconds, so 125 reads 02 : 05. update() redraws it each time, and at 0 the
    // widget is hidden.
    if (g_CDtime > 0) setText(this, kProtection, formatText("%02d : %02d", g_CDtime / 60, g_CDtime % 60));
}

void CDeulDlg::update(float dt) {
    LayerDlg::update(dt);
    showProtection();
}

void CDeulDlg::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    switch (MessageId{main, sub}) {
        case msg::OtherPlayer: onHolderInfo(packet); break;
        case msg::ContestProtection: g_CDtime = readProtectionSeconds(packet); break;
        case msg::ContestDuel: onDuelReply(packet); break;
        case msg::ChangeLineup: showLineup(); break;
        default: break;
    }
}

void CDeulDlg::onHolderInfo(Packet& packet) {
    if (auto holder = m_holderLookup.answer(packet)) m_opponent = std::move(*holder);
}

void CDeulDlg::onDuelReply(Packet& packet) {
    // Shared by the refusals: it ends the waiting circle, tells the player the reason and fetches
    // the contest state anew.
    const auto refuse = [](std::string_view tipKey) {
        circlescene::hidecircle();
        showTip(tipKey);
        sendRequest(msg::ContestState);
    };
    switch (packet.read<DuelResult>()) {
        case DuelResult::Fought:
            // The fight under way is the duel's; a repeated reply would fill its globals anew and play again.
            if (m_handingOver) return;
            if (readOpenFight(packet)) {
                fadeToPlayback();
            } else {
                // With no fight to play, only the circle goes; the dialog stays open and
                // m_handingOver stays false, so a later reply is still taken.
                circlescene::hidecircle();
            }
            break;
        case DuelResult::CityChanged:
            refuse("dituinfochange");
            // Removal can destroy the dialog, so no member may be used after this call.
            removeFromParent();
            break;
        case DuelResult::NoChances: refuse("notiaozhancount"); break;
        case DuelResult::Protected:
            refuse("underprotect");
            // The answer sets g_CDtime, so the countdown then shows how long the protection lasts.
            g_pNetMsgHandler->SendMsg(protectionRequest(m_city.focusId));
            break;
    }
}

void CDeulDlg::fadeToPlayback() {
    // The circle goes on blocking touches, so that nothing closes this dialog meanwhile.
    circlescene::hidecircle2();
    m_handingOver = true;
    const auto handOver = [this] {
        circlescene::hidecircle();
        openPlayback();
    };
    if (!m_loading) return handOver();
    m_loading->setVisible(true);
    m_loading->setOpacity(0);
    // The action runs on the scene's picture, which can outlive the dialog, so the callback is
    // guarded by it. The playback opens after 1 + 0.5 seconds.
    m_loading->runAction(act::sequence({act::fadeIn(1), act::delay(0.5f), act::call(guarded(this, handOver))}));
}

void CDeulDlg::openPlayback() {
    sendRequest(msg::ContestState);
    if (m_loading) m_loading->setVisible(false);
    if (CLayerArena* playback = openOnScene(CLayerArena::create(m_opponent), {.z = 300})) {
        // The parent and m_city have to be read before the dialog is removed below. The map is
        // held weakly, since it may be gone when the playback ends; then there is no tip, but the
        // playback still closes.
        const WeakRef<CLayerBattleMap> map = dynamic_cast<CLayerBattleMap*>(getParent());
        playback->setOnVictory([playback, map, gold = m_city.goldEarned()] {
            if (map) map->showwintip(gold);
            playback->removeFromParent();
        });
    }
    removeFromParent();
}

}  // namespace kavo
