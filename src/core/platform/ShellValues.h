// What the app shell has told the library. It may do so from its own threads: flags and numbers are atomic, and a
// text is written before the launch or before the flag that announces it.
#pragma once

#include <atomic>
#include <string>

namespace kavo {

// The stores that bring their own login and payment. Any other number is a plain build.
enum PayChannel {
    kChannel360 = 1001,
    kChannel91 = 1002,
    kChannelBaidu = 1003,
    kChannelWandoujia = 1004,
    kChannelUc = 1005,
    kChannelMi = 1006,
};

enum ClientEdition { kEditionSimplifiedChinese = 0, kEditionTraditionalChinese = 1, kEditionEnglish = 2 };

// The question before a large download on a mobile network.
enum DownloadConsent { kDownloadNotAsked = 0, kDownloadAsking = 1, kDownloadAllowed = 2 };

// The installation.
inline std::atomic<int> CLIENT_VER = kEditionEnglish;
inline std::atomic<int> g_myAppMainVerCode = 0;
inline std::string g_myAppInstalledPath;
// The name of the app's folder under the base folder.
inline std::string g_myAppSdkLoadFileName;
inline std::string g_mainExtFileName;
inline std::string g_patchExtFileName;

// The store channel.
inline std::atomic<int> g_channel = 0;
inline std::atomic<bool> g_isUseSDKLoginView = false;
inline std::string g_channelMoneyCacheFileName;

// The updater.
inline std::atomic<bool> g_isUSEVERCHECK = false;
inline std::atomic<int> g_DownResFileState = kDownloadNotAsked;
inline std::string g_basehtmlpath;
inline std::string g_versionhtmlpath;
inline std::string g_versioncheckhtmlpath;
inline std::string g_sobinhtmlpath;

// The result of the channel's own login, and the player's wish to use another account.
inline std::string g_userName;
inline std::string g_password;
inline std::atomic<bool> g_isSDKLoginRequest = false;
inline std::atomic<bool> g_bSwitchAccount = false;

// The news page, and the last link clicked in a web view.
inline std::string g_mainwebNewUrl;
inline std::string g_LayerLoginWebClickUrl;
inline std::atomic<bool> g_LayerLoginWebClickFlag = false;

inline int getCurAPKVerCode() {
    return g_myAppMainVerCode;
}

inline const std::string& getMainExtFileName() {
    return g_mainExtFileName;
}

inline const std::string& getPatchExtFileName() {
    return g_patchExtFileName;
}

}  // namespace kavo
