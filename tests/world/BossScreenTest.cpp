// The world-boss screen, the elite picker and the star gift's dialog, which all open from the world map.
#include "battle/BattleStart.h"
#include "battle/worldboss/WorldBossMessages.h"
#include "core/data/CGameInfo.h"
#include "roster/detail/CLayerDetail.h"
#include "roster/detail/CLayerDetailDlg.h"
#include "roster/detail/LineupPanel.h"
#include "roster/list/CLayerSoulList.h"
#include "roster/list/SoulGrid.h"
#include "widgets/MenuItem.h"
#include "world/CLayerStarReword.h"
#include "world/MapFixture.h"
#include "world/elite/LayerEliteChallenge.h"
#include "world/worldboss/CLayerBoss.h"
#include "world/worldboss/LuckyLineupFlag.h"

namespace kavo::test {
namespace {

// Drives the boss screen on the world map with a live player account; the helpers confine their
// button queries to CLayerBoss, because the map and the main bar are on display as well.
class BossScreenTest : public MapFixture {
protected:
    // The edit runs on the server's account after the story stars are set and before the player
    // enters, so the client starts with the edited data.
    void openBoss(const AccountEdit& edit = {}) {
        openMapAfter(5010, edit);
        tap(button(CLayerMap::kNoonBossButton));
        waitFor<CLayerBoss>();
    }

    static Query bossButton(int wanted) { return button(wanted).in<CLayerBoss>(); }
    // Slots count from 1, as teamSlot does: slot(1) is kFirstSlotButton itself and slot(4) is that
    // tag plus 3.
    static Query slot(int number) { return bossButton(CLayerBoss::kFirstSlotButton + number - 1); }
    bool canFight() { return find<MenuItem>(bossButton(CLayerBoss::kGoButton))->isEnabled(); }

