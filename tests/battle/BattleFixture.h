// The fixture of tests that play a battle: a veteran is logged in, and a bare screen stands in for the main state.
//
//     TEST_F(FightTest, ALineHurtsTheEnemy) {
//         enterBattle(1003, [] { dealOnly(kMoveThreeForward, kCardSword); });
//         walkToFight();
//         drawLine({0, 1, 2});
//     }
#pragma once

#include "battle/CLayerCombat.h"
#include "core/data/tables/EquipmentTables.h"
#include "core/net/CNetMsgHandler.h"
#include "core/state/CStateMgr.h"
#include "server/Account.h"
#include "support/SceneTest.h"

namespace kavo::test {

class BattleFixture : public SceneTest {
public:
    // Enough for a whole battle.
    static constexpr int kBattleFrames = 600 * kFramesPerSecond;

    // Asks the server for the battle and returns on the screen's first frame. `adjust` runs between the server's reply
    // and the building of the screen: it may change the start data, `g_pMyInfo` and `g_tables`.
    void enterBattle(std::uint32_t mapId, const std::function<void()>& adjust = {}, Where where = Where::current()) {
        fetchPlayer();
        g_nCombatMapID = 0;
        g_pNetMsgHandler->SendMsg(battleStartRequest(mapId));
        waitUntil([] { return g_nCombatMapID != 0; }, kFramesPerSecond, where);
        if (adjust) adjust();
        enterBattleState(where);
    }
    // For the battles that the server does not deal; set `g_bWorldBoss` or `g_bOpenCG` first.
    void enterBattleState(Where where = Where::current()) {
        g_pStateMgr->request(StateId::Combat);
        waitFor<CLayerCombat>(kPatience, where);
    }
    // Makes every dealt card the same.
    static void dealOnly(int moveKind, int combatType) {
        g_ucCard.fill(static_cast<std::uint8_t>(moveKind * 10 + combatType));
    }

    // The server's copy of the player. `enterBattle` brings the client's up to date.
    void editAccount(const std::function<void(server::Account&)>& edit) { server().editAccount(kAccount, edit); }
    server::Account account() {
        server::Account copy;
        editAccount([&copy](server::Account& account) { copy = account; });
        return copy;
    }
    void fetchPlayer() {
        for (const MessageId id : {msg::Profile, msg::Money, msg::MapResults, msg::Stones, msg::FinishedGuides}) {
            g_pNetMsgHandler->SendMsg(Packet(id));
        }
        step(2);
        const server::Account player = account();
        g_pMyInfo->units = player.units;
        g_pMyInfo->weapons = player.weapons;
        for (serverWeaponInfo& weapon : g_pMyInfo->weapons) weapon.cell = GetWeaponCellByid(weapon.cellId);
        g_pMyInfo->talentLevels = player.talentLevels;
        g_pMyInfo->CalLineup();
    }

    CLayerCombat& battle() const {
        return dynamic_cast<CLayerCombat&>(*g_pStateMgr->current()->scene()->getChildren().front());
    }
    BattleState& state() const { return battle().state(); }
    template <class Component>
    Component& part() const {
        return battle().part<Component>();
    }

    // The slots are two rows of four.
    static Point slotCenter(int slot) { return {58 + 121 * (slot % 4), 625 + 104 * (slot / 4)}; }

    void waitForMove(Where where = Where::current()) {
        waitUntil([this] { return state().awaitsMove(); }, kPatience, where);
    }
    void waitForLine(Where where = Where::current()) {
        waitUntil([this] { return state().awaitsLine(); }, kPatience, where);
    }
    // These two wait until the board takes them.
    void playMove(int slot, Where where = Where::current()) {
        waitForMove(where);
        tap(slotCenter(slot));
    }
    void drawLine(const std::vector<int>& slots, Where where = Where::current()) {
        waitForLine(where);
        std::vector<Point> path;
        for (const int slot : slots) path.push_back(slotCenter(slot));
        drag(path);
    }

    // Plays the first move card, and draws along the top row in fights, until the condition holds.
    void playUntil(const std::function<bool()>& condition, Where where = Where::current()) {
        const auto needsTouch = [&] {
            const bool over = state().m_bResultSent || state().m_bPartyDead;
            return !over && (state().awaitsMove() || state().awaitsLine());
        };
        for (int turn = 0; turn < kMostTurns && !condition(); ++turn) {
            if (needsTouch()) state().awaitsMove() ? playMove(0) : drawLine({0, 1, 2, 3});
            waitUntil([&] { return condition() || needsTouch(); }, kPatience, where);
        }
        waitUntil(condition, 1, where);
    }
    // Until the first line can be drawn.
    void walkToFight(Where where = Where::current()) {
        playUntil([this] { return state().awaitsLine(); }, where);
    }

protected:
    void SetUp() override {
        GameTest::SetUp();
        g_pStateMgr = std::make_unique<CStateMgr>([](StateId id, StateId loadingTarget) -> Ref<IState> {
            if (id == StateId::Combat || id == StateId::Loading) return CStateMgr::createState(id, loadingTarget);
            return makeRef<HomeState>();
        });
        g_pStateMgr->request(StateId::Main);
        waitForState(StateId::Main);
        logIn();
        fetchPlayer();
    }

private:
    static constexpr int kMostTurns = 300;

    class HomeState : public IState {
        void Load() override { createScene(); }
        void PaserMsg(Packet& packet) override {
            if (packet.id() == msg::BattleStart && packet.readU8() == 0) RecvGame_Start(packet);
        }
    };
};

}  // namespace kavo::test
