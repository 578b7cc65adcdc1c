/*
 * Delivers server replies one at a time to the running main state and checks what the hub's
 * handlers make of them. The effects are read from the player and game globals, from the labels
 * and tips on the scene, and from the requests that the game sends back. Replies are built field
 * by field with message(), so the order and width of the arguments are the wire format. Within a
 * test the state carries over from one reply to the next, so many rows and steps depend on those
 * before them. The last test sends noise to every route on three screens.
 */
#include "main/hub/Hub.h"

#include <gmock/gmock.h>

#include <set>

#include "base/Random.h"
#include "core/data/CGameInfo.h"
#include "core/data/tables/GameTables.h"
#include "equipment/talents/TalentPoints.h"
#include "files/Assets.h"
#include "main/DispatchNote.h"
#include "main/NewMail.h"
#include "server/player/Pushes.h"
#include "shop/DailyRules.h"
#include "shop/SignInState.h"
#include "shop/prompts/CLayerGoLianjin.h"
#include "shop/prompts/CLayerReChargeDlg.h"
#include "support/MainTest.h"
#include "ui/circlescene.h"
#include "ui/overlays/BusyCircle.h"
#include "world/dispatch/DispatchState.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;

// Six different values, so that a field read out of place shows up in a comparison.
constexpr Attributes kAttributes{1, 2, 3, 4, 5, 6};

// A message of single bytes, 32-bit words and texts.
struct Byte {
    // Wrapped so that a literal goes out as one byte; a bare integer literal is an int and takes
    // four.
    std::uint8_t value;
};
// The result byte that the handlers take as success.
constexpr Byte kOk{0};

// Nothing checks the fields against what the handler reads: a missing Byte or a wrong width shifts
// all that follows. Leaving out trailing fields on purpose makes a reply that is cut short.
template <class... Fields>
Packet message(MessageId id, const Fields&... fields) {
    Packet packet(id);
    // With no fields the fold below is empty and this lambda goes unused, hence the attribute.
    [[maybe_unused]] const auto write = [&](const auto& field) {
        // String literals arrive as references to char arrays, which convert to string_view;
        // numbers, enums and whole structs take the other branch.
        if constexpr (std::is_convertible_v<decltype(field), std::string_view>) {
            packet.writeString(field);
        } else {
            packet << field;
        }
    };
    (write(fields), ...);
    // The comma fold has written the fields strictly from left to right.
    return packet;
}

// Flattens the routes of all topics into one list, so that a test can cover a newly added route
// without being changed.
std::vector<hub::Route> allRoutes() {
    std::vector<hub::Route> routes;
    for (const hub::Routes topic : hub::topics()) routes.insert(routes.end(), topic.begin(), topic.end());
    return routes;
}

class HubTest : public MainTest {
protected:
    template <class... Fields>
    void receive(MessageId id, const Fields&... fields) {
        // The reply is handled before this returns, so a test can check its effect on the next
        // line.
        deliver(message(id, fields...));
    }
    // The live player record, not a copy: tests both prepare it and read the results from it.
    static CMyInfo& me() { return *g_pMyInfo; }
};

TEST_F(HubTest, NoMessageHasTwoHandlers) {
    std::set<MessageId> ids;
    // The insertion reports false for an id that is already in the set, and the message then names
    // that id.
    for (const hub::Route& route : allRoutes()) EXPECT_TRUE(ids.insert(route.id).second) << toString(route.id);
}

