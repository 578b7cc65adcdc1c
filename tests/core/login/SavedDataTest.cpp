/*
 * Checks what the login reads back from the data folder: a sealed password, the saved account and
 * the list of gateways. The tests first read a good value, then damage the string or the file
 * behind it and expect an empty result in its place.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "core/data/PackedFile.h"
#include "core/login/GatewayList.h"
#include "core/login/PasswordVault.h"
#include "core/login/SavedAccount.h"
#include "files/Files.h"
#include "files/Settings.h"
#include "support/GameTest.h"
#include "support/LoginSteps.h"
#include "support/UnusableFile.h"

namespace kavo::test {
namespace {

using testing::FieldsAre;
using SavedDataTest = GameTest;

TEST_F(SavedDataTest, APasswordComesBackOnlyUnchangedAndWithThisInstallationsKey) {
    namespace fs = std::filesystem;
    const std::string sealed = protectPassword("密码 pass");
    EXPECT_EQ(revealPassword(sealed), "密码 pass");
    // Sealing the same text twice gives two different strings, so sealed passwords cannot be
    // compared to learn whether the passwords match.
    EXPECT_NE(protectPassword("密码 pass"), sealed);
    EXPECT_EQ(fs::status(dataFolder() + "login.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    std::string changed = sealed;
    // The new last character always differs from the old: '0' becomes '1', anything else becomes
    // '0'.
    changed.back() = changed.back() == '0' ? '1' : '0';
    for (const std::string& bad : {changed, sealed.substr(0, 20), sealed + "0", std::string("plain"), std::string()}) {
        EXPECT_EQ(revealPassword(bad), "") << bad;
    }
    // With the key file spoiled, sealing still works and its result can be read back, but what was
    // sealed under the earlier key is lost and reads as empty.
    files::replace(dataFolder() + "login.key", "cut short");
    EXPECT_EQ(revealPassword(protectPassword("next")), "next");
    EXPECT_EQ(revealPassword(sealed), "");
}

TEST_F(SavedDataTest, TheAccountFileStandsInForLostSettingsUnlessItIsDamaged) {
    saveAccount({"Mira", "moonlight"}, true);
    // As long as the settings hold a user name they win, even when their password cannot be
    // unsealed. Only an empty user name lets the account file supply both values.
    settings::setString("password", "damaged");
    EXPECT_THAT(savedAccount(), FieldsAre("Mira", ""));
    settings::setString("username", "");
    EXPECT_THAT(savedAccount(), FieldsAre("Mira", "moonlight"));

    const std::string path = dataFolder() + "game/DownLoad/recorduser_android.bin";
    const std::string good = *files::read(path);
    for (const std::string& bad : {good.substr(0, 40), std::string(good).replace(21, 9, 9, '\xff'), std::string()}) {
        files::replace(path, bad);
        EXPECT_THAT(savedAccount(), FieldsAre("", ""));
    }
    for (const Unusable kind : {Unusable::Pipe, Unusable::Folder, tooLarge()}) {
        putUnusable(path, kind, PackedFile::kMaxFileSize);
        EXPECT_THAT(savedAccount(), FieldsAre("", "")) << nameOf(kind);
    }
}

TEST_F(SavedDataTest, AGatewayIsPickedAmongTheCompleteEntries) {
    const std::string path = dataFolder() + "list.xml";
    // Only a and d have both a host and a port; b lacks the port and c the host.
    files::replace(path,
                   R"(<l><a hostname="a" port="1"/><b hostname="b"/><c port="3"/><d hostname="d" port="4"/></l>)");
    std::set<std::string> picked;
    // The pick varies from call to call. If both entries are equally likely, thirty picks miss one
    // of them about once in 500 million runs.
    for (int i = 0; i < 30; ++i) {
        const GatWayCell gateway = pickGateway(path).value();
        picked.insert(gateway.host + std::to_string(gateway.port));
    }
    EXPECT_THAT(picked, testing::ElementsAre("a1", "d4"));

    // The port is a decimal number, whatever follows its digits.
    for (const auto& [port, expected] : {std::pair{"0x10", 0}, {"010", 10}, {" 25510", 25510}, {"8080b", 8080}}) {
        // "0x10" stops at the x and gives 0, which still counts as a port; "010" is ten, not octal
        // eight.
        files::replace(path, std::string(R"(<l><a hostname="a" port=")") + port + R"("/></l>)");
        EXPECT_EQ(pickGateway(path).value().port, expected) << port;
    }

    for (const char* useless : {"<l/>", "<l><a hostname=", ""}) {
        files::replace(path, useless);
        EXPECT_FALSE(pickGateway(path)) << useless;
    }
    // The limit is inclusive: a list of exactly this size is read, one larger by 1 is not.
    files::replace(path, gatewayListOfSize("a", 1, kMaxGatewayListSize));
    EXPECT_TRUE(pickGateway(path));
    files::replace(path, gatewayListOfSize("a", 1, kMaxGatewayListSize + 1));
    EXPECT_FALSE(pickGateway(path));
    putUnusable(path, Unusable::Pipe);
    expectMissing(path);
    EXPECT_FALSE(pickGateway(path));
}

}  // namespace
}  // namespace kavo::test
