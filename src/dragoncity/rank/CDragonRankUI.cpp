/*
 * Shows two rankings in one window, with the type as index into the stored replies, the countdowns
 * and the tags. init() asks for both at once and PaserMsg() stores each reply under its type, so
 * changing tabs draws from memory and sends nothing. Meanwhile update() runs both countdowns,
 * whichever tab is open.
 */
#include "dragoncity/rank/CDragonRankUI.h"

#include "base/Clock.h"
#include "core/net/MessageIds.h"
#include "dragoncity/CDragonMain.h"
#include "dragoncity/rank/CDragonRankExplainUI.h"
#include "dragoncity/rank/RankRow.h"
#include "ui/Modal.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TimeText.h"
#include "ui/widgets/CCheckBox.h"
#include "ui/widgets/SpriteNums.h"

namespace kavo {
namespace {

constexpr TypeDragonRank kRankTypes[] = {kDragonDayRank, kDragonWeekRank};

}  // namespace

// The popup hangs on the scene and not on this window, so it has to be removed separately. The
// weak reference is null if it has already gone.
CDragonRankUI::~CDragonRankUI() {
    if (m_rulesPopup) m_rulesPopup->removeFromParent();
}

bool CDragonRankUI::init() {
    buildScreen(
        {.file = "dragon/rankui/rank.xml", .animLayer = "DragonRankUI", .menuZ = 2, .background = kWindowBackground});
    setShieldRect(kDesignRect);
    bindButton(this, kCloseButton, [] { g_pDragonMain->RemoveRankUI(); });
    bindButton(this, kRulesButton, [this] { onExplainClick(); });
    for (const TypeDragonRank type : kRankTypes) {
        const auto select = [this, type] { onCheckClick(type); };
        // The day is 0 and the week 1, so their tabs have the tags 5 and 6.
        bindCheckBox(this, kDayTab + int{type}, select, sound::kConfirm)->setHideNormal(true);
    }
    markTab(kDragonDayRank);
    buildHeader();

    sendWithCircle(Packet(msg::DragonDayRanking));
    sendWithCircle(Packet(msg::DragonWeekRanking));
    setTimeRemain();
    return true;
}

void CDragonRankUI::buildHeader() {
    for (const Tag tag : {kMyValue, kMyScore}) widget(this, tag)->setAnchorPoint({0, 0.5f});
    auto* place = widget<Label>(this, kMyPlace);
    place->setColor({255, 205, 18});
    // Saved before RefreshRankView() first overwrites the label, to be shown again for a rank
    // without a bracket.
    m_noPlaceText = place->getString();
    m_pMyRankNum = addAt(this, SpriteNums::create(0, "pvp/social_pvp_normal_%d.png", 13, 19),
                         {.at = widget(this, kMyRank)->getPosition()});
    // A node of their own lets RefreshRankView() clear the rewards without touching other widgets.
    m_pAwardNode = addAt(this, makeRef<Node>(), {.at = {120, 570}});
}

void CDragonRankUI::setTimeRemain() {
    // Read once, so that both countdowns start from the same moment.
    const std::tm now = wallclock::localTime();
    for (const TypeDragonRank type : kRankTypes) m_secondsLeft[type] = secondsUntilClose(type, now);
}

void CDragonRankUI::update(float dt) {
    LayerDlg::update(dt);
    bool lowered = false;
    for (const TypeDragonRank type : kRankTypes) {
        std::uint32_t& seconds = m_secondsLeft[type];
        float& tick = m_ticks[type];
        if (seconds == 0) continue;
        tick += dt;
        if (tick <= 1) continue;
        // Keeps the fraction, so no time is lost: 0.98 + 0.03 gives 1.01, which takes one second
        // off and leaves 0.01. After a long frame the rest is worked off one second per call.
        tick -= 1;
        --seconds;
        lowered = true;
    }
    // After a change of tab, the label takes the new tab's time here, at the next second that
    // passes.
    if (lowered) setText(this, kCountdown, longTimetostringTime(m_secondsLeft[m_nCurTab]));
}

void CDragonRankUI::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    const MessageId id{main, sub};
    // Leaves other messages unread and the waiting circle alone.
    if (id != msg::DragonDayRanking && id != msg::DragonWeekRanking) return;
    const TypeDragonRank type = id == msg::DragonDayRanking ? kDragonDayRank : kDragonWeekRank;
    m_rankings[type] = readDragonRanking(packet);
    circlescene::hidecircle();
    if (type == kDragonDayRank) RefreshRankView(type);
}

void CDragonRankUI::RefreshRankView(TypeDragonRank type) {
    const DragonRanking& ranking = m_rankings[type];
    m_pMyRankNum->setNum(ranking.myRank);
    setNumberText(this, kMyValue, ranking.myValue);
    // The score comes from the player's own data, not from the ranking's reply.
    setNumberText(this, kMyScore, g_pDragonMain->myInfo().score);

    const RankBracket* bracket = bracketOf(type, ranking.myRank);
    setText(this, kMyPlace, bracket ? std::to_string(placeInBracket(*bracket, ranking.myRank)) : m_noPlaceText);
    m_pAwardNode->removeAllChildren();
    addRankAwards(*m_pAwardNode, bracket, {58, 5});

    fillList(widget<TableView>(this, kList), ranking.players,
             [type](const RoleRankInfo& player) { return makeRankRow(player, bracketOf(type, player.rank)); });
}

// Sets both boxes anew, so exactly one is checked even after a tap on the tab already open.
void CDragonRankUI::markTab(TypeDragonRank selected) {
    for (const int type : kRankTypes) {
        widget<CCheckBox>(this, kDayTab + type)->SetCheck(type == selected);
        showWidget(this, kDayTitleOn + type, type == selected);
        showWidget(this, kDayTitleOff + type, type != selected);
    }
}

void CDragonRankUI::onCheckClick(TypeDragonRank type) {
    markTab(type);
    // exchange() stores the new tab and returns the old one, so tapping the open tab redraws
    // nothing. If the reply has not come yet, this draws rank 0 and an empty list.
    if (std::exchange(m_nCurTab, type) != type) RefreshRankView(type);
}

void CDragonRankUI::onExplainClick() {
    m_rulesPopup = openOnScene(CDragonRankExplainUI::create(m_nCurTab), {.z = 1000});
}

}  // namespace kavo