    // Builds the server's reply field by field, so the order and widths must match what the client
    // reads. The two 13-byte gaps and the string stay blank. Rank r is called name plus r and gets
    // 900000 / r, so rank 5 shows 180000.
    static Packet bossInfo(std::uint8_t state, std::uint32_t mapId, std::uint32_t ranks,
                           std::string_view name = "Knight") {
        Packet info(msg::WorldBossInfo);
        info << state << std::array<std::uint8_t, 13>{} << mapId << std::array<std::uint8_t, 13>{};
        info.writeString("").writeU32(ranks);
        for (std::uint32_t rank = 1; rank <= ranks; ++rank)
            info.writeString(std::string(name) + std::to_string(rank)).writeU32(900000 / rank);
        return info;
    }
};

TEST_F(BossScreenTest, ThePlayerSwapsAMemberFightsAndComesBack) {
    openBoss();
    // Taken before the swap, since slot 2 holds another unit afterwards and the job is needed to
    // find a fitting replacement.
    const std::uint32_t leaving = g_pMyInfo->unitInSlot(2)->uid;
    const std::uint8_t job = g_pMyInfo->unitInSlot(2)->base.job;
    tap(slot(2));
    EXPECT_TRUE(g_bBoss);
    screenshot("boss_member");
    tap(button(CLayerDetailDlg::kChangeButton));
    waitFor<CLayerSoulList>();
    // This button leaves the list without a choice, so no lineup change may reach the server.
    // Button 100021 further down is the one that confirms.
    tap(button(100020));
    EXPECT_TRUE(sent(msg::ChangeLineup).empty());

    tap(slot(2));
    tap(button(CLayerDetailDlg::kChangeButton));
    // A replacement has to be outside the team, share the leaving member's job and not be a
    // partner; the ASSERT below stops the test before the iterator is read if the account has
    // none.
    const auto spare = std::ranges::find_if(g_pMyInfo->units, [job](const ObjectUnitInfo& unit) {
        return unit.teamSlot == 0 && unit.base.job == job && unit.base.quality == 1 && !IsPartner(unit.uid);
    });
    ASSERT_NE(spare, g_pMyInfo->units.end());
    const std::uint32_t joining = spare->uid;
    scrollTo(button(SoulGrid::cellTag(joining)));
    tap(button(SoulGrid::cellTag(joining)));
    tap(button(100021));
    waitUntilGone<CLayerSoulList>();
    // The swap is checked on both sides: the server's account has the newcomer in slot 2, and the
    // client's copy has the old member in slot 0, which means no slot.
    EXPECT_EQ(account().unit(joining)->teamSlot, 2U);
    EXPECT_EQ(g_pMyInfo->GetObjectUnitInfoByid(leaving)->teamSlot, 0U);

    tap(bossButton(CLayerBoss::kGoButton));
    waitForState(StateId::Combat);
    // The combat state begins before the boss is loaded, so the flag needs a wait of its own.
    waitUntil([] { return g_bWorldBossLoaded; });
    // The boss fight starts without the ordinary BattleStart request, and the flag that marked the
    // boss screen's member dialog is down again.
    EXPECT_TRUE(sent(msg::BattleStart).empty());
    EXPECT_FALSE(g_bBoss);
    stepSeconds(3);
    tap(picture("combat/worldboss/social_leave.png"));
    waitFor<CLayerBoss>();
}

// The plate and the fight's title are pictures; the screenshots show that both name the noon boss alike.
TEST_F(BossScreenTest, TheNoonBossIsTitledInItsFightAsOnItsPlate) {
    openBoss();
    push(bossInfo(1, kNoonBossMap, 3));
    EXPECT_TRUE(sees(tag(17528)) && !sees(tag(17527)));
    screenshot("boss_plate_noon");

    tap(bossButton(CLayerBoss::kGoButton));
    waitForState(StateId::Combat);
    waitUntil([] { return g_bWorldBossLoaded; });
    stepSeconds(3);
    EXPECT_TRUE(sees(picture("combat/worldboss/social_noon.png")));
    EXPECT_FALSE(sees(picture("combat/worldboss/social_evening.png")));
    screenshot("boss_fight_noon");
}

TEST_F(BossScreenTest, FollowsTheServersState) {
    openBoss();
    EXPECT_TRUE(canFight());
    push(bossInfo(1, kEveningBossMap, 5));
    EXPECT_TRUE(sees(tag(17527)) && !sees(tag(17528)));
    // Five entries bring up label 8204 but not 8205, which shows that the list ends with the last
    // entry sent.
    EXPECT_TRUE(sees(tag(8204)) && !sees(tag(8205)));
    EXPECT_TRUE(sees(text("180000")));
    // State 0 disables the fight button. Twelve entries are sent, but the screen lists ten, so
    // Knight10 is the last name to appear.
    push(bossInfo(0, kNoonBossMap, 12));
    EXPECT_FALSE(canFight());
    EXPECT_TRUE(sees(text("Knight10")) && !sees(text("Knight11")));

    // The short state message carries just a map id and a flag. It must switch both the fight
    // button and the marker on the main screen, without a new boss info.
    push(Packet(msg::WorldBossState).writeU32(kNoonBossMap).writeU32(1));
    EXPECT_TRUE(canFight());
    EXPECT_TRUE(sees(tag(CLayerMain::kWorldBossMarker).in<CLayerMain>()));
    screenshot("boss_screen");
    push(Packet(msg::WorldBossState).writeU32(kNoonBossMap).writeU32(0));
    EXPECT_FALSE(canFight());
    EXPECT_FALSE(sees(tag(CLayerMain::kWorldBossMarker).in<CLayerMain>()));

    // State 2 clears the stored map id, even though the packet itself names the noon map.
    push(bossInfo(2, kNoonBossMap, 0));
    EXPECT_EQ(g_pMyInfo->worldBoss.mapId, 0U);

    std::string longName;
    // Each letter takes two bytes in UTF-8, so the name is 400 bytes plus its rank digit. A cut at
    // 299 bytes would split the 150th letter, so 149 whole letters remain, which is 298 bytes.
    for (int letter = 0; letter < 200; ++letter) longName += "\u00e9";
    push(bossInfo(1, kNoonBossMap, 1, longName));
    EXPECT_EQ(textOf(tag(8180).in<CLayerBoss>()), longName.substr(0, 298)) << "cut to 299 bytes between characters";
}

TEST_F(BossScreenTest, EveryPanelClosesAloneAndOpensAgain) {
    openBoss();
    // Empties slot 4 on the client, so that the tap finds no member and must not open the detail
    // dialog.
    g_pMyInfo->DeleteObjectUnitInfoByid(g_pMyInfo->unitInSlot(4)->uid);
    tap(slot(4));
    EXPECT_FALSE(sees<CLayerDetailDlg>());

    // The second round proves that closing a panel leaves it able to open again. The rounds also
    // differ in the member shown, slot 1 and then slot 2, and in the button that leaves the page.
    for (int round = 0; round < 2; ++round) {
        tap(bossButton(CLayerBoss::kLuckyButton));
        EXPECT_TRUE(sees(text("Giant Slayers")));
        EXPECT_EQ(find(text("Giant Slayers"))->getParent()->getContentSize(), Size(440, 200)) << "the cell";
        screenshot("boss_lucky_lineups");
        tap(button(200030));
        tap(bossButton(CLayerBoss::kRewardButton));
        screenshot("boss_rewards");
        tap(button(300010));
        tap(slot(1));
        tap(button(CLayerDetailDlg::kBackButton));
        tap(slot(round + 1));
        tap(button(CLayerDetailDlg::kDetailButton));
        // Drawn under the main frame, the page would hide its back and change buttons under the main bar.
        const std::vector<desktop::VisibleNode> drawn = desktop::visibleNodes();
        // Gives a screen's place in the drawing order; a larger index is drawn later and so lies
        // on top.
        const auto drawnAt = [&](const Node& screen) {
            return std::ranges::find(drawn, &screen, &desktop::VisibleNode::node) - drawn.begin();
        };
        EXPECT_GT(drawnAt(waitFor<CLayerDetail>()), drawnAt(waitFor<CLayerMain>()));
        screenshot("boss_member_page");
        // Back, then change, which has no lineup screen to pick for here.
        tap(button(round == 0 ? 7030 : 7047).in<CLayerDetail>());
        EXPECT_FALSE(sees<CLayerDetail>() || sees<CLayerDetailDlg>() || sees<LineupPanel>() || sees<CLayerSoulList>());
    }
    tap(bossButton(CLayerBoss::kBackButton));
    EXPECT_FALSE(sees<CLayerBoss>());
}

using ElitePickerTest = MapFixture;

TEST_F(ElitePickerTest, EachCompletedChapterUnlocksOne) {
    loadTables();
    // Each case pairs the newest story result with the number of open elites. Map 3005 lies inside
    // chapter 3, so two chapters are complete; 3035 completes the third, and one star is enough
    // for that.
    const std::pair<CMyInfo::mapres, int> cases[] = {{{0, 0}, 0}, {{1014, 3}, 0}, {{3005, 3}, 2}, {{3035, 1}, 3}};
    for (const auto& [newest, open] : cases) {
        CMyInfo player;
        player.storyResults = {newest};
        player.newestMapId = newest.mapId;
        EXPECT_EQ(std::ranges::count(listElites(player), true, &EliteInfo::open), open) << newest.mapId;
    }
}

TEST_F(ElitePickerTest, OnlyATapOnAnOpenEliteLeadsOn) {
    openMapAfter(3005);
    tap(button(CLayerMap::kEliteButton));
    screenshot("elite_picker");
    const Query open = button("map/mapelite/map_elite_04.png");
    tap(button("map/mapelite/map_elite_05.png"));
    // The drag starts on the open elite and moves 60 points, so it counts as scrolling and the
    // picker stays. The tap before it hits a locked elite.
    drag(centerOf(open), centerOf(open) - Point(0, 60));
    EXPECT_TRUE(sees<LayerEliteChallenge>());
    tap(open);
    EXPECT_FALSE(sees<LayerEliteChallenge>());
}

TEST_F(ElitePickerTest, ReopensAfterABattleThatItLedTo) {
    enterAsVeteran();
    // These two globals are what a battle entered from the picker leaves behind; setting them by
    // hand spares the test the fight. Closing the picker must drop the flag.
    g_isEnterFromEliteChallenge = true;
    g_nCombatMapID = kEliteMapBase + 2;
    state().goTo(LAYER_MAP);
    waitFor<LayerEliteChallenge>();
    EXPECT_FALSE(sees<CMapDetail>());
    tap(button(LayerEliteChallenge::kCloseButton).in<LayerEliteChallenge>().nth(0));
    EXPECT_FALSE(g_isEnterFromEliteChallenge);
}

class StarGiftTest : public MapFixture {
protected:
    // The chapter's star-gift button is the one that nothing ever shows.
    void openGift() {
        // The wanted button is hidden, so a tap cannot reach it. The menu is found through a
        // visible neighbour, and the hidden child is recognised by its size and activated
        // directly. The cast is unchecked, so that size must go on matching a MenuItem.
        const Node* menu = waitFor(button("starreward/map_wanyed_daditutubiao_1.png")).getParent();
        for (const Ref<Node>& child : menu->getChildren()) {
            if (!child->isVisible() && child->getContentSize() == Size(125, 52))
                static_cast<MenuItem&>(*child).activate();
        }
        waitFor<CLayerStarReword>();
    }

