// The first-level dispatch between the practice server and a state that only notes what reaches it.
#include <gmock/gmock.h>

#include "core/CSingleton.h"
#include "core/data/CBag.h"
#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "core/data/ccItemBags.h"
#include "core/data/tables/GameTables.h"
#include "core/net/CNetMsgHandler.h"
#include "core/net/CNetMsgMgr.h"
#include "core/net/MessageIds.h"
#include "core/state/CStateMgr.h"
#include "opening/CLayerStartCGMgr.h"
#include "server/Account.h"
#include "server/PracticeServer.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class NotingState : public IState {
public:
    void PaserMsg(Packet& packet) override {
        EXPECT_EQ(packet.cursor(), Packet::kHeaderSize);
        seen.push_back(packet.id());
    }
    void ResetWeather() override { weatherShown = g_pGameInfo->weather; }

    std::vector<MessageId> seen;
    int weatherShown = 0;
};

class Dispatch : public testing::Test {
protected:
    Dispatch() {
        g_pMyInfo = std::make_unique<CMyInfo>();
        g_pGameInfo = std::make_unique<CGameInfo>();
        g_pItemBag = std::make_unique<ccItemBags>();
        g_pStateMgr =
            std::make_unique<CStateMgr>([](StateId, StateId) -> Ref<IState> { return makeRef<NotingState>(); });
        g_pNetMsgHandler = std::make_unique<CNetMsgHandler>([this](Packet& packet) { m_dispatcher.PaserMsg(packet); });
        g_pNetMsgHandler->StartNetWork();
        g_pGameInfo->account = "ann";
        g_pGameInfo->password = "secret";

        enterState(StateId::Login);
        g_pNetMsgHandler->Init(server::PracticeServer::kHost, m_server.gamePort(), false);
        exchange();
    }

    ~Dispatch() override {
        g_pNetMsgHandler.reset();
        g_pStateMgr.reset();
        forgetOpening();
        destroySingletons();
        g_tables = {};
    }

    static CMyInfo& me() { return *g_pMyInfo; }
    static NotingState& state() { return *g_pStateMgr->currentAs<NotingState>(); }

    static void enterState(StateId id) {
        g_pStateMgr->request(id);
        g_pStateMgr->update(false, 0);
    }

    // Enough rounds for the longest chain of requests and replies.
    void exchange() {
        for (int round = 0; round < 5; ++round) {
            ASSERT_TRUE(m_server.settle(*g_pNetMsgHandler));
            g_pNetMsgHandler->NetCheck();
        }
    }

    void enterGame() {
        account([](server::Account& account) { account.openingStep = kOpeningBattleDone; });
        ask(Packet(msg::EnterServer).writeU16(2));
        enterState(StateId::Main);
        m_server.forgetRequests();
    }

    void account(const std::function<void(server::Account&)>& edit) { m_server.editAccount("ann", edit); }

    void ask(const Packet& request) {
        g_pNetMsgHandler->SendMsg(request);
        exchange();
    }

    void receive(Packet message) { m_dispatcher.PaserMsg(message); }

    std::vector<MessageId> sent() {
        exchange();
        std::vector<MessageId> ids;
        for (const Packet& request : m_server.requests()) ids.push_back(request.id());
        m_server.forgetRequests();
        return ids;
    }

    server::PracticeServer m_server{{}};
    CNetMsgMgr m_dispatcher;
};

TEST_F(Dispatch, AnswersTheHelloWithTheLoginAndPassesBothOn) {
    Packet login = m_server.requests(msg::Login).at(0);
    EXPECT_EQ(login.readString(), "ann");
    EXPECT_EQ(login.readString(), "secret");
    EXPECT_EQ(login.readString(), g_pGameInfo->versionLabel);
    EXPECT_THAT(state().seen, ElementsAre(msg::Hello, msg::Login));
}

