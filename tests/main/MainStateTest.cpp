/*
 * Checks the main state itself: what it asks the server for on entry, which screen it opens, how
 * it swaps screens and what its clocks do afterwards. Entry is tested either by logging in through
 * EnterMainTest or by going through the loading state and back, as after a battle. Several
 * globals, such as g_nCombatMapID and g_combatFailedGotoID, steer the entry and so must be set
 * before the main state is requested. Screens are watched through weak references, which reveal
 * when one is destroyed without keeping it alive.
 */
#include <gmock/gmock.h>

#include "audio/Audio.h"
#include "base/Clock.h"
#include "battle/BattleReturn.h"
#include "battle/BattleStart.h"
#include "battle/CLayerCombat.h"
#include "core/CSingleton.h"
#include "core/data/CBag.h"
#include "core/data/CGameInfo.h"
#include "core/net/Requests.h"
#include "core/state/CStateMgr.h"
#include "main/MainScreens.h"
#include "main/NewMail.h"
#include "opening/CLayerBlack.h"
#include "opening/CLayerStartCGMgr.h"
#include "support/MainTest.h"
#include "ui/circlescene.h"
#include "ui/overlays/BusyCircle.h"

namespace kavo::test {
namespace {

using testing::ElementsAreArray;

class MainStateTest : public MainTest {
protected:
    // Leaves for the loading state first, so that the main state is really entered again. The two
    // globals are set in between, because the entry reads them to choose the bar entry.
    void comeBackFromBattle(int mapId, int failureChoice) {
        g_pStateMgr->request(StateId::Loading);
        waitForState(StateId::Loading);
        g_nCombatMapID = mapId;
        g_combatFailedGotoID = failureChoice;
        g_pStateMgr->request(StateId::Main);
        waitForState(StateId::Main);
    }
};

TEST_F(EnterMainTest, AsksForThePlayersDataInOrderAndIsAnswered) {
    enterAsVeteran();

    // The order counts as much as the contents. The 25 ids are compared one by one with what the
    // server received.
    const std::vector<MessageId> expected = {
        msg::ItemCounts, msg::FinishedGuides, msg::MapResults,   msg::FriendGifts,       msg::Stamina,
        msg::Profile,    msg::OfflineChat,    msg::ContestNotes, msg::AchievementPoints, msg::UnitList,
        msg::Teams,      msg::WeaponList,     msg::Prices,       msg::Talents,           msg::Stones,
        msg::Partners,   msg::Achievements,   msg::CombatPower,  msg::SoulCapacity,      msg::WeaponCapacity,
        msg::Money,      msg::MailList,       msg::SignInTable,  msg::MiningState,       msg::SpaState};
    std::vector<MessageId> ids;
    for (const Packet& request : server().requests()) {
        // Skips everything before the first ItemCounts, which belongs to the login, then collects
        // until there are as many ids as expected; later requests are ignored.
        const bool afterLogin = !ids.empty() || request.id() == expected.front();
        if (afterLogin && ids.size() < expected.size()) ids.push_back(request.id());
    }
    EXPECT_THAT(ids, ElementsAreArray(expected));
    EXPECT_TRUE(server().unknownRequests().empty());

    const server::Account veteran = account();
    const CMyInfo& me = *g_pMyInfo;
    EXPECT_EQ(me.units.size(), veteran.units.size());
    EXPECT_EQ(me.units.front().teamSlot, kTeamSize);
    EXPECT_EQ(me.weapons.size(), veteran.weapons.size());
    EXPECT_EQ(me.teams, veteran.teams);
    EXPECT_EQ(me.talentLevels, veteran.talentLevels);
    EXPECT_EQ(me.soulCapacity, veteran.soulCapacity);
    EXPECT_GT(me.combatPower, 0U);
    EXPECT_TRUE(g_pGameInfo->GetPriceByType(PriceType::Stamina));
    EXPECT_TRUE(IsHadNewMail);
    EXPECT_EQ(state().currentTag(), LAYER_LOBBY);
    EXPECT_FALSE(BusyCircle::current());
    EXPECT_EQ(audio::currentMusic(), "music/menu_bgm.mp3");
}

TEST_F(EnterMainTest, KeepsTheItemCountsThatArriveBeforeItHasLoaded) {
    // Item counts are the first thing asked for, so the answer can arrive while the state is still
    // loading. Loading must not wipe the 3 stored for item 7.
    enterAsVeteran([](server::Account& account) { account.itemCounts[7] = 3; });
    EXPECT_EQ(CSingleton<CBag>::getMe()->getItemCount(7), 3U);
}

TEST_F(MainStateTest, TheServerAnswersEveryRequestOfALobbyVisit) {
    sendRequests({msg::Gifts, msg::Fragments, msg::LobbyBadges, msg::SignInState, msg::DailyProgress,
                  msg::MysteryShopOffers, msg::SpendingEvent, msg::TimeSoulEvent});
    g_pNetMsgHandler->SendMsg(Packet(msg::LimitedEvents).writeU32(1));
    stepSeconds(3);
    EXPECT_TRUE(server().unknownRequests().empty());
    // Exactly the one sent above: the state must not add a request of its own while the offers are
    // still current.
    EXPECT_EQ(sent(msg::MysteryShopOffers).size(), 1U);
    EXPECT_FALSE(g_pMyInfo->fragments.empty());
}

TEST_F(MainStateTest, EveryScreenReplacesTheLobbyAFrameLaterAndTheLobbyIsBuiltAnew) {
    for (const LayerTag tag : {LAYER_SOULS, LAYER_MAP, LAYER_DRAGON, LAYER_SOCIAL, LAYER_SHOP}) {
        SCOPED_TRACE(static_cast<int>(tag));
        // A weak reference, so that the test can tell when the lobby is destroyed.
        const WeakRef<ILayer> lobby = state().ChangeLayer(LAYER_LOBBY);
        ASSERT_TRUE(lobby);
        // Asking for the screen already shown returns the same object and builds nothing.
        EXPECT_EQ(state().ChangeLayer(LAYER_LOBBY), lobby.get());

        state().ChangeLayer(tag);
        // The old screen lives through the rest of the frame and goes only with the next step.
        EXPECT_TRUE(lobby);
        step();
        // A tag without an opener has no screen to switch to, so the lobby survives and stays
        // current.
        const bool hasScreen = screenOpener(tag) != nullptr;
        EXPECT_EQ(state().currentTag(), hasScreen ? tag : LAYER_LOBBY);
        EXPECT_EQ(!lobby, hasScreen);
    }
}

// Only the screen left last goes; one left before it in the same frame stays until its own tag is left again.
TEST_F(MainStateTest, AFrameAfterSeveralChangesOnlyTheScreenLeftLastGoes) {
    const WeakRef<ILayer> lobby = state().ChangeLayer(LAYER_LOBBY);
    const WeakRef<ILayer> map = state().ChangeLayer(LAYER_MAP);
    const WeakRef<ILayer> shop = state().ChangeLayer(LAYER_SHOP);
    // The first lobby has been left but not yet destroyed, so none is built and the call returns
    // null. The step then removes only the shop, the screen left last.
    EXPECT_EQ(state().ChangeLayer(LAYER_LOBBY), nullptr);
    step();
    EXPECT_TRUE(lobby && map);
    EXPECT_FALSE(shop);

    // The old map is still there as well, so again nothing is built. This time the lobby is the
    // one left last; it goes, and the map shown is the original object.
    EXPECT_EQ(state().ChangeLayer(LAYER_MAP), nullptr);
    step();
    EXPECT_FALSE(lobby);
    EXPECT_EQ(state().screenAt(LAYER_MAP), map.get());
}

TEST_F(MainStateTest, SelectsTheBarEntryThatTheLastBattleCallsFor) {
    // Rows with -1 are decided by the map: 8 and 1003 lead to the map entry, 9 and 10'002'001 to
    // the lobby. Otherwise the choice made after a defeat decides: 3 gives the shop, 2 and 7 the
    // souls, 4 the map.
    const struct {
        int mapId;
        int failureChoice;
        LayerTag entry;
    } cases[] = {{8, -1, LAYER_MAP},    {9, -1, LAYER_LOBBY},   {1003, -1, LAYER_MAP},  {10'002'001, -1, LAYER_LOBBY},
                 {1003, 3, LAYER_SHOP}, {1003, 2, LAYER_SOULS}, {1003, 7, LAYER_SOULS}, {1003, 4, LAYER_MAP}};
    for (const auto& [mapId, failureChoice, entry] : cases) {
        comeBackFromBattle(mapId, failureChoice);
        EXPECT_EQ(frame().selectedEntry(), entry) << mapId << ' ' << failureChoice;
        // The choice is used up on entry, so it cannot steer the next one.
        EXPECT_EQ(g_combatFailedGotoID, kNoScreenAfterFailure);
    }
}

TEST_F(MainStateTest, AsksForTheAchievementsOnlyWhileItHasNone) {
    // A single achievement is enough to count as having them. The unit list is checked too, to
    // prove that the entry did send its other requests.
    g_pMyInfo->achievements.resize(1);
    comeBackFromBattle(0, kNoScreenAfterFailure);
    EXPECT_EQ(sent(msg::UnitList).size(), 1U);
    EXPECT_TRUE(sent(msg::Achievements).empty());
}

TEST_F(MainStateTest, AGrantedBattleBeginsAfterAFadeOfOneSecond) {
    sendWithCircle(battleStartRequest(1003));
    // Just short of the full second, the main state must still be running.
    stepSeconds(0.9f);
    EXPECT_EQ(g_pStateMgr->currentId(), StateId::Main);
    waitFor<CLayerCombat>();
    EXPECT_EQ(g_nCombatMapID, 1003);
}

TEST_F(MainStateTest, CoversTheGameUntilTheFirstHeroIsChosen) {
    // Set before entering again, since the entry decides whether the black cover is needed.
    CSingleton<CLayerStartCGMgr>::getMe()->m_ucOpeningStep = kOpeningNamed;
    comeBackFromBattle(0, kNoScreenAfterFailure);
    EXPECT_TRUE(sees<CLayerBlack>());
    // Once the busy circle has gone, only the cover can be what stops the tap below.
    waitUntil([] { return BusyCircle::current() == nullptr; });
    screenshot("opening_black_cover");
    const Point shopButton(410, 770);
    const LayerTag shown = frame().selectedEntry();
    tap(shopButton);
    EXPECT_EQ(frame().selectedEntry(), shown);

    // Reporting the chosen hero lifts the cover, and the very same tap then reaches the shop.
    g_pNetMsgHandler->SendMsg(Packet(msg::ReportOpeningStep).writeU8(kOpeningHeroChosen));
    step();
    EXPECT_FALSE(sees<CLayerBlack>());
    tap(shopButton);
    EXPECT_EQ(frame().selectedEntry(), LAYER_SHOP);
}

TEST_F(MainStateTest, AsksForNewOffersOnceTheMysteryShopIsOverdueAndWaitsForTheNextRotation) {
    // Announces the next rotation in two seconds. When it falls due the flag is set first, with no
    // request yet; that follows within the next three seconds.
    push(Packet(msg::MysteryShopOffers).writeU8(0).writeU32(2));
    waitUntil([] { return g_pMyInfo->mysteryShopRotated; }, 3 * kFramesPerSecond);
    EXPECT_TRUE(sent(msg::MysteryShopOffers).empty());

    stepSeconds(3);
    EXPECT_EQ(sent(msg::MysteryShopOffers).size(), 1U);
    // The practice server's answer starts hours of waiting.
    stepSeconds(10);
    EXPECT_EQ(sent(msg::MysteryShopOffers).size(), 1U);
    EXPECT_TRUE(g_pMyInfo->mysteryShopRotated);
}

TEST_F(MainStateTest, GrowsBeastEnergyByTheWallClock) {
    const SummonBeasts& beasts = g_pMyInfo->beasts;
    // Energy 3 of at most 5, with the next point due in two seconds, so three seconds bring it to
    // 4.
    push(Packet(msg::Beasts).writeU8(3).writeU8(5).writeU32(2).writeU8(0));
    stepSeconds(3);
    EXPECT_EQ(beasts.energy, 4);

    // A jump past the due time loses the point.
    wallclock::advance(4000);
    // The jump of 4000 seconds exceeds the 3600 that a point takes, so the countdown starts afresh
    // from 3600.
    step();
    EXPECT_EQ(beasts.energy, 4);
    EXPECT_EQ(beasts.nextEnergy.secondsLeft, 3600U);

    // Stops two seconds short of the due time, so that it is reached by ordinary steps and the
    // point is granted.
    wallclock::advance(3598);
    stepSeconds(3);
    EXPECT_EQ(beasts.energy, 5);
    // At the limit of 5 nothing more is due, so the countdown rests at zero.
    EXPECT_EQ(beasts.nextEnergy.secondsLeft, 0U);
}

}  // namespace
}  // namespace kavo::test
