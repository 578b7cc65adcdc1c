/*
 * Drives the chat panel through its own buttons and checks what it draws and sends. SetUp leaves
 * the panel open for each test. From there say() sends a line as the player would, hear() delivers
 * one as the server would, and lastAddress() reads back where the last sent line went. The tests
 * cover whispers, the limit on lines shown, the player card and the dialogs behind links,
 * including lines whose pictures or links lead nowhere.
 */
#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/MapTables.h"
#include "equipment/dialogs/HeroWeaponOperate.h"
#include "social/CLayerUserinfo.h"
#include "social/chat/CLayerChat.h"
#include "social/chat/CLayerShowDlg.h"
#include "support/MainTest.h"
#include "ui/layout/ScreenPos.h"
#include "widgets/EditBox.h"
#include "widgets/ScrollView.h"

namespace kavo::test {
namespace {

class ChatTest : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        tap(chatButton());
        stepSeconds(0.6f);
    }

    static Query chatButton() { return button(CLayerMain::kChatRoomButton).in<CLayerMain>(); }
    // A line shows its sender as the name plus a colon, so the colon belongs to the label searched
    // for. The icon is the menu item beside that label.
    static Query headIconOf(const std::string& name) {
        return ofClass<MenuItem>().in<ScrollView>().in<CLayerChat>().beside(text(name + ":"));
    }

    void say(const std::string& words) {
        type(ofClass<EditBox>(), words);
        tap(button(CLayerChat::kSendButton));
    }

    // The packet's order is not that of ChatInfo: the VIP level follows the link fields in the
    // struct but goes out before them. The cast keeps it to one byte.
    void hear(const ChatInfo& line) {
        push(Packet(msg::Chat) << line.channel << line.text << line.name << line.headIcon
                               << static_cast<std::uint8_t>(line.vipLevel) << line.linkId << line.linkValue);
    }

    // The channel and the partner of the last line sent.
    std::pair<int, std::string> lastAddress() {
        // At least one line must have been sent before this is called.
        Packet line = sent(msg::Chat).back();
        const int channel = line.readU8();
        // Fields can only be read in the order they were written, so the words are read and
        // dropped to reach the partner.
        line.readString();
        return {channel, line.readString()};
    }
};

TEST_F(ChatTest, SendsPublicLinesAndCloses) {
    EXPECT_FALSE(sees(chatButton()));
    say("");
    say("Hello, 世界");
    // Two lines were entered and one was sent: the first, without words, stays in the client.
    EXPECT_EQ(sent(msg::Chat).size(), 1U);
    EXPECT_EQ(lastAddress(), std::pair(0, std::string()));
    EXPECT_GT(centerOf(text("Hello, 世界")).x, 300);
    // The words follow the sender's name and its colon at once.
    EXPECT_NEAR(GetNodeRect(find(text("Hello, 世界"))).x, GetNodeRect(find(text(g_pMyInfo->name + ":"))).maxX(), 1);
    EXPECT_EQ(find<EditBox>()->getText(), "");
    screenshot("chat");

    tap(button(CLayerChat::kTopCollapseButton));
    waitUntilGone<CLayerChat>();
    EXPECT_TRUE(sees(chatButton()));
}

TEST_F(ChatTest, AWhisperGoesToThePartnerShown) {
    tap(button(CLayerChat::kPrivateBox));
    say("Anyone?");
    EXPECT_TRUE(sees(textKey("whispernonick")));

    tap(headIconOf("Fenna"));
    stepSeconds(2);
    screenshot("chat_player_menu");
    tap(button("chat/interface_chat_tips_private.png"));
    // Adding Corwin from the same menu must not make him the partner; the whisper below still goes
    // to Fenna.
    tap(headIconOf("Corwin"));
    tap(button("chat/interface_chat_tips_add.png"));
    EXPECT_EQ(g_pMyInfo->friends.back().name, "Corwin");
    EXPECT_TRUE(sees(textKey("whisperto", "Fenna")));
    say("Psst");
    EXPECT_EQ(lastAddress(), std::pair(3, std::string("Fenna")));
    // The player's own whisper comes back from the server. It must not turn the player into their
    // own partner.
    hear({kChannelPrivate, "Psst", g_pMyInfo->name});
    EXPECT_EQ(g_pMyInfo->whisperName, "Fenna");

    tap(button(CLayerChat::kPrivateOnlyBox));
    EXPECT_FALSE(sees(textWith("[Trailblazer]")));
    screenshot("chat_whispers");
    // Leaving private mode also lifts the private-only filter, so the next line goes to channel 0
    // and the public link is back.
    tap(button(CLayerChat::kPrivateBox));
    say("Aloud");
    EXPECT_EQ(lastAddress(), std::pair(0, std::string()));
    EXPECT_TRUE(sees(textWith("[Trailblazer]")));
}

