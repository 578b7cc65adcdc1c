/*
 * Runs the mailbox against a prepared account holding two mails: 901, already read and empty, and
 * 902, unread with five rewards. Tests open the list from the lobby, enter a mail's detail screen
 * and claim there, then compare the client's data, the server's account and the lobby's marker.
 * Each test needs openMailbox first, because the rows it taps exist only once the list is shown.
 */
#include "core/data/CMyInfo.h"
#include "core/data/tables/GameTables.h"
#include "main/lobby/CLayerLobby2.h"
#include "main/system/CLayerMail.h"
#include "main/system/CLayerMailDetail.h"
#include "server/player/Pushes.h"
#include "support/MainTest.h"
#include "ui/layout/FindWidget.h"
#include "ui/widgets/CAvtIcon.h"
#include "ui/widgets/NewMarker.h"

namespace kavo::test {
namespace {

constexpr int kClaimButton = 1;
// An integer tag, unlike the Query of the same name in LobbyButtons.h.
constexpr int kCloseButton = 62010;

class MailTest : public MainTest {
protected:
    void prepare(server::Account& account) override {
        using enum RewardKind;
        // The read mail is listed first and has the later date, so neither position nor date
        // singles out the unread one.
        account.mails = {
            {901, true, "2024-05-14", "Old news", "Nothing is left here.", {}},
            {902,
             false,
             "2024-05-01",
             "Your wages",
             "The treasury pays for a month of faithful service.",
             {{Gold, 25000, 1}, {Unit, 10009, 1}, {Item, 1, 1}, {Crystals, 30000, 1}, {Stamina, 77, 1}}},
        };
    }

    // Returns only when a row is visible, so callers can tap within the list at once.
    void openMailbox() {
        tap(button(CLayerLobby2::kMail).in<CLayerLobby2>());
        waitFor(text("Your wages"));
    }

    // Reads the marker on the lobby's own button, not anything inside the mail screen.
    static bool lobbyShowsMail() { return hasNewMarker(widget(mainScreen<CLayerLobby2>(), CLayerLobby2::kMail)); }
};

TEST_F(MailTest, AMailIsReadClaimedAndDeleted) {
    EXPECT_TRUE(lobbyShowsMail());
    // Kept before claiming, so the check is on the gain and not on the account's starting gold.
    const std::uint32_t gold = g_pMyInfo->gold;
    openMailbox();
    EXPECT_LT(centerOf(text("Your wages")).y, centerOf(text("Old news")).y);
    screenshot("mail");

    tap(button("system/mail_anniu_a.png"));
    // Large amounts are shown in whole ten thousands: 25000 gold gives 2 and 30000 crystals give
    // 3. The claim still pays the full 25000.
    EXPECT_TRUE(sees(textKey("mail_reward_countAdd1", 2)));
    EXPECT_TRUE(sees(textKey("mail_reward_countAdd5", 3)));
    EXPECT_TRUE(sees(ofClass<CAvtIcon>().in<CLayerMailDetail>()));
    EXPECT_FALSE(sees(text("77")));
    screenshot("mail_detail");
    tap(button(kClaimButton).in<CLayerMailDetail>());
    waitFor(textKey("mail_read_succeed"));
    EXPECT_EQ(g_pMyInfo->gold, gold + 25000);

    tap(button("system/system_mail_delete.png").beside(text("Your wages")));
    waitUntilGone(text("Your wages"));
    EXPECT_EQ(account().mails.size(), 1u);
    tap(button(kCloseButton));
    EXPECT_FALSE(lobbyShowsMail());
}

// A publisher's amount text that runs long.
class LongAmountTextTest : public MailTest {
protected:
    void configure(desktop::Options& options) override {
        MailTest::configure(options);
        std::string words;
        // Thirty times 16 characters make 480, well beyond the cut at 199.
        for (int word = 0; word < 30; ++word) words += " myriads of gold";
        replaceText("mail_reward_countAdd1", "%d" + words);
    }
};

TEST_F(LongAmountTextTest, IsComposedInTwoHundredCharacters) {
    openMailbox();
    tap(button("system/mail_anniu_a.png"));
    const std::string whole = formatKey("mail_reward_countAdd1", 2);
    ASSERT_GT(whole.size(), 199U);
    EXPECT_TRUE(sees(text(whole.substr(0, 199)).in<CLayerMailDetail>()));
}

TEST_F(MailTest, AMailArrivingMeanwhileDoesNotChangeWhichOneIsClaimed) {
    openMailbox();
    tap(button("system/mail_anniu_a.png"));
    // The new mail comes in while 902 is open. The claim must go by the mail's id and not by its
    // place in the list, so 902 ends up read and 903 stays unread.
    Packet arrival(msg::NewMail);
    server::writeMail(arrival, {903, false, "2024-05-15", "Newest", "", {}});
    push(arrival);
    tap(button(kClaimButton).in<CLayerMailDetail>());
    waitFor(textKey("mail_read_succeed"));
    EXPECT_TRUE(g_pMailContainer->findMailById(902)->read);
    EXPECT_FALSE(g_pMailContainer->findMailById(903)->read);
}

TEST_F(MailTest, AMailCannotBeClaimedTwice) {
    openMailbox();
    // Mail 901 starts out read, so claiming it stands for a second claim and must be refused.
    tap(picture("system/mail_tubiao_1.png").beside(text("Old news")));
    tap(button(kClaimButton).in<CLayerMailDetail>());
    waitFor(textKey("mail_read_fail"));
}

}  // namespace
}  // namespace kavo::test
