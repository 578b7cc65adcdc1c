// Stands in for the phone's Java app: tells the library about its installation and gives it the device's services.
#pragma once

#include <functional>
#include <string>

#include "Options.h"
#include "base/Ref.h"
#include "core/platform/AppShell.h"

namespace kavo::desktop {

class WebPanel;

class DesktopShell : public AppShell {
public:
    // Takes the payment for a row of the recharge table; false when it cannot.
    using Cashier = std::function<bool(int row)>;

    // Installs itself as the library's shell.
    DesktopShell(const Options& options, Cashier cashier);
    ~DesktopShell() override;

    bool wantsRestart() const { return m_wantsRestart; }

    std::string GetUUId() override;
    int getNetWorkType() override { return kNetworkWlan; }

    std::string GetApkDir() override { return m_packageFile; }
    bool IsFirstRun() override;
    void FirstRunOk() override;
    int chmodFile(const std::string&) override { return 0; }
    void startSelf() override { m_wantsRestart = true; }

    void displayWebView(int x, int y, int width, int height) override;
    void updateURL(const std::string& url) override;
    void removeWebView() override;

    // No message is sent and no money moves, but the library is told that they did.
    bool androidShareWX(const std::string& text, int kind) override;
    // As a store would, it asks first, on a sheet over the game.
    void androidSdkShowPay(int row) override;

private:
    void describeInstallation(bool checksVersion);

    std::string m_packageFile;
    Cashier m_cashier;
    WeakRef<WebPanel> m_webPanel;
    bool m_wantsRestart = false;
};

}  // namespace kavo::desktop
