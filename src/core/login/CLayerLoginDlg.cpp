/*
 * Takes an account from the boxes or from the shell's SDK values, stores it in g_pGameInfo and
 * opens the connection. Both ways meet in connect, which reads m_gateway: the default from the
 * client settings until a downloaded list yields a pick. A download that fails costs only a tip
 * and leaves the earlier gateway in place.
 */
#include "core/login/CLayerLoginDlg.h"

#include "actions/Actions.h"
#include "core/login/AccountBox.h"
#include "core/login/CStateLogin.h"
#include "core/login/LayerRegisterNor.h"
#include "core/login/SavedAccount.h"
#include "core/net/CHttpMgr.h"
#include "core/net/CNetMsgHandler.h"
#include "core/platform/ClientSettings.h"
#include "core/platform/ShellValues.h"
#include "core/platform/WorkAbsolutePath.h"
#include "ui/Modal.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"

namespace kavo {
namespace {

enum Tag { kDoor = 1, kButtons = 2 };

// Both fields lie inside the door, x 176 to 370 within 51 to 428 and y 488 to 561 within 450 to
// 677, so they have to move along with it.
constexpr Rect kDoorBox{51, 450, 377, 227};
constexpr Rect kAccountBox{176, 488, 194, 26};
constexpr Rect kPasswordBox{176, 535, 194, 26};
constexpr Point kOffScreen{0, 10000};
// The download has time limits of its own.
constexpr float kGatewayWaitSeconds = 99999;

// The kind belongs with the pair: once the login is accepted, the state saves the account only if
// it was typed.
void storeLogin(std::string account, std::string password, LoginKind kind) {
    g_pGameInfo->account = std::move(account);
    g_pGameInfo->password = std::move(password);
    g_pGameInfo->loginKind = kind;
}

// The network is blamed only for what the network did.
std::string_view failureTip(const CHttpHandle& download) {
    if (download.error == CHttpHandle::kNoSpace) return "device_full";
    return download.isFileError() ? "folder_unwritable" : "dlg_layerlogin_gatwaydownfail";
}

}  // namespace

bool CLayerLoginDlg::init() {
    initWithColor({});
    initAnimLayer("LayerLoginDlg");
    // Set before any download starts, so that connect has an address even when no list arrives.
    m_gateway = {g_clientSettings.defaultGatewayHost, g_clientSettings.defaultGatewayPort};

    addSprite(this, "login/dragonlogobg.png", {.at = kDesignSize.center()});
    addDoor();
    addButtons();
    addBoxes();

    g_pGameInfo->saveAccount = true;
    fillBoxes(savedAccount());
    scheduleUpdate();
    // Hiding also fades both boxes and starts the first gateway download, so the boxes and the
    // default gateway must be in place by now.
    ShowLayerDlg(false);
    return true;
}

// The door stands in its box, whatever the size of its picture.
void CLayerLoginDlg::addDoor() {
    Sprite* door = addSprite(this, "login/door_bg.png", {.at = GetScreenPos(kDoorBox), .tag = kDoor});
    const Size picture = door->getContentSize();
    // A picture without a size would make the scales below divide by zero. One 754 wide is scaled
    // by 377 / 754 = 0.5.
    if (picture.width <= 0 || picture.height <= 0) return;
    door->setScaleX(kDoorBox.width / picture.width);
    door->setScaleY(kDoorBox.height / picture.height);
}

void CLayerLoginDlg::addButtons() {
    Menu* buttons = addMenu(this);
    buttons->setTag(kButtons);
    const auto close = [this] { OnCloseClick(); };
    addButton(buttons, "etc/main_back.png", {.at = GetScreenPos(4, 3, 104, 36)}, close, sound::kCancel);
    addButton(buttons, "login/door_start.png", {.at = GetScreenPos(261, 587, 126, 50)}, [this] { OnLoginClick(); });
    addButton(buttons, "login/door_zhuce1.png", {.at = GetScreenPos(92, 587, 126, 50)}, [this] { OnRegisterClick(); });
}

void CLayerLoginDlg::addBoxes() {
    // With the SDK's login the boxes are still created, but far off screen, because filling,
    // fading and the login button use their pointers without a check.
    const auto place = [](const Rect& box) { return g_isUseSDKLoginView ? kOffScreen : GetScreenPos(box); };
    m_accountBox = addAccountBox(*this, place(kAccountBox), kAccountBox.size());
    m_passwordBox = addPasswordBox(*this, place(kPasswordBox), kPasswordBox.size());
}

void CLayerLoginDlg::fillBoxes(const Credentials& credentials) {
    m_accountBox->setText(credentials.account);
    m_passwordBox->setText(credentials.password);
}

void CLayerLoginDlg::ShowLayerDlg(bool show) {
    setVisible(show);
    ShowLoginEdit();
}

void CLayerLoginDlg::ShowLoginEdit() {
    for (EditBox* box : {m_accountBox, m_passwordBox}) box->runAction(act::fadeIn(0.3f));
    httpDownGatWayList();
}

void CLayerLoginDlg::httpDownGatWayList() {
    // Stays up until onHttpGatWayCompleted hides it, on success and failure alike.
    circlescene::showcircle(kGatewayWaitSeconds);
    const std::string& url = g_clientSettings.gatewayListUrl;
    const auto request =
        CHttpUnit::download(url, WorkAbsolutePath::g_DownLoadPath + getfilenamefromurl(url), "gatwaylist");
    // The limit and the callback are set before the request is sent, so that they hold from its
    // start.
    request->maxSize = kMaxGatewayListSize;
    request->onCompleted = guarded(this, [this](const CHttpHandle& download) { onHttpGatWayCompleted(download); });
    CHttpMgr::getInstance()->send(request);
}

void CLayerLoginDlg::onHttpGatWayCompleted(const CHttpHandle& download) {
    circlescene::hidecircle();
    // Empty both when the download failed and when its file offers no gateway; either way
    // m_gateway keeps its value and a tip is shown.
    if (const auto picked = download.succeeded ? pickGateway(download.unit->sourceName()) : std::nullopt) {
        m_gateway = *picked;
    } else {
        showTip(failureTip(download));
    }
}

void CLayerLoginDlg::OnLoginClick() {
    // Stored first and checked there, so even an incomplete entry replaces the account held
    // before, though it opens no connection.
    storeLogin(m_accountBox->getText(), m_passwordBox->getText(), LoginKind::Typed);
    if (g_pGameInfo->account.empty() || g_pGameInfo->password.empty()) {
        showTip("wrong_pass");
    } else {
        connect();
    }
}

void CLayerLoginDlg::OnCloseClick() {
    if (CStateLogin* state = CStateLogin::of(*this)) state->ShowLoginLayer(false);
}

void CLayerLoginDlg::OnRegisterClick() {
    openModal(this, LayerRegisterNor::create(), {.z = 10});
}

void CLayerLoginDlg::update(float dt) {
    ILayer::update(dt);
    // Reads and clears the flag in one step, so that one request from the SDK leads to one
    // connection and not to another in each frame.
    if (!g_isSDKLoginRequest.exchange(false)) return;
    storeLogin(g_userName, g_password, LoginKind::ChannelSdk);
    connect();
}

void CLayerLoginDlg::connect() const {
    g_pNetMsgHandler->clearHeld();
    g_pNetMsgHandler->Init(m_gateway.host, m_gateway.port, true);
    // The state hides this circle when the server list arrives or the login is refused.
    circlescene::showcircle();
}

}  // namespace kavo