TEST_F(HubTest, StoresAndShowsEveryNewBalance) {
    // Each row starts from the balance that the row before it left. A refused or cut-short reply
    // keeps it: 99 with result 1 leaves 12. Most rows carry the new balance, but the daily reward
    // adds its 2 to 18, and the first arena award adds 2000 to 20. Award 200 adds nothing.
    const std::pair<Packet, int> gold[] = {
        {message(msg::GoldSpent, kOk, 11, 0), 11},
        {message(msg::GoldChanged, kOk, 12), 12},
        {message(msg::GoldChanged, Byte{1}, 99), 12},
        {message(msg::GoldChanged, kOk), 12},
        {message(msg::SellUnits, 13), 13},
        {message(msg::SellUnits), 13},
        {message(msg::SellWeapons, 14), 14},
        {message(msg::SellWeapons), 14},
        {message(msg::LevelUpUnit, 1, Byte{0}, kOk, 0, 15), 15},
        {message(msg::StrengthenWeapon, 0, kOk, Byte{2}, kAttributes, 16), 16},
        {message(msg::Divine, kOk, Byte{1}, Byte{1}, Byte{0}, Byte{0}, 5, 17), 17},
        {message(msg::ClaimAchievement, std::uint16_t{1}, Byte{2}, 18, 0, 0), 18},
        {message(msg::DailyTaskReward, 1, kOk, 2, 0), 20},
        {message(msg::ArenaAward, kOk, Byte{1}), 2020},
        {message(msg::ArenaAward, kOk, Byte{200}), 2020},
    };
    for (const auto& [packet, balance] : gold) {
        deliver(packet);
        // Reads the label on the bar and not the stored number, so a handler that stores the
        // balance without refreshing the bar fails too.
        EXPECT_EQ(textOf(tag(InfoBar::kGoldLabel).in(frame())), std::to_string(balance)) << toString(packet.id());
    }

    // Each reply carries its own place in the list as the new balance, from 0 to 9, and the loop
    // counts along. A row put in or moved needs the later figures renumbered.
    const Packet crystals[] = {
        message(msg::CrystalsChanged, kOk, 0),
        message(msg::JumpDivination, kOk, 1),
        message(msg::ArenaPurchase, kOk, 2),
        message(msg::RateGame, kOk, 3),
        message(msg::BuySoulSlots, kOk, 55, 4),
        message(msg::BuyBeastCapacity, kOk, Byte{9}, 5),
        message(msg::Summon, Byte{1}, Byte{1}, kOk, ObjectUnitInfo{}, 6, 40),
        message(msg::SummonByTicket, Byte{1}, Byte{1}, kOk, ObjectUnitInfo{}, 7, 41),
        message(msg::UpgradeTrainingRoom, kOk, Byte{0}, Byte{1}, 8),
        message(msg::AccelerateTraining, kOk, Byte{0}, 9, 0, 0, 0),
    };
    for (int balance = 0; const Packet& packet : crystals) {
        deliver(packet);
        EXPECT_EQ(textOf(tag(InfoBar::kCrystalLabel).in(frame())), std::to_string(balance++)) << toString(packet.id());
    }
    // The 41 comes from the ticket summon, which replaced the 40 of the summon before it.
    EXPECT_EQ(me().summonTickets, 41U);
    EXPECT_EQ(me().soulCapacity, 55U);

    receive(msg::StaminaChanged, kOk, 90);
    // This reply ends before its figure, and must leave the 90 as it was instead of storing a
    // zero.
    receive(msg::StaminaChanged, kOk);
    EXPECT_EQ(me().stamina, 90U);
}

