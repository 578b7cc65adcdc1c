#include "core/platform/java/JavaShell.h"

#include "base/Log.h"

namespace kavo {

int JavaShell::IsSDInStore() {
    return m_helper.callInt("IsSDInStore", "()I").value_or(AppShell::IsSDInStore());
}

std::string JavaShell::GetSDDir() {
    return m_helper.callString("GetSDDir", "()Ljava/lang/String;");
}

std::string JavaShell::GetUUId() {
    return m_helper.callString("getUUId", "()Ljava/lang/String;");
}

int JavaShell::getNetWorkType() {
    return m_helper.callInt("getNetWorkType", "()I").value_or(AppShell::getNetWorkType());
}

bool JavaShell::IsFirstRun() {
    return m_helper.callInt("IsFirstRun", "()I").value_or(0) >= 1;
}

void JavaShell::FirstRunOk() {
    m_helper.callVoid("FirstRunOk", "()V");
}

void JavaShell::InstallApk(const std::string& folder, const std::string& file) {
    m_helper.callVoid("InstallApk", "(Ljava/lang/String;Ljava/lang/String;)V", {folder, file});
}

int JavaShell::chmodFile(const std::string& path) {
    return m_helper.callInt("chmodFile", "(Ljava/lang/String;)I", {path}).value_or(AppShell::chmodFile(path));
}

int JavaShell::unzipFile(const std::string& zip, const std::string& folder) {
    const auto result = m_helper.callInt("unzipFile", "(Ljava/lang/String;Ljava/lang/String;)I", {zip, folder});
    return result.value_or(AppShell::unzipFile(zip, folder));
}

void JavaShell::startSelf() {
    m_helper.callVoid("startSelf", "()V");
}

void JavaShell::showDialog(int kind) {
    m_helper.callVoid("showDialog", "(I)V", {kind});
}

void JavaShell::onCreateWebDlg(const std::string& url) {
    m_helper.callVoid("createWebinDlg", "(Ljava/lang/String;)V", {url});
}

void JavaShell::displayWebView(int x, int y, int width, int height) {
    if (!m_helper.callVoid("displayWebView", "(IIII)V", {x, y, width, height})) {
        logLine("jni:displayWebView 函数不存在");
    }
}

void JavaShell::updateURL(const std::string& url) {
    if (!m_helper.callVoid("updateURL", "(Ljava/lang/String;)V", {url})) logLine("jni:updateURL 函数不存在");
}

void JavaShell::removeWebView() {
    if (!m_helper.callVoid("removeWebView", "()V")) logLine("jni:removeWebView 函数不存在");
}

void JavaShell::SendWeiXinMsg(const std::string& text) {
    m_helper.callVoid("SendWeiXinMsg", "(Ljava/lang/String;)V", {text});
}

bool JavaShell::androidShareWX(const std::string& text, int kind) {
    return m_helper.callBoolean("shareWX", "(Ljava/lang/String;I)Z", {text, kind}).has_value();
}

void JavaShell::androidSdkLogin() {
    m_helper.callVoid("sdkLogin", "()V");
}

void JavaShell::androidSdkLogout() {
    m_helper.callVoid("sdkLogout", "()V");
}

void JavaShell::androidSdkEixt() {
    m_helper.callVoid("sdkEixt", "()V");
}

void JavaShell::androidSdkShowPay(int row) {
    m_helper.callVoid("sdkShowPay", "(I)V", {row});
}

void JavaShell::androidSdkFloatButtonShow() {
    m_helper.callVoid("sdkFloatButtonShow", "()V");
}

void JavaShell::androidSdkFloatButtonHide() {
    m_helper.callVoid("sdkFloatButtonHide", "()V");
}

void JavaShell::androidSdkpassServerInfo() {
    m_helper.callVoid("sdkPassServerInfo", "()V");
}

void JavaShell::androidSdkSwitchAccout() {
    m_helper.callVoid("sdkSwitchAccout", "()V");
}

void JavaShell::androidSdkRealNameRegister() {
    m_helper.callVoid("sdkRealNameRegister", "()V");
}

void JavaShell::androidSdkAntiAddictionQuery() {
    m_helper.callVoid("sdkAntiAddictionQuery", "()V");
}

}  // namespace kavo
