/*
 * Checks the file that keeps one account name per line, and the wait between recharge checks. The
 * native save call serves both tests: it adds the current account to the file, and it sets the
 * wait back to its start. The first test then edits the file through the helper functions and
 * compares the raw bytes.
 */
#include "shop/RechargeCache.h"

#include <filesystem>

#include "core/data/CGameInfo.h"
#include "core/platform/NativeMethods.h"
#include "files/Files.h"
#include "support/SceneTest.h"
#include "support/UnusableFile.h"

namespace kavo::test {
namespace {

using RechargeCacheTest = SceneTest;

TEST_F(RechargeCacheTest, EachAccountHasOneLineThatOnlyItsOwnConfirmationRemoves) {
    for (const char* account : {"bobby", "bob", "bob"}) {
        g_pGameInfo->account = account;
        native::MoneyRechargeSaveFile();
    }
    const std::string path = dataFolder() + "game/DownLoad/money";
    // Names are compared as whole lines: "bob" is added although "bobby" contains it, and the
    // second "bob" adds nothing.
    EXPECT_EQ(files::read(path), "bobby\r\nbob\r\n");

    removeContentFromFile(rechargeCachePath(), "bob");
    EXPECT_EQ(files::read(path), "bobby\r\n");
    EXPECT_FALSE(checkContentFromFile(path, "bob"));
    EXPECT_TRUE(checkContentFromFile(path, "bobby"));

    // Appending also turns bare newlines into CRLF and closes the unfinished last line, or "cid"
    // would run on from "bob".
    files::replace(path, "ann\nbob");
    writeContentToFile(path, "cid");
    EXPECT_EQ(files::read(path), "ann\r\nbob\r\ncid\r\n");

    // Too large to be this client's, so it is neither read nor replaced.
    putUnusable(path, tooLarge(), 1 << 20);
    const std::uintmax_t size = std::filesystem::file_size(path);
    writeContentToFile(path, "cid");
    EXPECT_FALSE(checkContentFromFile(path, "cid"));
    EXPECT_EQ(std::filesystem::file_size(path), size);
}

TEST_F(RechargeCacheTest, TheChecksSlowDownAndStopUntilTheNextPayment) {
    // The waits are 10, 20 and eight times 30 seconds; the eleventh, about 115 days, in effect
    // ends the checks.
    for (const float seconds : {10, 20, 30, 30, 30, 30, 30, 30, 30, 30, 10'000'000}) {
        EXPECT_EQ(MoneyRechargeGetSpaceTime(), seconds);
        MoneyRechargeAddCntSendCnt();
    }
    native::MoneyRechargeSaveFile();
    EXPECT_EQ(MoneyRechargeGetSpaceTime(), 10);
}

}  // namespace
}  // namespace kavo::test