TEST_F(HubTest, ShowsTheTipOfEachResultAndEndsTheWaitWhereItShould) {
    // A null key means that the reply must show no tip at all. The same message may stand in
    // several rows, since the tip depends on the result byte, and for a chat reply also on the
    // last name: Rowan gets the tip and Mira does not.
    const struct {
        Packet reply;
        const char* key;
        // True where the reply must leave the busy circle turning, as it may not be the answer
        // that the player is waiting for.
        bool keepsWaiting = false;
    } cases[] = {
        {message(msg::BuyStamina, kOk), "shop_buytilisuc"},
        {message(msg::BuyStamina, Byte{3}), "shop_buytililimit"},
        {message(msg::BuyStamina, Byte{2}), nullptr, true},
        {message(msg::ChangeLineup, Byte{1}), "unit_change_fail"},
        {message(msg::LevelUpUnit, 1, Byte{0}, Byte{1}), "unit_none"},
        {message(msg::LevelUpUnit, 1, Byte{0}, Byte{6}), "unit_fail"},
        {message(msg::LevelUpUnit, 1, Byte{0}, Byte{8}), "inherit_max_lv"},
        {message(msg::LevelUpUnit, 1, Byte{0}, Byte{9}), nullptr, true},
        {message(msg::BuySoulSlots, kOk, 55, 4), "buybagchenggong"},
        {message(msg::SellUnits, 1), "soul_sell_suc"},
        {message(msg::LinkedUnit, Byte{1}), "zhanshishibai"},
        {message(msg::LinkedWeapon, Byte{1}), "zhuangbeishibai", true},
        {message(msg::RateGame, kOk, 1), "judge_suc", true},
        {message(msg::RateGame, Byte{1}), "judge_err", true},
        {message(msg::AddFriend, "Mira", kOk), "talkaddfriend", true},
        {message(msg::AddFriend, "Mira", Byte{2}), "talkalreadyfriend", true},
        {message(msg::Chat, Byte{1}, "wuqi", "Rowan"), "dlg_dlgshow_res0", true},
        {message(msg::Chat, Byte{0}, "wuqi", "Rowan"), nullptr, true},
        {message(msg::Chat, Byte{1}, "wuqi", "Mira"), nullptr, true},
        {message(msg::ClaimGift, Byte{0}, 5, Byte{1}), "levelgiftnoreach", true},
        {message(msg::ClaimGift, Byte{1}, 5, Byte{1}), "starnoreach", true},
        {message(msg::ClaimGift, Byte{3}, 5, Byte{2}), "levelgiftalready", true},
    };
    for (const auto& [reply, key, keepsWaiting] : cases) {
        SCOPED_TRACE(toString(reply.id()));
        // A tip left by the row before would pass for this one's. The circle is likewise shown
        // afresh, since an earlier reply may have closed it.
        scene().removeChildByTag(circlescene::kQuickTipTag);
        circlescene::showcircle();
        deliver(reply);
        const Node* tip = scene().getChildByTag(circlescene::kQuickTipTag);
        EXPECT_EQ(tip ? desktop::textOf(*tip) : "", key ? getStringByName(key) : "");
        EXPECT_EQ(BusyCircle::current() != nullptr, keepsWaiting);
    }
}

TEST_F(HubTest, OffersTheWayToWhatIsShort) {
    // The result that means "too few crystals" differs by message: 1 for the two purchases, 3 for
    // the summon and the level-up.
    for (const Packet& reply :
         {message(msg::BuyStamina, Byte{1}), message(msg::BuySoulSlots, Byte{1}),
          message(msg::Summon, Byte{1}, Byte{1}, Byte{3}), message(msg::LevelUpUnit, 1, Byte{1}, Byte{3})}) {
        deliver(reply);
        ASSERT_TRUE(sees(picture("etc/addmoney_shuijing.png"))) << toString(reply.id());
        // Taken away so that the next row cannot pass on this dialog; the assertion above ends the
        // test before a null pointer could be used here.
        find<CLayerReChargeDlg>()->removeFromParent();
    }
    receive(msg::SummonByTicket, Byte{1}, Byte{1}, Byte{7});
    EXPECT_TRUE(sees(picture("etc/addmoney_hunluoquan.png")));
    // The same result 3 as in the loop, but with the byte before it at 0 instead of 1, leads to
    // another window.
    receive(msg::LevelUpUnit, 1, Byte{0}, Byte{3});
    EXPECT_TRUE(sees<CLayerGoLianjin>());
}