TEST_F(Dispatch, LogsInAgainUnseenAndThenSendsTheHeldMessage) {
    enterGame();
    m_server.cutLink();
    exchange();
    g_pNetMsgHandler->SendMsg(Packet(msg::Money));

    EXPECT_THAT(sent(),
                ElementsAre(msg::Hello, msg::Login, msg::EnterServer, msg::Profile, msg::MapResults, msg::Money));
    EXPECT_EQ(g_pGameInfo->enteredServerId, 2);
    EXPECT_FALSE(g_pNetMsgHandler->isHolding());
    EXPECT_THAT(state().seen, testing::Contains(msg::Money));
    EXPECT_THAT(state().seen, testing::Each(Field(&MessageId::main, testing::Ne(0))));
}

TEST_F(Dispatch, ARefusedSecondLoginKeepsTheMessageHeld) {
    enterGame();
    m_server.cutLink();
    exchange();
    g_pGameInfo->password = "stale";
    g_pNetMsgHandler->SendMsg(Packet(msg::Money));

    EXPECT_THAT(sent(), testing::Not(testing::Contains(msg::Money)));
    EXPECT_TRUE(g_pNetMsgHandler->isHolding());
    EXPECT_THAT(state().seen, ElementsAre(msg::Login));
}

TEST_F(Dispatch, TheOpeningStepChoosesTheNextState) {
    const struct {
        int step;
        bool tutorial;
        bool newUser;
        StateId requested;
    } cases[] = {
        {0, false, false, StateId::OpeningMovie}, {1, true, true, StateId::None},   {1, true, false, StateId::Main},
        {2, true, true, StateId::None},           {3, false, false, StateId::Main},
    };
    enterGame();
    for (const auto& [step, tutorial, newUser, requested] : cases) {
        g_bTutorial = tutorial;
        g_bNewUser = newUser;
        g_pStateMgr->request(StateId::None);
        receive(Packet(msg::OpeningStep).writeU8(step));

        EXPECT_EQ(g_pStateMgr->requestedId(), requested) << step;
        EXPECT_EQ(CSingleton<CLayerStartCGMgr>::getMe()->m_ucOpeningStep, step);
        EXPECT_EQ(sent().size(), step >= 2 ? 1U : 0U) << step;
    }

    g_bTutorial = false;
    g_bNewUser = false;
    g_pStateMgr->request(StateId::None);
    receive(Packet(msg::OpeningStep));
    EXPECT_EQ(g_pStateMgr->requestedId(), StateId::None);
    EXPECT_EQ(CSingleton<CLayerStartCGMgr>::getMe()->m_ucOpeningStep, kOpeningBattleDone);
}

TEST_F(Dispatch, ThePlayersFiguresArriveAsTheServerKeepsThem) {
    account([](server::Account& account) {
        account.name = "Ann";
        account.exp = 700;
        account.gold = 11;
        account.crystals = 22;
        account.skillStones = 33;
        account.summonTickets = 44;
        account.stamina = 55;
        account.vipLevel = 6;
        account.divinationPosition = 3;
        account.mapStars = {{1002, 1}, {1001, 3}, {2010001, 2}};
        account.items = {{9, 60001, 4}};
    });
    enterGame();
    ask(Packet(msg::Profile));
    EXPECT_EQ(std::tie(me().name, me().level, me().vipLevel, me().stones.position), std::tuple("Ann", 3, 6, 3));
    EXPECT_EQ(std::tie(me().gold, me().crystals, me().stamina), std::tuple(11U, 22U, 55U));

    for (const MessageId id : {msg::Money, msg::Stamina, msg::MapResults}) ask(Packet(id));
    EXPECT_EQ(std::tie(me().gold, me().crystals, me().skillStones, me().summonTickets), std::tuple(11U, 22U, 33U, 44U));
    EXPECT_GT(me().secondsToNextStamina, 300U);
    EXPECT_EQ(me().newestMapId, 1002U);
    EXPECT_EQ(me().GetStarByMapid(2010001), 2);
    EXPECT_THAT(g_pItemBag->items(), ElementsAre(ccItemInstance{9, 60001, 4}));

    ask(Packet(msg::ChangeHeadIcon).writeU8(4));
    ask(Packet(msg::ChangeHeadIcon).writeU8(200));
    EXPECT_EQ(me().headIcon, 4);
}

