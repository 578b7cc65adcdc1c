/*
 * Saves the account to the settings store and to a file, and reads it back from the first that has
 * it. Passwords pass through the vault on the way in and out of both places.
 */
#include "core/login/SavedAccount.h"

#include "core/data/File7zStream.h"
#include "core/login/PasswordVault.h"
#include "core/platform/WorkAbsolutePath.h"
#include "files/Settings.h"

namespace kavo {
namespace {

constexpr const char* kSaveFlagKey = "saveusername";
constexpr const char* kAccountKey = "username";
constexpr const char* kPasswordKey = "password";

std::string accountFilePath() {
    return WorkAbsolutePath::g_DownLoadPath + "recorduser_android.bin";
}

}  // namespace

void saveAccount(const Credentials& credentials, bool saveUserName) {
    // The flag is only recorded: the account and password are written whatever it says.
    settings::setBool(kSaveFlagKey, saveUserName);
    settings::setString(kAccountKey, credentials.account);
    // When the password cannot be protected, this stores an empty text over the earlier one.
    settings::setString(kPasswordKey, protectPassword(credentials.password));
    saveLoginCfgFileSD(credentials.account, credentials.password);
}

Credentials savedAccount() {
    Credentials saved{settings::getString(kAccountKey)};
    // An empty account name means that the store has nothing, so both values come from the file
    // and are never mixed.
    if (saved.account.empty()) {
        readLoginCfgFileSD(saved.account, saved.password);
    } else {
        saved.password = revealPassword(settings::getString(kPasswordKey));
    }
    return saved;
}

void saveLoginCfgFileSD(const std::string& account, const std::string& password) {
    File7zStream file(File7zStream::Mode::Write, accountFilePath());
    file << account << protectPassword(password);
}

void readLoginCfgFileSD(std::string& account, std::string& password) {
    File7zStream file(File7zStream::Mode::ReadPath, accountFilePath(), true);
    if (!file.good()) return;
    std::string protectedPassword;
    // The order has to match the one in `saveLoginCfgFileSD`.
    file >> account >> protectedPassword;
    password = revealPassword(protectedPassword);
}

}  // namespace kavo