TEST_F(HubTest, AsksForWhatAReplyHasPutOutOfDate) {
    using Figures = std::array<std::uint32_t, 8>;
    // The requests are compared in order, not just as a set. A refused reply, such as the arena
    // line-up with result 1, must ask for nothing. For a claimed gift the eight figures decide:
    // all zeros ask for three lists, while figures set at places 5 and 7 also bring in the units
    // and weapons.
    const std::pair<Packet, std::vector<MessageId>> cases[] = {
        {message(msg::StaminaRegained), {msg::Stamina}},
        {message(msg::PricesChanged), {msg::Prices}},
        {message(msg::ClearLobbyBadge), {msg::LobbyBadges}},
        {message(msg::BuyStamina, kOk), {msg::Stamina}},
        {message(msg::LevelUpUnit, 1, Byte{0}, kOk, 0, 0), {msg::UnitUpdate}},
        {message(msg::ResetTalents, kOk, 2), {msg::Money}},
        {message(msg::ArenaLineup, kOk), {msg::UnitList}},
        {message(msg::ArenaLineup, Byte{1}), {}},
        {message(msg::MysteryShopBuy, kOk, Byte{0}), {msg::Fragments}},
        {message(msg::MysteryShopBuy, kOk, Byte{1}), {msg::UnitList}},
        {message(msg::DailyTaskReward, 1, kOk, 0, 0), {msg::Stamina, msg::Fragments, msg::UnitList}},
        {message(msg::ClaimGift, Byte{0}, 5, kOk, Figures{}), {msg::Gifts, msg::Stamina, msg::Money}},
        {message(msg::ClaimGift, Byte{0}, 5, kOk, Figures{0, 0, 0, 0, 0, 1, 0, 1}),
         {msg::Gifts, msg::Stamina, msg::UnitList, msg::WeaponList, msg::Money}},
    };
    for (const auto& [reply, expected] : cases) {
        // Drops what earlier rows, or the login, have asked for, so that only this reply's
        // requests are counted.
        server().forgetRequests();
        deliver(reply);
        // The requests must have reached the server before they are read below.
        ASSERT_TRUE(server().settle(*g_pNetMsgHandler));
        std::vector<MessageId> ids;
        for (const Packet& request : server().requests()) ids.push_back(request.id());
        EXPECT_EQ(ids, expected) << toString(reply.id());
    }
}

TEST_F(HubTest, ARosterOfExactlyOneFullChunkEndsWithTheEmptyOne) {
    // The leading 1 marks the first chunk, which replaces the units held before; the later chunks
    // carry 0 and add to it.
    Packet full = message(msg::UnitList, Byte{1}, 100);
    for (std::uint32_t uid = 1; uid <= 100; ++uid) full << ObjectUnitInfo{.uid = uid, .teamSlot = uid == 50 ? 2U : 0U};
    circlescene::showcircle();
    deliver(full);
    // A full chunk of 100 may have another behind it, so the wait goes on until a chunk announces
    // fewer.
    EXPECT_TRUE(BusyCircle::current());
    // A chunk that announces a full one is not the last, even when it is cut short.
    receive(msg::UnitList, Byte{0}, 100);
    EXPECT_TRUE(BusyCircle::current());
    receive(msg::UnitList, Byte{0}, 0);
    EXPECT_FALSE(BusyCircle::current());
    ASSERT_EQ(me().units.size(), 100U);
    // Unit 50 is the only one with a team slot, and members of the team are sorted to the front.
    EXPECT_EQ(me().units.front().uid, 50U);

    // Unit 70 takes slot 2, so 50 has to leave the team and 70 moves to the front in its place.
    receive(msg::ChangeLineup, kOk, 70, Byte{2});
    EXPECT_EQ(me().units.front().uid, 70U);
    EXPECT_FALSE(me().GetObjectUnitInfoByid(50)->inTeam());
}

TEST_F(HubTest, IgnoresTeamsAndSlotsThatDoNotExist) {
    receive(msg::Teams, Byte{3}, 0);
    // Team 5 does not exist, so team 3 from the first reply stays current. Of the four entries of
    // team, slot and unit, 7 names a team that does not exist, 8 has slot 0 and 9 has slot 5. Only
    // 10 is kept.
    receive(msg::Teams, Byte{5}, 4, Byte{5}, Byte{1}, 7, Byte{0}, Byte{0}, 8, Byte{3}, Byte{5}, 9, Byte{4}, Byte{4},
            10);
    decltype(me().teams) expected{};
    // Teams count from 0 and slots from 1 on the wire, so team 4 and slot 4 land here.
    expected[4][3] = 10;
    EXPECT_EQ(me().teams, expected);
    EXPECT_EQ(me().currentTeam, 3);
}