TEST_F(Dispatch, OnlyWornStonesWithinTheTablesGiveABonus) {
    g_tables.stones = {{.kind = 6, .quality = 1, .valuePerLevel = 10},
                       {.kind = 7, .quality = 0, .valuePerLevel = 10},
                       {.kind = 8, .quality = 4, .valuePerLevel = 10},
                       {.kind = 200, .quality = 0, .valuePerLevel = 10}};
    account([](server::Account& account) {
        account.stoneChips = 5;
        account.stones = {{1, 6, 1, 1, 480}, {2, 7, 0, 0, 0}, {3, kStoneChip}, {4, 8, 4, 2, 0}, {5, 200, 0, 3, 0}};
    });
    enterGame();
    me().stones.bonus[1] = 99;

    receive(Packet(msg::WearStone).writeU32(1).writeU8(1).writeU8(1));
    EXPECT_THAT(sent(), IsEmpty());
    receive(Packet(msg::WearStone).writeU32(1).writeU8(1).writeU8(0));
    EXPECT_THAT(sent(), ElementsAre(msg::Stones));

    EXPECT_EQ(me().stones.list.size(), 2U);
    EXPECT_EQ(me().stones.chips, 5U);
    EXPECT_EQ(me().stones.bonus, (StoneBonuses{0, 0, 0, 0, 0, 0, 30}));
}

TEST_F(Dispatch, ADivinationYieldsAStoneAChipOrNothing) {
    const auto divine = [this](int result, int position, int kind) {
        receive(Packet(msg::Divine)
                    .writeU8(result)
                    .writeU8(0)
                    .writeU8(position)
                    .writeU8(kind)
                    .writeU8(2)
                    .writeU32(77)
                    .writeU32(0));
    };
    RuneStones& stones = me().stones;
    stones.freeDivinations = 2;
    divine(0, 1, kStoneCritical);
    divine(0, 2, kStoneChip);
    divine(0, 3, kStoneNone);
    divine(1, 5, kStoneHp);

    EXPECT_THAT(stones.list, ElementsAre(testing::FieldsAre(77, kStoneCritical, 2, 0, 0)));
    EXPECT_EQ(std::tie(stones.chips, stones.freeDivinations), std::tuple(1U, 0));
    receive(Packet(msg::JumpDivination).writeU8(0));
    EXPECT_EQ(stones.position, 3) << "a jump without the crystal total";
    receive(Packet(msg::JumpDivination).writeU8(0).writeU32(10));
    EXPECT_EQ(std::tie(stones.previousPosition, stones.position), std::tuple(3, 4));
}

TEST_F(Dispatch, TheChatLogKeepsTheNewestLines) {
    Packet history = Packet(msg::OfflineChat).writeU16(0xFFFF);
    for (int i = 0; i < 60; ++i) {
        history.writeString("Bob").writeU8(1).writeU8(2).writeString(std::to_string(i)).writeString("unused");
    }
    receive(history);
    EXPECT_EQ(me().whisperName, "");
    receive(
        Packet(msg::Chat).writeU8(3).writeString("psst").writeString("Cy").writeU8(4).writeU8(5).writeU32(6).writeU32(
            7));

    ASSERT_EQ(g_pGameInfo->chatLog.size(), 49U);
    EXPECT_THAT(g_pGameInfo->chatLog.front(), testing::FieldsAre(3, "12", "Bob", 1, 0, 0, 2));
    EXPECT_THAT(g_pGameInfo->chatLog.back(), testing::FieldsAre(3, "psst", "Cy", 4, 6, 7, 5));
    EXPECT_EQ(me().whisperName, "Cy");
}

