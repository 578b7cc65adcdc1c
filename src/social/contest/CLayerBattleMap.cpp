/*
 * Runs the contest map, three pages drawn from one Contest record whose cities each ContestState
 * reply replaces whole. Opening the map and changing the page ask for that state; onContestState
 * stores it first and then refills the lists and figures. A tap on a city ends in openCity, which
 * chooses between the city's figures, a duel, a question and occupying at once. Replies come back
 * through PaserMsg, and between them update runs the cities' countdowns down once a second.
 */
#include "social/contest/CLayerBattleMap.h"

#include "core/data/CGameInfo.h"
#include "core/net/Requests.h"
#include "social/contest/CDeulDlg.h"
#include "social/contest/CLayerDuelWin.h"
#include "social/contest/CMyCityInfo.h"
#include "social/contest/CNoticeDlg.h"
#include "social/contest/CityWidgets.h"
#include "social/contest/ContestMessages.h"
#include "ui/circlescene.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/ScreenPos.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"
#include "ui/widgets/CCheckBox.h"
#include "world/CLayerIntroDlg.h"

namespace kavo {
namespace {

enum Tag {
    kTitle = 1,
    kCloseButton = 2,
    kMainTab = 3,
    kVassalTab = 4,
    kMainList = 6,
    kMainCaption = 7,
    kMainCount = 8,
    kMainTime = 9,
    kVassalList = 10,
    kVassalCaption = 11,
    kVassalCount = 12,
    kVassalTime = 13,
    kRulesButton = 14,
    kChances = 15,
    kBuyChanceButton = 16,
    kNotesTab = 18,
    kMainLeft = 100,
    kVassalLeft = 101,
    kNotesList = 102,
    kNotesCaption = 103,
};

constexpr int kCityDialogZ = 200;

// The map owns the question as its child; the returned pointer lets the caller add the figures of
// SetDlgCount, which may be left out.
CNoticeDlg* askToOccupy(Node& map, const BattleDetail& city) {
    CNoticeDlg* question = map.addChild(CNoticeDlg::create(), 500);
    question->SetDlgType(CNoticeDlg::Type::Occupy);
    question->SetDetail(city);
    return question;
}

void tickOnly(const std::array<CCheckBox*, 3>& boxes, std::size_t index) {
    for (CCheckBox* box : boxes) box->SetCheck(box == boxes[index]);
}

void advanceGuide(int step, Rect target, std::string_view textKey) {
    guides().finish(kGuideBattleMap);
    guides().declare(kGuideBattleMap, step, target, {}, {}, getStringByName(textKey));
    guides().next(kGuideBattleMap, step);
}

}  // namespace

bool CLayerBattleMap::init() {
    if (!LayerDlg::init(MsgType::EveryClaimant)) return false;
    buildScreen({.file = "battlemap/battlemap.xml", .animLayer = "LayerBattleMap", .menuZ = 50});
    addTitleEffect(10);
    addSortBoxes();
    setTextKey(this, kTitle, "judianzhengduo");
    setTextKey(this, kMainCount, "weizhanling");
    setTextKey(this, kVassalTime, "team_wu");
    hideWidget(this, kBuyChanceButton);
    widget(this, kNotesCaption)->setZOrder(100);
    widget(this, kNotesList)->setZOrder(101);

    bindCloseButton(this, kCloseButton);
    bindButton(this, kRulesButton, [this] { openIntro(this, IntroType::Contest); });
    // The boxes stand in the order of Page, because ChangePage uses the page as the index of the
    // box to tick.
    m_pageBoxes = {bindCheckBox(this, kMainTab, [this] { ChangePage(kMainPage); }),
                   bindCheckBox(this, kVassalTab, [this] { ChangePage(kVassalPage); }),
                   bindCheckBox(this, kNotesTab, [this] { ChangePage(kNotesPage); })};
    // The cell's index is a place in m_vassalList, which RefreshSmallMap fills together with the
    // rows.
    rowsOf(widget<TableView>(this, kVassalList))->SetTableSelector([this](TableViewCell& cell) {
        QuestCellClick(cell.getIdx());
    });

    sendRequest(msg::ContestState);
    // Comes after the page boxes and the sort menu are made, since it dereferences both.
    ChangePage(kMainPage);
    advanceGuide(3, GetNodeRect(m_pageBoxes[kVassalPage]), "lead_battlemap3");
    return true;
}

// Sort box i stands for the VassalOrder of value i, so the columns follow the enum: the box at x
// 178 is number 1, ByGold.
void CLayerBattleMap::addSortBoxes() {
    constexpr Size kBoxSize{40, 30};
    constexpr float kColumns[]{38, 178, 309};
    m_sortMenu = addMenu(this, 150);
    for (std::size_t i = 0; i < m_sortBoxes.size(); ++i) {
        const auto box = CCheckBox::create(Sprite::createOrBlank("empty.png"), Sprite::createOrBlank("empty.png"));
        box->SetCheckImg("etc/main_hook.png", {Point(), kBoxSize});
        box->setContentSize(kBoxSize);
        const auto sort = [this, i] {
            tickOnly(m_sortBoxes, i);
            RefreshSmallMap(static_cast<VassalOrder>(i));
        };
        onTap(box.get(), sort, sound::kNone);
        m_sortBoxes[i] = addAt(m_sortMenu, box, {.at = {kColumns[i], 501}});
    }
    tickOnly(m_sortBoxes, 0);
}

void CLayerBattleMap::ChangePage(Page page) {
    sendRequest(msg::ContestState);
    tickOnly(m_pageBoxes, page);
    // Called for each page in turn, so the same code shows the widgets of the chosen page and
    // hides those of the other two.
    const auto showOn = [&](Page owner, std::initializer_list<int> tags) {
        for (const int tag : tags) showWidget(this, tag, page == owner);
    };
    showOn(kMainPage, {kMainList, kMainCaption, kMainCount, kMainTime, kMainLeft});
    showOn(kVassalPage, {kVassalList, kVassalCaption, kVassalCount, kVassalTime, kVassalLeft});
    showOn(kNotesPage, {kNotesList, kNotesCaption});
    showWidget(this, kChances, page != kNotesPage);
    m_sortMenu->setVisible(page == kVassalPage);
    if (page == kVassalPage) advanceGuide(4, {30, 335, 420, 100}, "lead_battlemap4");
}

// Keeps the order, so that the next state from the server is sorted the same way, and keeps the
// list, so that a tapped row's index finds the city it shows.
void CLayerBattleMap::RefreshSmallMap(VassalOrder order) {
    m_sortKind = order;
    m_vassalList = m_contest.vassalList(order);
    fillList(widget<TableView>(this, kVassalList), m_vassalList, makeVassalRow);
}

void CLayerBattleMap::showHoldings() {
    const Holdings main = m_contest.mainHoldings();
    const Holdings vassal = m_contest.vassalHoldings();
    setText(this, kMainLeft, formatKey("maxgetfuzhucheng", kMainCityLimit - main.count));
    setText(this, kVassalLeft, formatKey("maxgetfushucheng", kVassalCityLimit - vassal.count), kGold);
    if (m_contest.heldCount() == 0) {
        for (const int tag : {kMainCount, kVassalCount}) setTextKey(this, tag, "mapmeizhanling");
        for (const int tag : {kMainTime, kVassalTime}) setTextKey(this, tag, "mapnamenone");
        return;
    }
    setText(this, kMainCount, formatKey("maincitystatus", main.count));
    setText(this, kVassalCount, formatKey("fushucitystatus", vassal.count));
    setText(this, kMainTime, heldTimeText(main.longestSeconds));
    setText(this, kVassalTime, heldTimeText(vassal.longestSeconds));
}

void CLayerBattleMap::QuestCellClick(unsigned index) {
    if (index >= m_vassalList.size()) return;
    guides().finish(kGuideBattleMap);
    playSound(sound::kConfirm);
    openCity(m_vassalList[index]);
}

// The order of the tests matters: an own city is also not free, so it has to be caught before the
// duel. A player without cities gets no question for a free one; the request goes out at once.
void CLayerBattleMap::openCity(const BattleDetail& city) {
    if (isOwnCity(city)) {
        addChild(CMyCityInfo::create(city), kCityDialogZ);
    } else if (!city.isFree()) {
        addChild(CDeulDlg::create(city), kCityDialogZ);
    } else if (m_contest.heldCount() > 0) {
        // Main and vassal cities count together: 1 main and 2 vassal cities give 3 and lead to the
        // question.
        askToOccupy(*this, city)->SetDlgCount(m_contest.heldCount(), city.price);
    } else {
        sendWithCircle(occupyRequest(city.focusId));
    }
}

// The counts come from the last state received. The price is that of the city in g_mapid, the same
// one that the dialog's button asks to occupy.
void CLayerBattleMap::showwintip(std::uint32_t wonGold) {
    addChild(CLayerDuelWin::create())
        ->SetMapCount(m_contest.mainHoldings().count, m_contest.vassalHoldings().count, wonGold,
                      m_contest.getBattleDetailbyFocus(g_mapid).price);
}

void CLayerBattleMap::update(float dt) {
    LayerDlg::update(dt);
    m_protectionClock += dt;
    if (g_CDtime > 0 && m_protectionClock >= 1) {
        --g_CDtime;
        m_protectionClock = 0;
    }

    m_cityClock += dt;
    if (m_cityClock < 1) return;
    m_cityClock = 0;
    // What became of a city whose countdown ended comes only with the server's reply, so the state
    // is asked for again.
    for (int ended = m_contest.countDown(); ended > 0; --ended) sendRequest(msg::ContestState);
}

void CLayerBattleMap::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    switch (MessageId{main, sub}) {
        case msg::ContestState: onContestState(packet); break;
        case msg::ContestOccupy: onOccupied(packet); break;
        case msg::ContestBuyChance: onChanceBought(packet); break;
        default: break;
    }
}