TEST_F(HubTest, KeepsFragmentsNearestFirstAndUpdatesThemInPlace) {
    const unitfragment& first = g_tables.fragments.at(0);
    const unitfragment& second = g_tables.fragments.at(1);
    // The second fragment is one short of its need and so comes first in the list, ahead of the
    // first one, of which a single piece is held.
    receive(msg::Fragments, 2, first.id, 1, second.id, second.needed - 1);
    receive(msg::FragmentChanged, kOk, first.id, first.needed);
    ASSERT_EQ(me().fragments.size(), 2U);
    EXPECT_EQ(me().fragments[0].distance, 1U);
    // Now complete, the first fragment is at distance 0 but keeps its place: a change updates the
    // entry and does not sort again.
    EXPECT_EQ(me().fragments[1].distance, 0U);
}

TEST_F(HubTest, ALaterPriceReplacesTheEarlier) {
    receive(msg::Prices, Byte{1}, PriceType::Stamina, 77, Byte{1});
    EXPECT_EQ(g_pGameInfo->priceOf(PriceType::Stamina), 77U);
}

TEST_F(HubTest, EachTalentTakesItsPointsOnce) {
    me().level = 30;
    receive(msg::Talents, 5, 4, 0, 9, 0, 0, 0, 3);
    EXPECT_EQ(unspentTalentPoints(me()), 6U);
    // The last word of the reply is the reset factor.
    EXPECT_EQ(me().talentResetFactor, 3U);
}

TEST_F(HubTest, EquipsEvolvesAndConsumesItems) {
    // Item 1 starts out worn by unit 9 in the place that item 2 is about to take.
    me().weapons = {{.itemId = 1, .ownerUnitId = 9, .equipPos = kPosArms}, {.itemId = 2}, {.itemId = 3}};
    receive(msg::EquipWeapon, 2, 9, Byte{1}, kPosArms, kOk);
    EXPECT_EQ(me().weapons[0].ownerUnitId, 0U);
    EXPECT_TRUE(me().weapons[1].wornBy(9));
    // Taking off item 1, which is no longer worn, must not strip item 2 from the same unit and
    // place.
    receive(msg::EquipWeapon, 1, 9, Byte{0}, kPosArms, kOk);
    EXPECT_TRUE(me().weapons[1].wornBy(9));
    receive(msg::EquipWeapon, 2, 9, Byte{0}, kPosArms, kOk);
    EXPECT_FALSE(me().weapons[1].wornBy(9));
    // The flag puts on whenever it is set.
    receive(msg::EquipWeapon, 2, 9, Byte{2}, kPosArms, kOk);
    EXPECT_TRUE(me().weapons[1].wornBy(9));

    receive(msg::StrengthenWeapon, 3, kOk, Byte{12}, kAttributes, 0);
    // The reply ends with items 1 and 2, which are used up and leave the list. Item 3 takes the
    // new attributes and stage but keeps level 12 from the strengthening.
    receive(msg::EvolveWeapon, 3, kOk, kAttributes, 6000, Byte{2}, 1, 2);
    ASSERT_EQ(me().weapons.size(), 1U);
    EXPECT_EQ(me().weapons[0].strengthenLevel, 12);
    EXPECT_EQ(me().weapons[0].evolveStage, 2);
    EXPECT_EQ(me().weapons[0].attr, kAttributes);
}

TEST_F(HubTest, AnEquipmentChunkOfANegativeCountAddsNothing) {
    // The same weapon follows the count both times. Sent as a 32-bit word, -1 becomes 0xFFFFFFFF,
    // which must not be read as a huge number of weapons. The leading 1 starts the list anew, so
    // the second round ends at 0 and not at 1.
    for (const auto& [count, expected] : {std::pair{1, 1U}, {-1, 0U}}) {
        Packet chunk = Packet(msg::WeaponList).writeU8(1).writeU32(static_cast<std::uint32_t>(count));
        server::writeWeapon(chunk, {.itemId = 7, .cellId = 1});
        deliver(chunk);
        EXPECT_EQ(me().weapons.size(), expected) << count;
    }
}

