/*
 * Starts the game together with its surroundings and drives it frame by frame. The constructor
 * keeps a fixed order: folders, clock and random numbers, the practice server unless a gateway
 * list names another, the addresses in the client settings, and last the shell and the app that
 * use them. Touches then go in through the director, typed text through the edit box remembered
 * from the last tap. A restart renews only the shell and the app.
 */
#include "Device.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "DesktopShell.h"
#include "VisibleNodes.h"
#include "audio/Audio.h"
#include "base/Clock.h"
#include "base/Random.h"
#include "core/AppDelegate.h"
#include "core/data/CGameInfo.h"
#include "core/net/CNetMsgHandler.h"
#include "core/platform/ClientSettings.h"
#include "files/Files.h"
#include "render/Surface.h"
#include "scene/Director.h"
#include "server/Account.h"
#include "server/PracticeServer.h"
#include "server/UpdateFolder.h"
#include "server/player/PendingPayments.h"
#include "widgets/EditBox.h"

namespace kavo::desktop {
namespace {

// The engine takes only a name that starts with a slash for a whole path.
std::string absoluteFolder(const std::string& folder) {
    return files::withSlash(std::filesystem::absolute(folder).lexically_normal());
}

// The scheme and host of an address.
std::string hostOf(const std::string& url) {
    const std::size_t scheme = url.find("://");
    return url.substr(0, url.find('/', scheme == url.npos ? 0 : scheme + 3));
}

}  // namespace

Device::Device(Options options) : m_options(std::move(options)) {
    prepareStorage();
    // A missing display is reported before anything else has been started.
    if (!m_options.headless) surface();
    // The clock is set first because the seeds drawn without a fixed one are read from it.
    if (m_options.clock) wallclock::set(*m_options.clock);
    if (m_options.seed) {
        rng::pin(*m_options.seed);
    } else {
        rng::seed(static_cast<std::int32_t>(wallclock::microseconds()));
    }
    if (m_options.gatewayList.empty()) startServer();
    chooseAddresses();
    launch();
}

// Members are destroyed in reverse order of declaration, so the app goes before the shell, and
// both before the server and the surface.
Device::~Device() = default;

void Device::prepareStorage() {
    if (!std::filesystem::is_directory(m_options.assetsFolder)) {
        throw std::runtime_error("there is no asset folder " + m_options.assetsFolder);
    }
    // A folder that exists already may still be read-only, so write access is asked for
    // separately.
    if (!files::makeFolders(m_options.dataFolder) || ::access(m_options.dataFolder.c_str(), W_OK) != 0) {
        throw std::runtime_error("cannot write to the data folder " + m_options.dataFolder);
    }
    m_options.assetsFolder = absoluteFolder(m_options.assetsFolder);
    m_options.dataFolder = absoluteFolder(m_options.dataFolder);
}

void Device::startServer() {
    if (!m_options.releaseFolder.empty()) {
        // Replaces any update folder given in the options. As m_options itself changes, the shell
        // later finds a folder there and turns the version check on.
        m_options.updateFolder = m_options.dataFolder + "updates";
        server::writeUpdateFolder(m_options.updateFolder, server::readRelease(m_options.releaseFolder));
    }
    m_server = std::make_unique<server::PracticeServer>(server::ServerOptions{
        .tablesFolder = m_options.serverFolder,
        .accountsFile = m_options.dataFolder + "accounts.json",
        .updateFolder = m_options.updateFolder,
        .veteran = m_options.veteran,
        .seed = static_cast<std::uint32_t>(m_options.seed.value_or(wallclock::microseconds())),
    });
}

void Device::chooseAddresses() const {
    ClientSettings& settings = g_clientSettings;
    if (m_server) {
        settings.gatewayListUrl = m_server->gatewayListUrl();
        settings.defaultGatewayHost = server::PracticeServer::kHost;
        settings.defaultGatewayPort = m_server->gamePort();
        settings.updateBase = m_server->updateBaseUrl();
    }
    // Addresses from the options are applied after the practice server's and so win over them.
    if (!m_options.gatewayList.empty()) settings.gatewayListUrl = m_options.gatewayList;
    if (!m_options.updateBase.empty()) settings.updateBase = m_options.updateBase;
    if (m_options.initialKey) settings.initialKey = *m_options.initialKey;
    // Comes last so that it follows whichever gateway list was chosen.
    settings.noticeHost = hostOf(settings.gatewayListUrl);
}

void Device::launch() {
    if (!m_options.headless) audio::openDevice();
    m_shell = std::make_unique<DesktopShell>(m_options, [this](int row) { return takePayment(row); });
    m_app = std::make_unique<AppDelegate>();
}

void Device::restart() {
    // Both are reset before launch makes new ones. Plain assignment would build the new shell
    // first and then destroy the old one, whose destructor would clear the registration just made.
    m_app.reset();
    m_shell.reset();
    launch();
}

bool Device::takePayment(int row) {
    if (!m_server) return false;
    // The row is only queued in the account's pending payments; nothing is credited here.
    m_server->editAccount(g_pGameInfo->account, [row](server::Account& account) {
        account.features.get<server::PendingPayments>().rows.push_back(row);
    });
    return true;
}

Surface& Device::surface() {
    if (!m_surface)
        m_surface = std::make_unique<Surface>(SurfaceOptions{.title = "Kavo", .headless = m_options.headless});
    return *m_surface;
}

void Device::advance(float dt) {
    Director::instance().update(dt);
    // The shell merely notes the request during the update. It is carried out once the update has
    // returned, since restart destroys the very objects that asked for it.
    if (m_shell->wantsRestart()) restart();
}

void Device::step() {
    if (m_server && !m_server->settle(*g_pNetMsgHandler)) throw std::runtime_error("the practice server is stuck");
    advance(Director::instance().getAnimationInterval());
}

void Device::draw() {
    Surface& screen = surface();
    Director::instance().render();
    screen.present();
}

bool Device::saveScreenshot(const std::string& path) {
    // The surface is fetched first, as it may have to be opened before anything can be rendered.
    const Surface& screen = surface();
    Director::instance().render();
    return screen.savePng(path);
}

void Device::touchDown(Point point) {
    Director::instance().touches().touchBegan(flipped(point));
}

void Device::touchMove(Point point) {
    Director::instance().touches().touchMoved(flipped(point));
}

void Device::touchUp(Point point) {
    Director::instance().touches().touchEnded(flipped(point));
    // A tap that leaves no box focused keeps the earlier one, and the weak reference does not keep
    // a closed box alive.
    if (EditBox* box = EditBox::focused()) m_lastEditBox = box;
}

bool Device::type(const std::string& text) {
    EditBox* box = m_lastEditBox.get();
    // A box can still exist after it has left the running scene; it is refused too.
    if (!box || !box->isRunning()) return false;
    // Keeps the box alive to the end of the function, even if the editing calls lead the game to
    // remove it.
    const NodeHold hold(box);
    if (EditBox::focused() != box) box->beginEditing();
    box->replaceText(text);
    box->endEditing();
    return true;
}

}  // namespace kavo::desktop
