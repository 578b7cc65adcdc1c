/*
 * Covers the screens that hand out gifts: login, online and level gifts, the sign-in calendar,
 * invite packs and gift codes. Most tests open a screen from the lobby, tap a claim and compare
 * g_pMyInfo with a value noted beforehand, waiting where the reply takes time. Others put their
 * own rows into g_tables or g_pGameInfo->gifts before opening, or push refusals and shortened
 * replies at the open screen. Counts of sent messages tell a refusal made by the client from one
 * made by the server. Two plain tests at the side check the invite rules and the reading of a gift
 * code reply without any screen.
 */
#include <algorithm>

#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/EquipmentTables.h"
#include "core/data/tables/GameTables.h"
#include "core/state/CStateMgr.h"
#include "equipment/dialogs/HeroWeaponOperate.h"
#include "main/lobby/CLayerLobby2.h"
#include "roster/detail/CLayerDetailDlg.h"
#include "roster/items/CLayerItemBagDetail.h"
#include "shop/CLayerShop.h"
#include "shop/SignInState.h"
#include "shop/events/gifts/CLayerLevelGift.h"
#include "shop/gifts/CLayerCDKey.h"
#include "shop/gifts/CLayerLoginGift.h"
#include "shop/gifts/CLayerTimeGift.h"
#include "shop/gifts/GiftCodeMessages.h"
#include "shop/invite/CLayerZhaomu.h"
#include "shop/invite/InviteRules.h"
#include "shop/signin/CLayerSigninDlg.h"
#include "shop/signin/CLayerSigninExplainDlg.h"
#include "support/MainTest.h"
#include "ui/overlays/BusyCircle.h"
#include "ui/text/TextStyle.h"
#include "ui/widgets/CAvtIcon.h"
#include "widgets/EditBox.h"
#include "widgets/MenuItem.h"