TEST_F(HubTest, PlacesBeastsOnlyAtPositionsThatExist) {
    // Only beast 100 is in the table, which lets the reply below name an unknown one, 999.
    g_tables.beasts = {{.id = 100, .type = 1}};
    receive(msg::Beasts, Byte{1}, Byte{1}, 0, Byte{3}, 1, 100, 480, Byte{1}, 2, 100, 479, Byte{2}, 3, 999, 0,
            Byte{200});
    const SummonBeasts& beasts = me().beasts;
    EXPECT_THAT(beasts.placed, ElementsAre(1, 2));
    // The level comes from the experience: 480 is just enough for level 2, and 479 is still level
    // 1. The unknown beast gets 12, and its position 200 puts it nowhere.
    EXPECT_THAT((std::array{beasts.list[0].level, beasts.list[1].level, beasts.list[2].level}), ElementsAre(2, 1, 12));

    // Position 3 does not exist, so this changes nothing. Beast 1 then moves from the first
    // position to the second, which empties the first and sends beast 2 off.
    receive(msg::PlaceBeast, kOk, 3, Byte{3});
    receive(msg::PlaceBeast, kOk, 1, Byte{2});
    EXPECT_THAT(beasts.placed, ElementsAre(0, 1));
    EXPECT_EQ(beasts.list[1].position, 0);
}

TEST_F(HubTest, FollowsAHeroThroughATrainingRoom) {
    const std::uint32_t hero = me().units.back().uid;
    receive(msg::TrainingRooms, Byte{1}, 0, Byte{0}, Byte{1}, 0, 0);
    // The list holds one room, number 0, so upgrading room 1 is what adds the second.
    receive(msg::UpgradeTrainingRoom, kOk, Byte{1}, Byte{2}, 0);
    receive(msg::StartTraining, kOk, Byte{1}, hero, 600, 50);
    ASSERT_EQ(me().trainingRooms.size(), 2U);
    // A reference into the vector: it also shows the state after the training ends, as long as no
    // room is added in between.
    const serverScarecrowInfo& room = me().trainingRooms[1];
    EXPECT_EQ(room.seconds, 600U);
    EXPECT_GE(room.timeStamp, kStartTime);

    receive(msg::FinishTraining, kOk, Byte{1}, 4321, 60, hero);
    EXPECT_EQ(me().units.back().exp, 4321U);
    // The hero and the seconds are cleared, while the course stays and the gain of 60 is kept.
    EXPECT_THAT((std::array<std::uint32_t, 4>{room.hero, room.course, room.seconds, room.gained}),
                ElementsAre(0, 2, 0, 60));
}

TEST_F(HubTest, ReadsTheCooperationStateAndItsNotes) {
    me().level = 61;
    // Filled beforehand, so that the 0 sent for the first place is seen to clear it.
    g_DispatchObjs[0].unit.uid = 5;
    const DispatchObj borrowed{.unit = {.uid = 8}, .combatPower = 900};
    receive(msg::DispatchState, kOk, Byte{3}, 0, 8, borrowed, 0, 0, kAttributes, 11, 12, 13, 40, 41, 1, 2, 3, 2);
    EXPECT_EQ(g_DispatchObjs[0].unit.uid, 0U);
    EXPECT_EQ(g_DispatchObjs[1].combatPower, 900U);
    // Each buff is twenty times its attribute, from 1 giving 20 to 6 giving 120.
    EXPECT_THAT(g_buffvalue, ElementsAre(20, 40, 60, 80, 100, 120));
    const DispatchInfo& info = g_dispatchInfo;
    EXPECT_THAT(info.stageReached, ElementsAre(1, 2, 3));
    EXPECT_THAT((std::array{info.triesLeft, info.stars, info.runningLine, info.tier}), ElementsAre(3, 40, 2, 2));

    // Only the tier is bounded: a note of a line that the game does not know still counts.
    receive(msg::DispatchNotes, 3, "Mira", Byte{3}, Byte{0}, 0, 0, "", "Odo", Byte{2}, Byte{1}, 0, 7, "", "Ada",
            Byte{0}, Byte{3}, 0, 5, "");
    ASSERT_EQ(g_vecDispatchNote.size(), 2U);
    EXPECT_EQ(g_vecDispatchNote[0].secondFigure, 7U);
    EXPECT_EQ(g_vecDispatchNote[1].line, 3U);
}

