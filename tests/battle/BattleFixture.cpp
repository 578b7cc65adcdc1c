/*
 * Brings a test from a logged-in account to a running battle and then plays it by touch. SetUp
 * puts up the plain home state and logs in. enterBattle asks the server for a map, lets the test
 * change the start data and switches to the battle state, whose screen battle() then finds in the
 * scene. The playing helpers wait until the board asks for a move or a line before they touch the
 * slot centers. The steps share globals: g_pMyInfo, g_nCombatMapID, g_ucCard and g_pStateMgr.
 */
#include "battle/BattleFixture.h"

#include "core/data/CMyInfo.h"
#include "core/data/tables/EquipmentTables.h"
#include "core/net/Requests.h"

namespace kavo::test {
namespace {

constexpr int kMostTurns = 300;

class HomeState : public IState {
    void Load() override { createScene(); }
    void PaserMsg(Packet& packet) override {
        if (packet.id() == msg::BattleStart && packet.readU8() == 0) (void)RecvGame_Start(packet);
    }
};

}  // namespace

void BattleFixture::enterBattle(std::uint32_t mapId, const std::function<void()>& adjust, Where where) {
    fetchPlayer();
    // Cleared before the request, or the id of an earlier battle would end the wait below before
    // the reply is in.
    g_nCombatMapID = 0;
    g_pNetMsgHandler->SendMsg(battleStartRequest(mapId));
    waitUntil([] { return g_nCombatMapID != 0; }, kFramesPerSecond, where);
    if (adjust) adjust();
    enterBattleState(where);
}

void BattleFixture::enterBattleState(Where where) {
    g_pStateMgr->request(StateId::Combat);
    waitFor<CLayerCombat>(kPatience, where);
}

void BattleFixture::dealOnly(int moveKind, int combatType) {
    // Move kind 3 with combat type 4 gives the byte 34, which CardDeck takes apart again.
    g_ucCard.fill(static_cast<std::uint8_t>(moveKind * 10 + combatType));
}

void BattleFixture::stripBonuses() {
    CMyInfo& player = *g_pMyInfo;
    player.weapons.clear();
    player.talentLevels = {};
    player.lineupBonus = {};
    player.partnerBonus = {};
    player.stones = {};
}

void BattleFixture::fetchPlayer() {
    sendRequests({msg::Profile, msg::Money, msg::MapResults, msg::Stones, msg::FinishedGuides});
    step(2);
    const server::Account player = account();
    g_pMyInfo->units = player.units;
    g_pMyInfo->weapons = player.weapons;
    for (serverWeaponInfo& weapon : g_pMyInfo->weapons) weapon.cell = GetWeaponCellByid(weapon.cellId);
    g_pMyInfo->talentLevels = player.talentLevels;
    g_pMyInfo->CalLineup();
}

CLayerCombat& BattleFixture::battle() const {
    // The cast throws std::bad_cast when the first child is of another class, so call this only
    // while the battle screen is up.
    return dynamic_cast<CLayerCombat&>(*g_pStateMgr->current()->scene()->getChildren().front());
}

void BattleFixture::waitForMove(Where where) {
    waitUntil([this] { return state().awaitsMove(); }, kPatience, where);
}

void BattleFixture::waitForLine(Where where) {
    waitUntil([this] { return state().awaitsLine(); }, kPatience, where);
}

void BattleFixture::playMove(int slot, Where where) {
    waitForMove(where);
    tap(slotCenter(slot));
}

void BattleFixture::drawLine(const std::vector<int>& slots, Where where) {
    waitForLine(where);
    std::vector<Point> path;
    for (const int slot : slots) path.push_back(slotCenter(slot));
    drag(path);
}

void BattleFixture::playUntil(const std::function<bool()>& condition, Where where) {
    const auto needsTouch = [&] { return !isOver() && (state().awaitsMove() || state().awaitsLine()); };
    for (int turn = 0; turn < kMostTurns && !condition(); ++turn) {
        if (needsTouch()) state().awaitsMove() ? playMove(0) : drawLine({0, 1, 2, 3});
        waitUntil([&] { return condition() || needsTouch(); }, kPatience, where);
    }
    // A loop that ran out of turns ends here, where the condition has to hold almost at once.
    waitUntil(condition, 1, where);
}

void BattleFixture::walkToFight(Where where) {
    playUntil([this] { return state().awaitsLine(); }, where);
}

void BattleFixture::SetUp() {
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

}  // namespace kavo::test