TEST_F(ChatTest, ShowsTheNewestTwentyLines) {
    // Thirty lines with room for twenty leave 11 to 30, the newest at the top.
    for (int number = 1; number <= 30; ++number) hear({kChannelPublic, formatText("line %d", number), "Briar"});
    EXPECT_GT(centerOf(text("line 30")).y, centerOf(text("line 29")).y);
    scrollTo(text("line 11"));
    drag({240, 200}, {240, 500});
    EXPECT_TRUE(sees(text("line 11")));
    EXPECT_FALSE(sees(text("line 10")));
}

TEST_F(ChatTest, OpensThePlayerCard) {
    tap(headIconOf("Fenna"));
    tap(button("chat/interface_chat_tips_check.png"));
    waitFor(text("Fenna").in<CLayerUserinfo>());
    screenshot("player_card");

    // Walks up from map 1001 until the next id has no map, which finds the end of the first
    // chapter. For a player who got that far the card has to name stage 2001, the start of the
    // next chapter, which adding 1 to the id would not find.
    std::uint32_t lastOfChapter = 1001;
    while (GetFocusidbyDituid(lastOfChapter + 1)) ++lastOfChapter;
    const auto describe = [&](std::string_view name) {
        // The 42 zero bytes fill the fields that this test does not look at. The 22 is what the
        // card shows as its second figure.
        return Packet(msg::OtherPlayer).writeString(name)
               << std::array<std::uint8_t, 42>{} << 11 << 22 << lastOfChapter;
    };
    // An answer that another screen asked for leaves the card alone.
    push(describe("Briar"));
    EXPECT_TRUE(sees(text("Fenna").in<CLayerUserinfo>()));
    EXPECT_NE(textOf(tag(CLayerUserinfo::kSecondFigure).in<CLayerUserinfo>()), "22");
    tap(button(CLayerUserinfo::kCloseButton).in<CLayerUserinfo>());
    EXPECT_FALSE(sees<CLayerUserinfo>());

    server().forceReply(describe("Fenna"));
    tap(headIconOf("Fenna"));
    tap(button("chat/interface_chat_tips_check.png"));
    waitFor(text("22").in<CLayerUserinfo>());
    EXPECT_EQ(textOf(tag(CLayerUserinfo::kStage).in<CLayerUserinfo>()), GetFocusidbyDituid(2001)->name);
}

TEST_F(ChatTest, LinksOpenAWarSoulAndAnItem) {
    const Query links = textWith("[").in<CLayerChat>();
    tap(links.nth(0));
    EXPECT_NE(textOf(tag(CLayerShowDlg::kFirstAttribute).in<CLayerShowDlg>()), "");
    step(5);
    screenshot("link_war_soul");
    tap(button(CLayerShowDlg::kUnitCloseButton).in<CLayerShowDlg>());
    waitUntilGone<CLayerShowDlg>();

    tap(links.nth(1));
    waitFor<HeroWeaponOperate>();
    screenshot("link_item");
    tap(ofClass<MenuItem>().in<HeroWeaponOperate>().beside(ofClass<CLayerShowDlg>()));
    waitUntilGone<CLayerShowDlg>();
}

TEST_F(ChatTest, SurvivesLinesThatNameNothingKnown) {
    hear({200, "Odd channel", "Briar"});
    // Face 254 asks for picture 255, since the picture's number is one above the value sent. The
    // closing 255 is the VIP level.
    hear({kChannelPublic, "Strange face", "Briar", 254, 0, 0, 255});
    expectMissing("headicon/headicon_255s.png");
    expectMissing("main/interface_up_vip_255.png");
    EXPECT_TRUE(sees(text("Strange face")));
    // A link of an unknown kind is dropped whole, so not even its sender's name appears.
    hear({kChannelLink, "nonsense", "Evander", 0, 5, 5});
    EXPECT_FALSE(sees(text("Evander:")));
    tap(text("Odd channel"));

    // Here the kind is known but the id and the value match nothing. The label falls back to the
    // bare id, and the dialog closes by itself after its message.
    hear({kChannelLink, "wuqi", "Briar", 0, 777001, 999999});
    tap(textWith("[777001]"));
    waitFor(textKey("zhuangbeishibai"));
    waitUntilGone<CLayerShowDlg>();
    hear({kChannelLink, "chengjiu", "Briar", 0, 777002, 1});
    tap(textWith("[777002]"));
    waitUntilGone<CLayerShowDlg>();

    // The value is the uid of a unit that the player owns, so the dialog stays open although the
    // id is unknown, and gives the unit's own level as the cap.
    hear({kChannelLink, "zhanhun", "Briar", 0, 777003, g_pMyInfo->units.front().uid});
    tap(textWith("[777003]"));
    EXPECT_EQ(textOf(tag(CLayerShowDlg::kLevelCap).in<CLayerShowDlg>()),
              std::to_string(g_pMyInfo->units.front().base.level));
}

}  // namespace
}  // namespace kavo::test