TEST_F(HubTest, KeepsFriendsAndRequestsWithoutDuplicates) {
    // Joins the names, so that one comparison covers who is in a list and in what order.
    const auto names = [](const std::vector<friendcell>& players) {
        std::string all;
        for (const friendcell& player : players) all += player.name;
        return all;
    };
    Packet list = message(msg::FriendList, Byte{4}, Byte{2});
    for (const char* name : {"A", "B"})
        (list.writeString(name) << Byte{1} << Byte{2} << 0 << 0).writeString("F") << 0 << true << 60;
    // The requests follow the friends, with a count of their own and without the last two fields
    // of a friend.
    list << Byte{2};
    for (const char* name : {"C", "D"}) (list.writeString(name) << Byte{1} << Byte{2} << 0 << 0).writeString("F") << 0;
    deliver(list);
    // One for each of the two friends whose flag was sent as true.
    EXPECT_EQ(me().pendingStaminaGifts, 2U);

    // Accepting moves C from the requests to the friends. The second reply names C again, and must
    // neither list it twice nor put Elm over Oak.
    receive(msg::AcceptFriend, "C", kOk, Byte{1}, Byte{2}, 0, 0, "Oak");
    receive(msg::AddFriend, "C", Byte{4}, Byte{1}, Byte{2}, 0, 0, "Elm");
    EXPECT_EQ(names(me().friends), "ABC");
    EXPECT_EQ(me().friends.back().familyName, "Oak");
    EXPECT_EQ(names(me().friendRequests), "D");

    // Result 1 takes the name off as well: the request of D goes without making a friend, and B
    // leaves the friends just as A does.
    receive(msg::AcceptFriend, "D", Byte{1});
    receive(msg::RemoveFriend, "A", kOk);
    receive(msg::RemoveFriend, "B", Byte{1});
    EXPECT_EQ(names(me().friends) + names(me().friendRequests), "C");
    EXPECT_EQ(me().pendingStaminaGifts, 1U);
}

TEST_F(HubTest, AnEmptyMailboxHasNoNewMail) {
    receive(msg::MailList, 0);
    EXPECT_FALSE(IsHadNewMail);
    // A single new mail raises the flag again after the empty list has left it down.
    receive(msg::NewMail, 1, Byte{0}, "Today", "Hello", "", Byte{0});
    EXPECT_TRUE(IsHadNewMail);
}

TEST_F(HubTest, TheDailyBadgeWantsMoreThanEachTargetAndBoxWhileTheListShowsWhatIsReached) {
    const DailyTasks& daily = g_pGameInfo->daily;
    g_tables.dailyTasks = {{.id = 1, .target = 9, .points = 5}, {.id = 2, .target = 3, .points = 30}};
    // The progress pairs with the table row by its place, whatever id it carries.
    receive(msg::DailyProgress, kOk, 0, 2, 7, 10, 8, 4);
    EXPECT_TRUE(canOpenDailyBox(daily));
    // The same progress, but with one box already opened, no longer opens another.
    receive(msg::DailyProgress, kOk, 1, 2, 7, 10, 8, 4);
    EXPECT_FALSE(canOpenDailyBox(daily));
    // A task exactly at its target counts nothing, and exactly 30 points open no box.
    receive(msg::DailyProgress, kOk, 0, 2, 1, 9, 2, 4);
    EXPECT_FALSE(canOpenDailyBox(daily));
    // Both tasks will count now, and together they give exactly 30.
    g_tables.dailyTasks = {{.id = 1, .target = 9, .points = 10}, {.id = 2, .target = 3, .points = 20}};
    receive(msg::DailyProgress, kOk, 0, 2, 1, 10, 2, 4);
    EXPECT_FALSE(canOpenDailyBox(daily));

    // In the list, 30 points do reach the box of 30, unlike the badge above. The 0 after that box
    // says that it is still unclaimed, and the 1 in the next reply that it is taken.
    receive(msg::DailyTaskList, 1, 1, 0, "Win", 3, 8, 30, 2, 30, 0, 60, 0);
    EXPECT_EQ(daily.tasks.at(0).progress, 3U);
    EXPECT_TRUE(canClaimListedReward(daily));
    receive(msg::DailyTaskList, 1, 1, 0, "Win", 3, 8, 30, 2, 30, 1, 60, 0);
    EXPECT_FALSE(canClaimListedReward(daily));
}

