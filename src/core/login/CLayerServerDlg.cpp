/*
 * Lists the servers and turns the player's pick into an id for the login state. The choice lives
 * in m_lastServerChosen and m_chosenEntry: taps change these, and showChoice then sets the check
 * marks from them, so the boxes only display it. SetServerCheck has to run again whenever
 * g_pGameInfo gets a new list, because an entry is known by its index there.
 */
#include "core/login/CLayerServerDlg.h"

#include <algorithm>

#include "core/login/CStateLogin.h"
#include "core/platform/ShellValues.h"
#include "ui/layout/AddWidgets.h"
#include "ui/widgets/CCheckBox.h"
#include "widgets/ScrollView.h"

namespace kavo {
namespace {

// Entry and label tags overlap, as entry 1 and the label of entry 0 are both 501, but each label
// is a child of its own box and not of the menu.
enum Tag { kThumb = 1, kScrollView = 100, kFirstEntry = 500, kFirstEntryLabel = 501 };

constexpr std::string_view kFont = "STHeitiSC-Light";
constexpr Point kLastServerPlace{234, 626.5f};

constexpr Rect kListView{0, 220, 480, 300};
constexpr float kRowHeight = 60;
constexpr float kColumnOffset = 101;
// An entry takes taps while its centre is between these heights in the view.
constexpr float kLowestTappable = -20;
constexpr float kHighestTappable = 365;

constexpr Point kThumbAtTop{443, 519};
constexpr float kThumbTravel = 294;

CCheckBox* addCheckBox(Menu* menu, std::string_view picture, std::string_view checkedPicture, const Rect& checkArea,
                       const Placement& placement) {
    CCheckBox* box = addAt(menu, CCheckBox::create(Sprite::createOrBlank(picture), nullptr), placement);
    box->SetCheckImg(checkedPicture, checkArea);
    return box;
}

// The tests are for exact values, so a state with further bits set gets no mark. With both flags
// the hot mark moves from x 20 to x 70, beside the new one.
void addStateMarks(CCheckBox* box, std::uint8_t state) {
    using Server = CGameInfo::GSstruct;
    constexpr std::uint8_t kBoth = Server::kNew | Server::kHot;
    if (state == Server::kNew || state == kBoth) addSprite(box, "login/login_new.png", {.at = {20, 48}});
    if (state == Server::kHot) addSprite(box, "login/login_hot.png", {.at = {20, 48}});
    if (state == kBoth) addSprite(box, "login/login_hot.png", {.at = {70, 48}});
}

// The name decides, not the id: without a name the stored server id is not used.
bool hasLastServer() {
    return !g_pGameInfo->lastServerName.empty();
}

}  // namespace

bool CLayerServerDlg::init() {
    initWithColor({});
    addSprite(this, "etc/level_up_bg.png", {.at = kDesignSize.center()});
    addSprite(this, "login/login_BG.png", {.at = {242.5f, 421.5f}});
    addList();
    addButtons();
    m_lastServerLabel = addLabel(this, "", {.size = 20, .font = kFont}, {.at = kLastServerPlace - Point(30, 0)});
    addSprite(this, "login/login_service_b3.png", {.at = {328.5f, 637}, .z = 120});
    m_thumb = addSprite(this, "etc/main_bar.png", {.at = {443.5f, 509.5f}, .z = 1, .tag = kThumb});

    // Needs the last server's box from addButtons; the list is still empty here and is filled by
    // SetServerCheck.
    showChoice();
    scheduleUpdate();
    ShowLayerDlg(false);
    return true;
}

void CLayerServerDlg::addList() {
    m_scrollView = addAt(this, ScrollView::create(kListView.size()), {.at = kListView.origin(), .tag = kScrollView});
    m_scrollView->setDirection(ScrollDirection::Vertical);
    m_scrollView->setTouchPriority(-1);
    m_listMenu = addMenu(m_scrollView);
    // The entries fill the view, so a drag must be able to start on one.
    m_listMenu->setSwallowsTouches(false);
}

void CLayerServerDlg::addButtons() {
    Menu* buttons = addMenu(this);
    const auto back = [this] { OnBackBtnClick(); };
    // With the SDK's login there are no visible account boxes to go back to.
    addButton(buttons, "etc/main_back.png", {.at = {56, 779}}, back, sound::kCancel)->setVisible(!g_isUseSDKLoginView);
    addButton(buttons, "login/login_confirm.png", {.at = {231, 154}}, [this] { OnEnterGameClick(); });

    m_lastServerBox = addCheckBox(buttons, "login/login_service_b.png", "login/login_service_b2.png", {3, 3, 324, 73},
                                  {.at = kLastServerPlace});
    onTap(m_lastServerBox, [this] { OnLastLoginClick(); });
}

void CLayerServerDlg::SetServerCheck() {
    // These are plain pointers to the menu's children, so they are dropped before the children are
    // removed.
    m_entries.clear();
    m_listMenu->removeAllChildren();

    // Rounded up so that an odd server gets a row of its own: 5 servers make 3 rows and a height
    // of 180, with the centre of the first row at 150.
    const std::size_t rows = (g_pGameInfo->servers.size() + 1) / 2;
    const float height = static_cast<float>(rows) * kRowHeight;
    for (const CGameInfo::GSstruct& server : g_pGameInfo->servers) addEntry(server, height - kRowHeight / 2);
    m_scrollView->setContainerSize({kListView.width, height});
    // The top depends on the container's height, so the new size has to be set first.
    m_scrollView->scrollToTop();

    m_lastServerChosen = hasLastServer();
    m_lastServerLabel->setString(g_pGameInfo->lastServerName);
    m_chosenEntry = 0;
    showChoice();
}

void CLayerServerDlg::addEntry(const CGameInfo::GSstruct& server, float top) {
    // Taken before the box is added, so it equals the server's index in g_pGameInfo, whose list is
    // walked in the same order. Even indexes go left and odd ones right: index 5 lands in row 2 on
    // the right, 120 below the first row.
    const int index = static_cast<int>(m_entries.size());
    const int row = index / 2;
    const Point place(kDesignSize.width / 2 + (index % 2 == 0 ? -kColumnOffset : kColumnOffset),
                      top - row * kRowHeight);

    CCheckBox* box = addCheckBox(m_listMenu, "login/login_service.png", "login/login_service2.png", {0, 0, 183, 61},
                                 {.at = place, .tag = kFirstEntry + index});
    addLabel(box, server.name, {.size = 18, .font = kFont},
             {.at = box->getContentSize().center() - Point(0, 4), .tag = kFirstEntryLabel + index});
    addStateMarks(box, server.state);
    // Silent here, because the handler plays the sound itself and only for a tap that counts.
    onTap(
        box, [this, index] { callback_ServerList_Click(index); }, sound::kNone);
    m_entries.push_back(box);
}

// A box toggles itself when it is tapped, so every handler ends here.
void CLayerServerDlg::showChoice() {
    m_lastServerBox->SetCheck(m_lastServerChosen);
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        m_entries[i]->SetCheck(!m_lastServerChosen && i == m_chosenEntry);
}

void CLayerServerDlg::callback_ServerList_Click(std::size_t index) {
    // Turns the height in the container into one in the view, to ignore entries scrolled out of
    // it: at y 150 with an offset of -200 the centre is at -50, below the limit. The box has
    // toggled even then, so showChoice still has to run.
    const float heightInView = m_entries[index]->getPosition().y + m_scrollView->getContentOffset().y;
    if (heightInView >= kLowestTappable && heightInView <= kHighestTappable) {
        playSound(sound::kConfirm);
        m_chosenEntry = index;
        m_lastServerChosen = false;
    }
    showChoice();
}

void CLayerServerDlg::OnLastLoginClick() {
    // Without a last server the tap falls back to the entry chosen before.
    m_lastServerChosen = hasLastServer();
    showChoice();
}

std::optional<std::uint16_t> CLayerServerDlg::chosenServerId() const {
    if (m_lastServerChosen) return g_pGameInfo->serverId;
    // The bound also covers an empty list, where index 0 names no server; the confirm button then
    // does nothing.
    if (m_chosenEntry < g_pGameInfo->servers.size()) return g_pGameInfo->servers[m_chosenEntry].id;
    return std::nullopt;
}

void CLayerServerDlg::OnEnterGameClick() {
    CStateLogin* state = CStateLogin::of(*this);
    if (const auto serverId = chosenServerId(); serverId && state) state->chooseServer(*serverId);
}

void CLayerServerDlg::OnBackBtnClick() {
    if (CStateLogin* state = CStateLogin::of(*this)) state->ShowServerLayer(false);
}

void CLayerServerDlg::update(float dt) {
    ILayer::update(dt);
    const float range = m_scrollView->getContainerSize().height - kListView.height;
    // The offset runs from -range at the top to 0 at the bottom. With 20 servers the container is
    // 600 high and the range 300, so an offset of -150 gives 0.5 and puts the thumb at 519 - 147 =
    // 372. A list that fits the view has no range to divide by and keeps the thumb at the top.
    const float scrolled = range > 0 ? std::clamp(1 + m_scrollView->getContentOffset().y / range, 0.0f, 1.0f) : 0;
    m_thumb->setPosition(kThumbAtTop - Point(0, scrolled * kThumbTravel));
}

}  // namespace kavo