namespace kavo::test {
namespace {

enum LobbyButton { kLevelGift = 10, kOnlineGift = 11, kLoginGift = 13, kSignIn = 14, kInvite = 101 };

// Claim buttons are found by this picture, so a test picks one by its place with nth(). The same
// nth(0) names the next gift once the first has been claimed and has left the list.
constexpr const char* kClaim = "etc/map_packs_bg_lingqu.png";
constexpr const char* kTodayMark = "bonus/map_qiandao_today_bg.png";

class GiftsTest : public MainTest {
protected:
    void open(LobbyButton entry) { tap(button(entry).in<CLayerLobby2>()); }
    // Dereferences the result of find(), so the query must match a MenuItem that is on screen.
    bool isEnabled(const Query& query) const { return find<MenuItem>(query)->isEnabled(); }
    // Days count from 1, so day(1) is the button tagged kFirstDay.
    static Query day(int number) { return button(CLayerSigninDlg::kFirstDay + number - 1); }
    static Query explainButton(int tag) { return button(tag).in<CLayerSigninExplainDlg>(); }
    static Query inviteButton(int tag) { return button(tag).in<CLayerZhaomu>(); }
};

TEST_F(GiftsTest, OnlyTheFirstLoginGiftIsClaimedAndOnlyOnceADay) {
    const std::uint32_t crystals = g_pMyInfo->crystals;
    open(kLoginGift);
    screenshot("login_gift");
    EXPECT_FALSE(isEnabled(button(kClaim).nth(1)));
    tap(button(kClaim).nth(0));
    waitUntilGone<CLayerLoginGift>();
    waitUntil([&] { return g_pMyInfo->crystals == crystals + 50; });

    open(kLoginGift);
    EXPECT_FALSE(sees(picture("bonus/map_packs_1.png")));
    // The claimed gift has left the list, so nth(0) is now the gift that stood second. It stays
    // disabled because today's claim is used up.
    EXPECT_FALSE(isEnabled(button(kClaim).nth(0)));
    // The equipment's own picture is its button.
    EXPECT_EQ(find<MenuItem>(button(53011))->getContentSize(),
              find<Node>(picture("weaponicon/53011.png"))->getContentSize());
    tap(button(53011));
    EXPECT_TRUE(sees<HeroWeaponOperate>());
}

TEST_F(GiftsTest, ALoginGiftShowsWhatFitsAndSurvivesARefusalAndAnEmptiedList) {
    // Both names refer to the live list that the screen reads, which is why the assignment further
    // down empties it under the open screen.
    Gifts& gifts = g_pGameInfo->gifts = {};
    gifts.add(
        {.kind = GiftKind::Login, .id = 12, .gold = 70000, .unitId = 1, .unitCount = 4, .weaponId = 1, .stamina = 9});
    gifts.add({.kind = GiftKind::Login, .id = 13, .gold = 29999, .unitId = 10009, .unitCount = 1});
    open(kLoginGift);
    EXPECT_TRUE(sees(textKey("bonustili", 9)));
    // Gold is shown in units of 10000, rounded down. The 70000 of the first gift would read 7 but
    // finds no room beside its other contents, while the 29999 of the second reads 2.
    EXPECT_FALSE(sees(textKey("bonusjinbi", 7)));
    EXPECT_TRUE(sees(textKey("bonusjinbi", 2)));

    // The claim is refused, and the screen must stay open for the next steps.
    tap(button(kClaim).nth(0));
    EXPECT_TRUE(sees<CLayerLoginGift>());
    gifts = {};
    // With the list empty there is nothing to claim, so the tap sends no second ClaimGift.
    tap(button(kClaim).nth(0));
    EXPECT_EQ(sent(msg::ClaimGift).size(), 1u);
    // The picture button still opens its detail dialog, although the gift it was made from is gone
    // from the list.
    tap(button(10009));
    EXPECT_EQ(waitFor<CLayerDetailDlg>().getZOrder(), 1000);
}

TEST_F(GiftsTest, TheOnlineGiftWaitsForItsCountdown) {
    // A query rather than a node, so the same one finds the new button after the restart below.
    const Query claim = button(CLayerTimeGift::kClaimButton).in<CLayerTimeGift>();
    const std::uint32_t gold = g_pMyInfo->gold;
    open(kOnlineGift);
    waitFor(text("00:00:55").in<CLayerTimeGift>());
    screenshot("online_gift");
    EXPECT_FALSE(isEnabled(claim));

    // The second argument is a limit in frames. Sixty seconds' worth leaves a margin over the 55
    // seconds still on the clock.
    waitFor(text("00:00:00").in<CLayerTimeGift>(), 60 * kFramesPerSecond);
    stepSeconds(10);

    // Only the time online counts, and a gift that was ready stays ready when the game is started again.
    device().restart();
    g_pStateMgr->request(StateId::None);
    enterAsVeteran();
    open(kOnlineGift);
    waitFor(text("00:00:00").in<CLayerTimeGift>());
    EXPECT_TRUE(isEnabled(claim));
    screenshot("online_gift_ready");
    tap(claim);
    waitUntilGone<CLayerTimeGift>();
    waitUntil([&] { return g_pMyInfo->gold == gold + 10000; });
    // The claim starts the countdown of the next gift. It is already running, so only a lower
    // bound can be checked.
    EXPECT_GT(g_pGameInfo->gifts.onlineGiftSeconds, 200);
}

// The equipment of a login, level or online gift is the picture named after its id, whatever icon its row names.
TEST_F(GiftsTest, AGiftsEquipmentIsThePictureOfItsId) {
    WeaponCell& row = g_tables.weapons.front();
    const std::string ownPicture = formatText("weaponicon/%d.png", row.id);
    // Gives the row an icon that is not named after its id, so the two pictures can be told apart.
    // This needs the first and last rows to have different icons.
    row.icon = g_tables.weapons.back().icon;
    Gifts& gifts = g_pGameInfo->gifts = {};
    gifts.add({.kind = GiftKind::Login, .id = 3, .weaponId = row.id});
    gifts.add({.kind = GiftKind::Online, .id = 1, .weaponId = row.id});
    gifts.add({.kind = GiftKind::Level, .id = 5, .weaponId = row.id});

    open(kLoginGift);
    EXPECT_TRUE(sees(picture(ownPicture).in<CLayerLoginGift>()));
    // Not limited to one screen: the borrowed icon may not show anywhere.
    EXPECT_FALSE(sees(picture("weaponicon/" + row.icon)));
    tap(button(CLayerLoginGift::kCloseButton).in<CLayerLoginGift>());
    waitUntilGone<CLayerLoginGift>();

    open(kLevelGift);
    EXPECT_TRUE(sees(picture(ownPicture).in<CLayerLevelGift>()));
    EXPECT_FALSE(sees(picture("weaponicon/" + row.icon)));
    tap(button(CLayerLevelGift::kBackButton).in<CLayerLevelGift>());
    waitUntilGone<CLayerLevelGift>();

    open(kOnlineGift);
    EXPECT_TRUE(sees(picture(ownPicture).in<CLayerTimeGift>()));
    EXPECT_FALSE(sees(picture("weaponicon/" + row.icon)));
}

TEST_F(GiftsTest, TheCalendarSignsTodayAndOnlyToday) {
    const std::uint32_t gold = g_pMyInfo->gold;
    open(kSignIn);
    EXPECT_TRUE(sees(picture("bonus/qiandao_5.png")));
    // A day that is not today only brings a tip with its number. The mark stays on day 1, and the
    // count of SignIn requests at the end shows that nothing was sent for it.
    tap(day(9));
    EXPECT_TRUE(sees(textKey("signSuccessType4", 9)));
    EXPECT_TRUE(sees(picture(kTodayMark).in(day(1))));

    tap(day(1));
    waitUntil([&] { return g_pMyInfo->gold == gold + 2000; });
    EXPECT_TRUE(heard("music/chenggong.mp3"));
    EXPECT_FALSE(sees(picture(kTodayMark)));
    EXPECT_FALSE(isEnabled(day(1)));
    // Signing day 1 does not open day 2 on the same day.
    tap(day(2));
    EXPECT_TRUE(sees(textKey("signSuccessType4", 2)));
    EXPECT_EQ(sent(msg::SignIn).size(), 1u);

    stepSeconds(3);
    push(Packet(msg::SignInState).writeU32(0).writeU32(8));
    screenshot("sign_in");
    // Earlier taps made menu sounds. They are dropped here so that the check below hears the help
    // button alone.
    forgetSounds();
    tap(button(CLayerSigninDlg::kHelpButton).in<CLayerSigninDlg>());
    EXPECT_TRUE(sees(textKey("signSuccessType6")));
    EXPECT_FALSE(heard("music/menu_clic_on.mp3"));  // the help button has no sound of its own
    screenshot("sign_in_help");
}

TEST_F(GiftsTest, ADayAboveThePlayersVipLevelAsksFirst) {
    // Forty rows are more than a month holds, and the calendar must not build a button for day 32.
    g_tables.signInDays.assign(40, {.gold = 5000, .goldCount = 2, .unitId = 1, .unitCount = 500, .vipLevel = 7});
    open(kSignIn);
    EXPECT_FALSE(sees(day(32)));
    tap(day(1));
    EXPECT_TRUE(sees(textKey("signSuccessType5", 7)));
    EXPECT_TRUE(sent(msg::SignIn).empty());
    screenshot("sign_in_vip");

    // The forced refusal leaves day 1 unsigned, so the same question can be asked again to try the
    // other button.
    server().forceReply(Packet(msg::SignIn).writeU8(1));
    tap(explainButton(CLayerSigninExplainDlg::kGetOneButton));
    EXPECT_EQ(sent(msg::SignIn).size(), 1u);
    tap(day(1));
    tap(explainButton(CLayerSigninExplainDlg::kRechargeButton));
    EXPECT_TRUE(sees<CLayerShop>());
    EXPECT_FALSE(sees<CLayerSigninDlg>());
}

TEST_F(GiftsTest, ASignedEquipmentDayGreysOnlyItsCount) {
    // The changed row reaches the screen as pictures: a strengthening of 7 is drawn by
    // main_icon_7.png, and a count of 3 as two digits, by the x, 0 and 3 pictures.
    WeaponCell& row = g_tables.weapons.front();
    row.initStrengthen = 7;
    g_tables.signInDays.assign(2, {.weaponId = row.id, .weaponCount = 3});
    open(kSignIn);
    // Waits until the calendar shows today's mark, so that the pushed state comes after the one it
    // opened with.
    waitFor(picture(kTodayMark).in(day(1)));
    push(Packet(msg::SignInState).writeU32(1).writeU32(1));
    const auto colour = [this](const std::string& part, int number) {
        return find(picture(part).in(day(number)))->getColor();
    };
    for (const std::string& kept : {"weaponicon/" + row.icon, std::string(jobSymbolPicture(row.job())),
                                    std::string("icons/main_icon_lv.png"), std::string("icons/main_icon_7.png")}) {
        EXPECT_EQ(colour(kept, 1), kWhite) << kept;
    }
    // Day 2 holds the same equipment but is unsigned, so its count must stay white while that of
    // day 1 is greyed.
    for (const char* count : {"icons/main_shuipian_x.png", "icons/main_shuipian_0.png", "icons/main_shuipian_3.png"}) {
        EXPECT_EQ(colour(count, 1), kGreyedOut) << count;
        EXPECT_EQ(colour(count, 2), kWhite) << count;
    }
    EXPECT_EQ(find(day(1))->getColor(), kGreyedOut);
    EXPECT_FALSE(isEnabled(day(1)));
}

// A missing result byte reads as 0, which is the success of each of these replies.
TEST_F(GiftsTest, RepliesCutShortChangeNothing) {
    open(kSignIn);
    waitFor(picture(kTodayMark).in(day(1)));
    // Noted beforehand because requests for money may already have been made; only a further one
    // would show that a cut reply was taken as a success.
    const std::size_t moneyAsked = sent(msg::Money).size();
    // Each packet ends too early: a SignIn without its result, a SignIn with one number after the
    // result, and a state with only the first of its two numbers.
    for (const Packet& cut :
         {Packet(msg::SignIn), Packet(msg::SignIn).writeU8(0).writeU32(1), Packet(msg::SignInState).writeU32(1)}) {
        push(cut);
        EXPECT_TRUE(sees(picture(kTodayMark).in(day(1))));
    }
    EXPECT_FALSE(g_bCheckToday);
    EXPECT_FALSE(heard("music/chenggong.mp3"));
    EXPECT_EQ(sent(msg::Money).size(), moneyAsked);
    tap(button(CLayerSigninDlg::kCloseButton).in<CLayerSigninDlg>());

    open(kLoginGift);
    // Names a gift that really is in the list and stops before the result. Taken as a success it
    // would close the screen, as a true claim does.
    push(Packet(msg::ClaimGift).writeU8(3).writeU32(g_pGameInfo->gifts.of(GiftKind::Login).front().id));
    EXPECT_TRUE(sees<CLayerLoginGift>());
    tap(button(CLayerLoginGift::kCloseButton).in<CLayerLoginGift>());

    open(kInvite);
    tap(inviteButton(CLayerZhaomu::kAwardTab));
    tap(button(kClaim).nth(0));
    EXPECT_FALSE(sees(textKey("msg_zhaomu_1", 1)));
    push(Packet(msg::ClaimInviteGift).writeU8(0));
    EXPECT_FALSE(sees(textKey("msg_zhaomu_1", 1)));
    // The state stops right after its result byte. The player's own code, shown on the invite tab,
    // must survive it.
    push(Packet(msg::InviteState).writeU8(0));
    tap(inviteButton(CLayerZhaomu::kInviteTab));
    EXPECT_TRUE(sees(textWith("KAVO-")));
}

// A veteran's code box goes when the state comes, and a switch of views shows it again; its button stays off.
TEST_F(GiftsTest, InvitePacksAreClaimedInTurnAndAVeteranCannotSendACode) {
    open(kInvite);
    EXPECT_FALSE(isEnabled(inviteButton(CLayerZhaomu::kEnterCodeButton)));
    EXPECT_FALSE(sees<EditBox>());
    tap(inviteButton(CLayerZhaomu::kAwardTab));
    screenshot("invite_awards");
    // Integer division, so a level of 47 would read 4/9.
    EXPECT_TRUE(sees(text(std::to_string(g_pMyInfo->level / 10) + "/9")));
    // The second pack is off although the player has invites enough for it, as the claim right
    // after the first shows. The order of the packs holds it back, not the number of invites.
    EXPECT_FALSE(isEnabled(button(kClaim).nth(1)));

    tap(button(kClaim).nth(0));
    EXPECT_FALSE(sees(textKey("msg_zhaomu_1", 1)));
    tap(button(kClaim).nth(0));
    EXPECT_FALSE(sees(textKey("msg_zhaomu_1", 4)));
    // After two claims nth(0) is the third pack, which is still out of reach.
    EXPECT_FALSE(isEnabled(button(kClaim).nth(0)));

    tap(inviteButton(CLayerZhaomu::kInviteTab));
    EXPECT_TRUE(sees<EditBox>());
    EXPECT_FALSE(isEnabled(inviteButton(CLayerZhaomu::kEnterCodeButton)));
    tap(inviteButton(CLayerZhaomu::kAwardTab));
    tap(button("itemicon/" + GetItemBagsCellByid(61003)->icon));
    EXPECT_TRUE(sees<CLayerItemBagDetail>());
}

TEST_F(GiftsTest, InviteRefusalsShowTheirTips) {
    open(kInvite);
    // The order matters: the last refusal closes the screen, so InviteState has to stay at the
    // end.
    const std::tuple<MessageId, std::uint8_t, const char*> refusals[]{{msg::EnterInviteCode, 3, "msg_zhaomu_tip_2"},
                                                                      {msg::ClaimInviteGift, 4, "msg_zhaomu_tip_5"},
                                                                      {msg::ClaimInviteGift, 5, "mail_read_fail"},
                                                                      {msg::InviteState, 2, "msg_zhaomu_tip_6"}};
    for (const auto& [id, result, tip] : refusals) {
        // Checked at the start of each pass, which proves that the refusal before it left the
        // screen open.
        EXPECT_TRUE(sees<CLayerZhaomu>());
        push(Packet(id).writeU8(result));
        EXPECT_TRUE(sees(textKey(tip)));
    }
    EXPECT_FALSE(sees<CLayerZhaomu>());
}

using NewcomerInviteTest = EnterMainTest;

TEST_F(NewcomerInviteTest, ACodeIsEnteredOnce) {
    // The guides are marked as finished so that none of them stands between the newcomer and the
    // lobby buttons.
    enterAsNewcomer([](server::Account& account) { account.finishedGuides = kAllGuides; });
    const std::uint32_t crystals = g_pMyInfo->crystals;
    const Query enter = button(CLayerZhaomu::kEnterCodeButton).in<CLayerZhaomu>();
    tap(button(kInvite).in<CLayerLobby2>());
    // The box is still empty, so the client sends nothing.
    tap(enter);
    EXPECT_TRUE(sent(msg::EnterInviteCode).empty());

    const std::string ownCode = textOf(textWith("KAVO-"));
    // The player's own code and an unknown one get different tips. The first pair names its type
    // so that the list's type can be deduced; the second then needs only braces.
    for (const auto& [code, tip] : {std::pair{ownCode, "msg_zhaomu_tip_7"}, {"nonsense", "msg_zhaomu_tip_4"}}) {
        type(ofClass<EditBox>(), code);
        tap(enter);
        EXPECT_TRUE(sees(textKey(tip)));
    }
    // A reply without its result byte must not count as success, which would take the code box
    // away.
    push(Packet(msg::EnterInviteCode));
    EXPECT_TRUE(sees<EditBox>());
    stepSeconds(3);
    type(ofClass<EditBox>(), "KAVO-1000");
    screenshot("invite");
    tap(enter);
    EXPECT_EQ(g_pMyInfo->crystals, crystals + 100);
    EXPECT_FALSE(sees<EditBox>());
    EXPECT_FALSE(find<MenuItem>(enter)->isEnabled());
}

TEST(InviteRulesTest, ThresholdsAndMasks) {
    std::vector<tableInvite> packs{{1, 1}, {2, 3}, {3, 5}, {4, 10}};
    // The next threshold is the first one above the number of invites: 3 invites have reached the
    // pack that needs 3, so the answer is 5. Past the last pack it stays at the last threshold,
    // and without packs it is 0.
    EXPECT_EQ(nextInviteThreshold(packs, 3), 5u);
    EXPECT_EQ(nextInviteThreshold(packs, 12), 10u);
    EXPECT_EQ(nextInviteThreshold({}, 3), 0u);
    // The bits go by position in the list: 0b101 marks the first and third packs as claimed, which
    // leaves id 2 in front.
    EXPECT_EQ(unclaimedInvitePacks(packs, 0b101).front().id, 2u);
    packs.resize(40);
    // The mask has 32 bits, so of 40 packs only the first 32 can be told apart. Two of those are
    // claimed, and 32 - 2 = 30 are left.
    EXPECT_EQ(unclaimedInvitePacks(packs, 0b101).size(), 30u);
}

TEST_F(GiftsTest, AGiftCodeWorksOnceAndLeavesNothingInTheSlots) {
    const Query redeem = button("pvp/social_pvp_button_change.png");
    const std::size_t units = account().units.size();
    const std::uint32_t gold = g_pMyInfo->gold;
    mainScreen<CLayerLobby2>()->addChild(CLayerCDKey::create());
    screenshot("gift_code");
    tap(redeem);
    EXPECT_TRUE(sees(textKey("duihuanshibai")));

    type(ofClass<EditBox>(), "WELCOME");
    tap(redeem);
    waitUntil([&] { return g_pMyInfo->gold == gold + 50000; });
    EXPECT_EQ(account().units.size(), units + 1);
    // A code may grant units and equipment, so the client asks for both lists again, once each.
    EXPECT_EQ(sent(msg::UnitList).size(), 1u);
    EXPECT_EQ(sent(msg::WeaponList).size(), 1u);
    EXPECT_TRUE(sees(ofClass<CAvtIcon>().in<CLayerCDKey>()));
    stepSeconds(3);
    screenshot("gift_code_rewards");

    tap(button("etc/knight_talent_confirm.png"));
    // Nothing is typed in between, so the box still holds the used code. The tip differs from that
    // for an empty box, and the earlier gold must no longer show.
    tap(redeem);
    EXPECT_TRUE(sees(textKey("yirenyici")));
    EXPECT_FALSE(sees(text("50000")));
    EXPECT_FALSE(BusyCircle::current());

    // Two rewards, kind 6 with 77 and kind 5 with id 1. The unit icon left by the code before must
    // be gone, and the stamina is asked for once.
    push(Packet(msg::RedeemCode).writeU8(0).writeU32(2).writeU8(6).writeU32(77).writeU8(5).writeU32(1));
    EXPECT_TRUE(sees(text("77")));
    EXPECT_FALSE(sees(ofClass<CAvtIcon>().in<CLayerCDKey>()));
    EXPECT_EQ(sent(msg::Stamina).size(), 1u);

    // Equipment shows the picture of its id, whatever icon its row names.
    std::ranges::find(g_tables.weapons, 54011u, &WeaponCell::id)->icon = "52011.png";
    push(Packet(msg::RedeemCode).writeU8(0).writeU32(1).writeU8(5).writeU32(54011));
    EXPECT_TRUE(sees(picture("weaponicon/54011.png").in<CLayerCDKey>()));
    EXPECT_FALSE(sees(picture("weaponicon/52011.png")));
}

TEST(GiftCodeReplyTest, KeepsTheFirstFourKnownRewards) {
    // The count claims far more rewards than the packet holds, so reading has to stop by itself
    // and not follow the count.
    Packet packet = Packet(msg::RedeemCode).writeU8(0).writeU32(~0U);
    // Each kind carries 10 plus its own number. Kinds 1 and 9 are skipped, which leaves 10, 12, 14
    // and 13 in packet order; kind 6 would be the fifth and is dropped.
    for (const std::uint8_t kind : {1, 0, 2, 9, 4, 3, 6}) packet.writeU8(kind).writeU32(10 + kind);
    const std::vector<ShownReward> expected{{ShownReward::kGold, 10},
                                            {ShownReward::kCrystals, 12},
                                            {ShownReward::kTickets, 14},
                                            {ShownReward::kUnit, 1, 13}};
    EXPECT_EQ(readGiftCodeReply(packet.rewind()).rewards, expected);
}

}  // namespace
}  // namespace kavo::test