TEST_F(HubTest, StoresTheEventsAndTheSignIn) {
    const CGameInfo& game = *g_pGameInfo;
    // Kind 1 is the recharge event, while kinds 2, 3 and 4 share the one lottery flag.
    receive(msg::LimitedEvents, kOk, 1, Byte{0});
    receive(msg::LimitedEvents, kOk, 4, Byte{1});
    EXPECT_TRUE(game.openLotteries && !game.limitedRechargeOpen);
    // The lottery stays listed while one of its kinds runs, whichever kind the last reply was about.
    for (const int kind : {2, 3, 4}) receive(msg::LimitedEvents, kOk, kind, Byte{0});
    EXPECT_FALSE(game.openLotteries);
    receive(msg::LimitedEvents, kOk, 2, Byte{1});
    // Kind 4 ends, but kind 2 is still running and keeps the flag up.
    receive(msg::LimitedEvents, kOk, 4, Byte{0});
    EXPECT_TRUE(game.openLotteries);

    receive(msg::SpendingEvent, kOk, 500, Byte{1}, 100, "0,5,1");
    EXPECT_EQ(game.spending.secondsLeft, 500u);
    // The seconds are unsigned, so a top bit set is a long time still to run.
    receive(msg::SpendingEvent, kOk, 0x80000000U, Byte{1}, 100, "0,5,1");
    EXPECT_EQ(game.spending.secondsLeft, 0x80000000U);
    // With a count of 0 the 500 seconds sent along are dropped.
    receive(msg::SpendingEvent, kOk, 500, Byte{0});
    EXPECT_EQ(game.spending.secondsLeft, 0u);
    // Only a count of 0 ends the event: a negative one lists no rewards but keeps its time.
    receive(msg::SpendingEvent, kOk, 500, Byte{0xFF});
    EXPECT_EQ(game.spending.secondsLeft, 500u);
    EXPECT_TRUE(game.spending.rewards.empty());

    receive(msg::TimeSoulEvent, kOk, "May 1", "May 9", -5, Byte{1}, 10, "1,5,1");
    // Unlike those of the spending event, these seconds are signed, and a negative rest is kept as
    // it came.
    EXPECT_EQ(game.soulRewards.at(0).secondsLeft, -5);
    EXPECT_EQ(game.newSoulRewards.at(0).rewards, "1,5,1");

    receive(msg::SignInState, 0, 3);
    // A refused sign-in must not mark today as done; the accepted one below does.
    receive(msg::SignIn, Byte{1}, 1);
    EXPECT_FALSE(g_bCheckToday);
    receive(msg::SignIn, kOk, 1, 4);
    EXPECT_TRUE(g_bCheckToday);
}

TEST_F(HubTest, SurvivesEmptyAndRandomMessages) {
    // The handlers that call the lobby or the map meet them absent as well as present.
    for (const LayerTag screen : {LAYER_LOBBY, LAYER_MAP, LAYER_SOCIAL}) {
        SCOPED_TRACE(static_cast<int>(screen));
        // Switched directly and not by a tap, with a step to let the new screen settle in before
        // the messages arrive.
        state().ChangeLayer(screen);
        step();
        for (const hub::Route& route : allRoutes()) {
            // Nothing at all, a few bytes that break off within the first fields, and two lengths
            // that let a handler read further into its lists.
            for (const int size : {0, 3, 40, 2000}) {
                // The first byte says "success", so that the rest is read.
                Packet packet(route.id);
                for (int index = 0; index < size; ++index) packet.writeU8(index == 0 ? 0 : rng::next() >> 8);
                deliver(packet);
            }
        }
    }
    // Noise may change the player's state, but the current team is used as an index and must stay
    // in range, and random counts must not swell the roster.
    EXPECT_LT(me().currentTeam, kSavedTeams);
    EXPECT_LT(me().units.size(), 200U);
    // Such as the picture of VIP level 200.
    assets::forgetMissing();
}

}  // namespace
}  // namespace kavo::test