void CLayerBattleMap::onContestState(Packet& packet) {
    ContestReply reply = readContestReply(packet);
    m_chances = reply.chances;
    // Stored before the city lists are drawn, since they and the holdings below are worked out
    // from m_contest.
    m_contest.cities = std::move(reply.cities);
    g_vecRevengeList = std::move(reply.revengeList);

    fillList(widget<TableView>(this, kNotesList), g_pGameInfo->contestNotes, makeNoteRow);
    setFigure(this, kChances, m_chances);
    RefreshSmallMap(m_sortKind);
    showHoldings();
    // The rows pass on city ids and the city is looked up at the tap, so a tap sees the current
    // record; an id the server has not named opens as a free city.
    setRows(widget<TableView>(this, kMainList),
            makeMainCityRows(m_contest, [this](std::uint32_t cityId) { openCity(m_contest.cityOrFree(cityId)); }));
}

void CLayerBattleMap::onOccupied(Packet& packet) {
    const auto [cityId, result] = readOccupyReply(packet);
    switch (result) {
        case OccupyResult::Occupied:
            // The reply holds only a city id and a result, so the new holdings and the money have
            // to be asked for.
            sendRequests({msg::ContestState, msg::Money});
            showTip("ditubattlesuccess");
            break;
        case OccupyResult::Taken: showTip("ditubattleoccupied"); break;
        case OccupyResult::NoCrystals: circlescene::ShowGotoChongzhi("shuijin"); break;
        case OccupyResult::NeedsConfirmation: askToOccupy(*this, m_contest.cityOrFree(cityId)); break;
    }
    // Every result ends the wait that sendWithCircle began.
    circlescene::hidecircle();
}

void CLayerBattleMap::onChanceBought(Packet& packet) {
    if (packet.readU8() != 0) {
        circlescene::ShowGotoChongzhi("shuijin");
        return;
    }
    setFigure(this, kChances, ++m_chances);
    sendRequest(msg::Money);
}

}  // namespace kavo