    static Query giftButton(int wanted) { return button(wanted).in<CLayerStarReword>(); }
};

TEST_F(StarGiftTest, AGiftIsClaimedOnceItsStarsAreWon) {
    // With stars on no more than the first two maps of chapter 2, the claim is refused with a tip
    // and the dialog stays open until it is closed.
    openMapAfter(2002);
    openChapter(2);
    openGift();
    tap(giftButton(CLayerStarReword::kClaimButton));
    waitFor(textKey("starnoreach"));
    tap(giftButton(CLayerStarReword::kCloseButton));
    EXPECT_FALSE(sees<CLayerStarReword>());

    editAccount([](server::Account& account) {
        // Three stars on each of the maps 2001 to 2020 make the gift claimable on the server.
        for (std::uint32_t mapId = 2001; mapId <= 2020; ++mapId) account.mapStars[mapId] = 3;
    });
    const std::uint32_t crystals = g_pMyInfo->crystals;
    stepSeconds(3);
    openGift();
    screenshot("star_gift");
    tap(giftButton(CLayerStarReword::kClaimButton));
    waitUntilGone<CLayerStarReword>();
    waitUntil([&] { return g_pMyInfo->crystals > crystals; });
}

TEST_F(StarGiftTest, TheSlotsFillFromTheLeft) {
    enterAsVeteran();
    // A gift of gold alone that is already claimed: its one picture must sit in the leftmost
    // place, and the claim button must be disabled.
    g_pGameInfo->gifts.add({.kind = GiftKind::Star, .id = 9001, .gold = 9999, .claimed = 1});
    CLayerStarReword* dialog = show(CLayerStarReword::create(), 1000);
    dialog->SetRewordByGiftId(9001);
    EXPECT_NEAR(centerOf(picture("etc/map_packs_libao_jinbi.png")).x, 172.5, 1);
    EXPECT_TRUE(sees(textKey("bonusjinbi", 0)) && sees(picture("map/mapquest/map_bg2.png")));
    EXPECT_FALSE(find<MenuItem>(giftButton(CLayerStarReword::kClaimButton))->isEnabled());
}

}  // namespace
}  // namespace kavo::test
