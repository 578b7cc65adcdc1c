// Everything that the library asks of the app that hosts it. Each default is the answer of a shell that lacks the
// service. NativeMethods.h holds the calls in the other direction.
#pragma once

#include <string>

#include "base/Geometry.h"

namespace kavo {

inline constexpr int kNetworkWlan = 4;

// What a WeChat share is about; `native::shareWXOK` gets it back when the share is done.
enum ShareKind { kShareSummon = 3, kShareFirst = 4 };

class AppShell {
public:
    virtual ~AppShell() = default;

    // The device. The frame size is that of the game's surface, in pixels.
    virtual Size frameSize() { return kDesignSize; }
    virtual int IsSDInStore() { return 0; }
    virtual std::string GetSDDir() { return {}; }
    virtual std::string GetUUId() { return {}; }
    virtual int getNetWorkType() { return 0; }

    // Installing and updating.
    virtual std::string GetApkDir() { return {}; }
    virtual bool IsFirstRun() { return false; }
    virtual void FirstRunOk() {}
    virtual void InstallApk(const std::string& /*folder*/, const std::string& /*file*/) {}
    // These two answer 0 on success.
    virtual int chmodFile(const std::string& /*path*/) { return 1; }
    virtual int unzipFile(const std::string& /*zip*/, const std::string& /*folder*/) { return -1; }
    virtual void startSelf() {}
    virtual void showDialog(int /*kind*/) {}

    // Web pages. The view's box is in screen pixels from the top-left corner.
    virtual void onCreateWebDlg(const std::string& /*url*/) {}
    virtual void displayWebView(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
    virtual void updateURL(const std::string& /*url*/) {}
    virtual void removeWebView() {}

    // WeChat. A share answers whether the shell offers it.
    virtual void SendWeiXinMsg(const std::string& /*text*/) {}
    virtual bool androidShareWX(const std::string& /*text*/, int /*kind*/) { return false; }

    // The store channel's SDK.
    virtual void androidSdkLogin() {}
    virtual void androidSdkLogout() {}
    virtual void androidSdkEixt() {}
    virtual void androidSdkShowPay(int /*row*/) {}
    virtual void androidSdkFloatButtonShow() {}
    virtual void androidSdkFloatButtonHide() {}
    virtual void androidSdkpassServerInfo() {}
    virtual void androidSdkSwitchAccout() {}
    virtual void androidSdkRealNameRegister() {}
    virtual void androidSdkAntiAddictionQuery() {}
};

// The installed shell, or one with only the defaults.
AppShell& appShell();
// The shell stays its caller's; null takes it out again.
void setAppShell(AppShell* shell);

}  // namespace kavo
