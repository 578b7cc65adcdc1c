// The app shell of a phone: every service is a static method of one Java class.
#pragma once

#include <jni.h>

#include "core/platform/AppShell.h"
#include "core/platform/java/JavaClass.h"

namespace kavo {

class JavaShell : public AppShell {
public:
    explicit JavaShell(JavaVM* machine) : m_helper(machine, "com/zv/kavo/util/JniTestHelper") {}

    void setApkDir(std::string path) { m_apkDir = std::move(path); }
    void setFrameSize(Size size) { m_frameSize = size; }

    Size frameSize() override { return m_frameSize; }
    int IsSDInStore() override;
    std::string GetSDDir() override;
    std::string GetUUId() override;
    int getNetWorkType() override;

    std::string GetApkDir() override { return m_apkDir; }
    bool IsFirstRun() override;
    void FirstRunOk() override;
    void InstallApk(const std::string& folder, const std::string& file) override;
    int chmodFile(const std::string& path) override;
    int unzipFile(const std::string& zip, const std::string& folder) override;
    void startSelf() override;
    void showDialog(int kind) override;

    void onCreateWebDlg(const std::string& url) override;
    void displayWebView(int x, int y, int width, int height) override;
    void updateURL(const std::string& url) override;
    void removeWebView() override;

    void SendWeiXinMsg(const std::string& text) override;
    bool androidShareWX(const std::string& text, int kind) override;

    void androidSdkLogin() override;
    void androidSdkLogout() override;
    void androidSdkEixt() override;
    void androidSdkShowPay(int row) override;
    void androidSdkFloatButtonShow() override;
    void androidSdkFloatButtonHide() override;
    void androidSdkpassServerInfo() override;
    void androidSdkSwitchAccout() override;
    void androidSdkRealNameRegister() override;
    void androidSdkAntiAddictionQuery() override;

private:
    JavaClass m_helper;
    std::string m_apkDir;
    Size m_frameSize = kDesignSize;
};

}  // namespace kavo
