/*
 * Answers the library's platform calls with what a desktop has: settings keep the first-run flag
 * and the device id, a node in the scene shows web pages, and a sheet asks for payments. The
 * constructor registers the shell and sets the folders before it describes the installation,
 * because that step already builds a path from the writable folder.
 */
#include "DesktopShell.h"

#include <random>

#include "PaySheet.h"
#include "WebPanel.h"
#include "core/data/Md5.h"
#include "core/platform/InstalledLibrary.h"
#include "core/platform/NativeMethods.h"
#include "core/platform/ShellValues.h"
#include "core/platform/WorkAbsolutePath.h"
#include "files/Assets.h"
#include "files/Files.h"
#include "files/Settings.h"
#include "scene/Director.h"
#include "shop/RechargePacks.h"

namespace kavo::desktop {
namespace {

constexpr int kPlainChannel = 1;
constexpr int kVersionCode = 1;
constexpr const char* kUnpackedKey = "desktop.unpacked";
constexpr const char* kDeviceIdKey = "desktop.deviceId";

}  // namespace

DesktopShell::DesktopShell(const Options& options, Cashier cashier)
    : m_packageFile(options.packageFile), m_cashier(std::move(cashier)) {
    setAppShell(this);
    files::setWritableFolder(options.dataFolder);
    assets::setPackagedFolder(options.assetsFolder);
    WorkAbsolutePath::g_AbsolutePath.clear();
    describeInstallation(!options.updateBase.empty() || !options.updateFolder.empty());
}

DesktopShell::~DesktopShell() {
    setAppShell(nullptr);
}

void DesktopShell::describeInstallation(bool checksVersion) {
    CLIENT_VER = kEditionEnglish;
    g_myAppMainVerCode = kVersionCode;
    g_myAppSdkLoadFileName = "game";
    g_myAppInstalledPath = files::writableFolder() + "installed";
    g_isUSEVERCHECK = checksVersion;
    native::setChannel(kPlainChannel);

    // AppNoFirstRun follows only once FirstRunOk has stored its flag, so a launch that ended
    // before that counts as a first run again.
    native::AppIsFirstRun();
    if (!IsFirstRun()) native::AppNoFirstRun();
    if (checksVersion && files::makeFolders(g_myAppInstalledPath + "/cache")) calusomd5();
}

std::string DesktopShell::GetUUId() {
    // Drawn at the first request and then kept in the settings, so later calls return the same id.
    if (settings::getString(kDeviceIdKey).empty()) {
        std::random_device entropy;
        settings::setString(kDeviceIdKey, md5Digest(std::to_string(entropy()) + std::to_string(entropy())));
    }
    return settings::getString(kDeviceIdKey);
}

bool DesktopShell::IsFirstRun() {
    return !settings::getBool(kUnpackedKey);
}

void DesktopShell::FirstRunOk() {
    settings::setBool(kUnpackedKey, true);
}

void DesktopShell::displayWebView(int x, int y, int width, int height) {
    removeWebView();
    Scene* scene = Director::instance().getRunningScene();
    if (!scene) return;
    // The caller measures y down from the top, the scene up from the bottom: y 100 with height 200
    // puts the box's origin 300 below the top edge.
    const Rect box(x, kDesignSize.height - static_cast<float>(y + height), width, height);
    m_webPanel = scene->addChild(makeRef<WebPanel>(box));
}

void DesktopShell::updateURL(const std::string& url) {
    if (m_webPanel) m_webPanel->load(url);
}

void DesktopShell::removeWebView() {
    if (m_webPanel) m_webPanel->removeFromParent();
}

bool DesktopShell::androidShareWX(const std::string&, int kind) {
    native::shareWXOK(kind);
    return true;
}

void DesktopShell::androidSdkShowPay(int row) {
    Scene* scene = Director::instance().getRunningScene();
    // PaySheet looks the row up with at(), which throws outside the table, so such a row is
    // dropped here.
    if (!scene || row < 0 || static_cast<std::size_t>(row) >= kRechargePacks.size()) return;
    scene->addChild(makeRef<PaySheet>(row, [this, row] {
        // The library hears of the recharge only after the cashier has accepted it; a refusal goes
        // back to the sheet, which then reports the failure.
        if (!m_cashier(row)) return false;
        native::MoneyRechargeSaveFile();
        return true;
    }));
}

}  // namespace kavo::desktop
