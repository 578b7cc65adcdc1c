/*
 * Answers the app shell's calls. Plain values go straight into the shell globals, while work on
 * the running game, such as reporting a share or exiting, is posted to the director. The channel
 * set here decides the payment cache file, the login view and the payment address.
 */
#include "core/platform/NativeMethods.h"

#include <algorithm>

#include "core/CEngineSystem.h"
#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "core/data/TextConversion.h"
#include "core/net/CNetMsgHandler.h"
#include "core/net/MessageIds.h"
#include "core/platform/AppShell.h"
#include "core/platform/ClientSettings.h"
#include "core/platform/ShellValues.h"
#include "core/platform/WorkAbsolutePath.h"
#include "shop/RechargeCache.h"

namespace kavo {
namespace {

const char* moneyCacheFileName(int channel) {
    switch (channel) {
        case kChannel360: return "money360";
        case kChannel91: return "money91";
        case kChannelBaidu: return "moneybd";
        case kChannelWandoujia: return "moneywdj";
        case kChannelUc: return "moneyuc";
        case kChannelMi: return "moneymi";
        default: return "money";
    }
}

// The shell's answers are composed into a buffer of 256 bytes, its terminator included.
constexpr std::size_t kLongestUserInfo = 255;

std::string enteredServerName() {
    const auto& servers = g_pGameInfo->servers;
    // The list may lack the entered server, for instance while it is still empty; the name is then
    // empty.
    const auto server = std::ranges::find(servers, g_pGameInfo->enteredServerId, &CGameInfo::GSstruct::id);
    return server == servers.end() ? std::string() : server->name;
}

std::string fullUserInfo(int kind) {
    using namespace native;
    // The shell may ask before the player's data exists, and gets an empty text then.
    if (!g_pMyInfo || !g_pGameInfo) return {};
    switch (kind) {
        case kUserServerId: return std::to_string(g_pGameInfo->enteredServerId);
        case kUserRoleId: return "id";
        case kUserName: return g_pMyInfo->name;
        case kUserLevel: return std::to_string(g_pMyInfo->level);
        case kUserServerName: return enteredServerName();
        case kUserVipLevel: return std::to_string(g_pMyInfo->vipLevel);
        case kUserCrystals: return std::to_string(g_pMyInfo->crystals);
        default: return {};
    }
}

}  // namespace

void g_androidShareWXOK() {
    g_pNetMsgHandler->SendMsg(Packet(msg::ShareDone));
}

void g_androidShareWXOKFirst() {
    g_pNetMsgHandler->SendMsg(Packet(msg::FirstShareDone));
}

void setAndroidWebClickUrl(std::string url) {
    // A repeat of the link that is still waiting is dropped. Once the flag has been cleared, the
    // same link counts as a new click.
    if (g_LayerLoginWebClickFlag && url == g_LayerLoginWebClickUrl) return;
    g_LayerLoginWebClickUrl = std::move(url);
    g_LayerLoginWebClickFlag = true;
}

void native::setChannel(int channel) {
    g_channel = channel;
    g_channelMoneyCacheFileName = moneyCacheFileName(channel);
    // The test relies on the channel numbers running without a gap from 1001 to 1006: 1003 turns
    // the channel's login view on, 0 leaves it off. A store numbered outside that range would not
    // get it.
    g_isUseSDKLoginView = channel >= kChannel360 && channel <= kChannelMi;

    // The settings are read at this moment, so a change to them made later does not reach these
    // addresses until the channel is set again. The update base already ends in a slash, so file
    // names are appended directly; the notice host has none, so its path begins with one.
    g_basehtmlpath = g_clientSettings.updateBase;
    g_versionhtmlpath = g_basehtmlpath + "version.txt";
    g_versioncheckhtmlpath = g_basehtmlpath + "parser/assets/vercheck.bin";
    g_sobinhtmlpath = g_basehtmlpath + "parser/lib/armeabi/runcore.bin";
    g_mainwebNewUrl = g_clientSettings.noticeHost + "/fbinvite/mainnews.html";
}

std::string native::getPayUrl() {
    switch (g_channel) {
        case kChannel360: return g_clientSettings.payHost + "/recharge/pay360/pay_callback.php";
        case kChannel91: return g_clientSettings.payHost + "/pay360/pay_callback.php";
        default: return {};
    }
}

void native::MoneyRechargeSaveFile() {
    // The qualifier is needed: inside native the bare name finds this function, which takes no
    // argument.
    if (g_pGameInfo) kavo::MoneyRechargeSaveFile(g_channelMoneyCacheFileName);
}

void native::sendLoginRequest(std::string user, std::string password) {
    g_userName = std::move(user);
    g_password = std::move(password);
    // The flag goes up last, so a thread that sees it set finds both texts already written.
    g_isSDKLoginRequest = true;
}

std::string native::getUserInfo(int kind) {
    return std::string(utf8Prefix(fullUserInfo(kind), kLongestUserInfo));
}

void native::shareWXOK(int kind) {
    // Posted because the two functions may run on the main thread only. Other kinds send nothing.
    if (kind == kShareSummon) Director::instance().post(g_androidShareWXOK);
    if (kind == kShareFirst) Director::instance().post(g_androidShareWXOKFirst);
}

void native::networkChanged() {
    if (g_pNetMsgHandler) g_pNetMsgHandler->markLinkLost();
}

void native::AppIsFirstRun() {
    WorkAbsolutePath::useUnpackedAssets(false);
}

void native::AppNoFirstRun() {
    // Without the version check the earlier choice stays as it is, so the shell has to set that
    // flag before this call.
    if (g_isUSEVERCHECK) WorkAbsolutePath::useUnpackedAssets(true);
}

void native::exitApp() {
    // Unqualified, the name would mean this function, which would then post itself again and again
    // and never exit.
    Director::instance().post(kavo::exitApp);
}

}  // namespace kavo