TEST_F(Dispatch, GiftsAreSortedByKindAndOnlyStarGiftsStayOnceClaimed) {
    Packet reply = Packet(msg::Gifts).writeU32(5);
    for (const auto& [kind, claimed] : {std::pair{0, 0}, {0, 1}, {1, 1}, {2, 0}, {99, 0}}) {
        reply.writeU32(kind);
        for (int word = 1; word <= 12; ++word) reply.writeU32(word);
        reply.writeU32(claimed);
    }
    receive(reply.writeU32(1).writeU32(600).writeU32(0).writeU32(1).writeU32(30));

    const Gifts& gifts = g_pGameInfo->gifts;
    ASSERT_EQ(gifts.of(GiftKind::Level).size(), 1U);
    const BonusDetail& star = gifts.of(GiftKind::Star).at(0);
    EXPECT_EQ(std::tie(star.unitId, star.unitCount, star.weaponId, star.starsNeeded), std::tuple(6U, 7U, 8U, 12U));
    EXPECT_THAT(gifts.of(GiftKind{2}), IsEmpty());
    EXPECT_EQ(std::tie(gifts.onlineGiftSeconds, gifts.recharged), std::tuple(600, 30U));

    receive(Packet(msg::Gifts));
    EXPECT_THAT(gifts.of(GiftKind::Star), IsEmpty());
}

TEST_F(Dispatch, ItemStacksChangeInPlace) {
    receive(Packet(msg::ItemBag).writeU32(2) << ccItemInstance{1, 10, 1} << ccItemInstance{2, 20, 1});
    receive(Packet(msg::ItemChanged).writeU8(0) << ccItemInstance{3, 30, 1});
    receive(Packet(msg::ItemChanged).writeU8(0) << ccItemInstance{1, 10, 9});
    receive(Packet(msg::ItemChanged).writeU8(1) << ccItemInstance{4, 40, 1});
    receive(Packet(msg::ItemRemoved).writeU8(0).writeU32(2));
    receive(Packet(msg::ItemRemoved).writeU8(1).writeU32(3));
    receive(Packet(msg::ItemRemoved).writeU8(0).writeU32(8));

    EXPECT_THAT(g_pItemBag->items(), ElementsAre(ccItemInstance{1, 10, 9}, ccItemInstance{3, 30, 1}));
}

TEST_F(Dispatch, TheCountBagAsksForItsCountsAndFollowsChanges) {
    enterGame();
    CBag bag;
    EXPECT_THAT(sent(), ElementsAre(msg::ItemCounts));

    bag.parseMsg(Packet(msg::ItemCountChanged).writeU32(1).writeU32(5).rewind(), msg::ItemCountChanged.sub);
    EXPECT_EQ(bag.getItemCount(1), 5U);
    bag.parseMsg(Packet(msg::ItemCounts).writeU8(1).writeU32(2).writeU32(7).rewind(), msg::ItemCounts.sub);
    EXPECT_EQ(bag.getItemCount(1), 0U);
    EXPECT_EQ(bag.getItemCount(2), 7U);
}

TEST_F(Dispatch, TakesTheServersNotices) {
    for (const auto& [where, text] : {std::pair{0, "first"}, {2, "second"}, {1, "urgent"}}) {
        receive(Packet(msg::NoticeBoard).writeU8(where).writeU32(1).writeU32(0xFF0000).writeString(text));
    }
    const auto says = [](const char* text) { return ElementsAre(Field(&structBoard::text, text)); };
    EXPECT_THAT(g_pGameInfo->boardQueue, ElementsAre(says("urgent"), says("first"), says("second")));

    receive(Packet(msg::Weather).writeU8(2));
    EXPECT_EQ(state().weatherShown, 2);

    for (const auto& [bossState, mapId] : {std::pair{1, 8U}, {0, 8U}, {2, 0U}}) {
        receive(Packet(msg::WorldBossState).writeU32(8).writeU32(bossState));
        EXPECT_EQ(std::tie(me().worldBoss.mapId, me().worldBoss.open), std::tuple(mapId, bossState == 1));
    }
}

}  // namespace
}  // namespace kavo::test
