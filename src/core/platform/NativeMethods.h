// What the app shell asks of the library, beyond storing the plain values of ShellValues.h. Any thread may call
// these: work that touches the game is passed to the main thread.
#pragma once

#include <string>

namespace kavo {

// Tell the server of a finished share. Main thread only.
void g_androidShareWXOK();
void g_androidShareWXOKFirst();

void setAndroidWebClickUrl(std::string url);

namespace native {

enum UserInfoKind {
    kUserServerId = 0,
    kUserRoleId = 1,
    kUserName = 2,
    kUserLevel = 3,
    kUserServerName = 4,
    kUserVipLevel = 5,
    kUserCrystals = 6,
};

// Also derives the addresses of the updater and the news page from the client settings.
void setChannel(int channel);
std::string getPayUrl();
// A payment is done; the main frame will ask the server to confirm it.
void MoneyRechargeSaveFile();

void sendLoginRequest(std::string user, std::string password);
// Reads the player's data as it is, so call it while answering a request of the library.
std::string getUserInfo(int kind);
void shareWXOK(int kind);

// The device has moved to another network, or to none.
void networkChanged();

// On the first run the assets are not unpacked yet, so the engine must not look for them there.
void AppIsFirstRun();
void AppNoFirstRun();

void exitApp();

}  // namespace native
}  // namespace kavo
