// A publisher's texts that run long are cut where the screens make them, between characters.
#include <algorithm>
#include <map>
#include <regex>

#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "core/data/TextConversion.h"
#include "core/data/tables/GameTables.h"
#include "core/data/tables/RewardTables.h"
#include "files/Files.h"
#include "main/CLayerMain.h"
#include "main/SoulRewardInfo.h"
#include "main/lobby/CLayerLobby2.h"
#include "server/Account.h"
#include "shop/CLayerUpInfo.h"
#include "shop/DailyRules.h"
#include "shop/ShopFixture.h"
#include "shop/daily/CLayerDaily.h"
#include "shop/events/EventMessages.h"
#include "shop/events/EventTexts.h"
#include "shop/vip/CLayerVip.h"
#include "ui/Modal.h"
#include "ui/text/TextTable.h"

namespace kavo::test {
namespace {

// Two bytes a character, after an odd start, so that a cut by bytes alone would split one.
std::string longTail() {
    // One byte and 150 times two make 301, so the tail alone is longer than the 199 bytes a line
    // may take.
    std::string tail = " ";
    for (int character = 0; character < 150; ++character) tail += "é";
    return tail;
}

// Each text keeps the placeholders, in number and type, that its caller fills in. The tail adds no
// percent sign, which formatting would take for another placeholder.
const std::map<std::string, std::string> kLongTexts{
    {"vip_title", "VIP %d, %d more for VIP %d" + longTail()},
    {"lead_up_zhanhun1", "%s, %d times" + longTail()},
    {"qmv_dlg_daily_get", "%d/%d" + longTail()},
    {"msg_timesoul_reward1", " [%s]" + longTail()},
    {"mail_item_jinbi1", " [%d gold x%d]" + longTail()},
};

class LongTextsTest : public ShopFixture {
protected:
    // With 300 recharged, 20 are left to VIP 4, which gives the numbers 3, 20 and 4 of the
    // headline test.
    void prepare(server::Account& account) override {
        account.vipLevel = 3;
        account.rechargeTotal = 300;
    }

    void configure(desktop::Options& options) override {
        ShopFixture::configure(options);
        std::string texts = files::read(KAVO_PACK_ASSETS "/string.xml").value_or("");
        for (const auto& [key, text] : kLongTexts) {
            // Matches only where the text attribute directly follows the name. A key that is not
            // found changes nothing and raises no error here; cutAt() then fails, since the pack's
            // own text is too short.
            texts = std::regex_replace(texts, std::regex("name=\"" + key + "\" text=\"[^\"]*\""),
                                       "name=\"" + key + "\" text=\"" + text + "\"");
        }
        files::makeFolders(dataFolder() + "game/res/");
        // The changed table goes into the data folder, so the pack's own file stays as it is.
        files::replace(dataFolder() + "game/res/string.xml", texts);
    }

    // Leaves a text that is short enough whole.
    static std::string fit(const std::string& text, std::size_t bytes) { return std::string(utf8Prefix(text, bytes)); }
    // What a text that is too long shows.
    static std::string cutAt(const std::string& whole, std::size_t bytes) {
        // Without this check a short text would equal its own cut, and the test would pass with
        // nothing cut.
        EXPECT_GT(whole.size(), bytes) << whole;
        return fit(whole, bytes);
    }
};

}  // namespace

TEST_F(LongTextsTest, TheVipHeadlineIsCutAt199Bytes) {
    tap(button(CLayerMain::kVipButton).in(frame()));
    EXPECT_TRUE(sees(text(cutAt(formatKey("vip_title", 3, 20, 4), 199))));
}

TEST_F(LongTextsTest, AFeaturedHeroLineIsCutAt199Bytes) {
    openOnScene(CLayerUpInfo::create(), {.z = 1000});
    waitFor(text(cutAt(formatKey("lead_up_zhanhun1", g_tables.unit(20010)->name, 2), 199)));
}

TEST_F(LongTextsTest, ADailyTaskProgressIsCutAt199Bytes) {
    tap(button(9).in<CLayerLobby2>());
    waitFor<CLayerDaily>();
    const dailyTask& first = g_dailytaskinfo.front();
    // Repeats the cap at the target, so that the expected text has the same numbers as the row.
    const std::uint32_t progress = std::min(taskProgress(g_pGameInfo->daily, first.id), first.target);
    EXPECT_TRUE(sees(text(cutAt(formatKey("qmv_dlg_daily_get", progress, first.target), 199))));
}

TEST_F(LongTextsTest, EventDescriptionsCutEachRewardAt199BytesAndTheWholeAt399) {
    // Each reward in the list is cut by itself before the pieces are joined.
    const std::string piece = cutAt(formatKey("msg_timesoul_reward1", GetUnitInfoByid(10007)->name), 199);
    // Three cut pieces of up to 199 bytes and the heading exceed 399, so the joined text is cut a
    // second time and loses its end.
    EXPECT_EQ(bandText({3, "2,10007,1;2,10007,1;2,10007,1"}, 0),
              cutAt(formatKey("msg_timesoul_reward9", 1, 3) + piece + piece + piece, 399));

    // The pack holds 5000 gold, 50 crystals and 20 stamina.
    const auto pieces = rechargeGiftText({{.value = 60, .rewards = "6,61001,1", .text1 = "a", .text2 = "b"}});
    // Only the gold text was lengthened. The other two go through fit(), because cutAt() would
    // reject a text that is within the limit.
    const std::string contents = cutAt(formatKey("mail_item_jinbi1", 5000, 1), 199) +
                                 fit(formatKey("mail_item_shuijing1", 50, 1), 199) +
                                 fit(formatKey("mail_item_tili1", 20, 1), 199);
    EXPECT_NE(std::ranges::find(pieces, contents), pieces.end());
}

}  // namespace kavo::test
