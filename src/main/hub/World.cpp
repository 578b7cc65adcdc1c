// The way into a battle, the map results, the cooperation ("dispatch") mode, the mine, the spa and the mushroom field.
#include <optional>

#include "battle/BattleReturn.h"
#include "battle/BattleStart.h"
#include "core/data/CMyInfo.h"
#include "core/login/LayerLoginNewWeb.h"
#include "main/CLayerMain.h"
#include "main/CStateMain.h"
#include "main/DispatchNote.h"
#include "main/hub/Hub.h"
#include "main/lobby/CLayerLobby2.h"
#include "shop/spa/CSpaMgr.h"
#include "ui/Modal.h"
#include "ui/circlescene.h"
#include "world/dispatch/DispatchRules.h"
#include "world/map/CLayerMap.h"
#include "world/mining/CMiningMgr.h"
#include "world/mushroom/CMushroomMgr.h"

namespace kavo::hub {
namespace {

void onBattleStart(CStateMain& state, Packet& packet) {
    auto* map = state.screen<CLayerMap>();
    // Zero lets the battle go ahead; any other value is the refusal code, passed to the map if it
    // is open and to the main frame otherwise.
    if (const std::uint8_t refusal = packet.readU8()) {
        return map ? map->CombatFaild(refusal) : state.frame().CombatFaild(refusal);
    }
    if (!RecvGame_Start(packet)) {
        circlescene::hidecircle();
        return;
    }
    if (map) {
        // The open map starts the battle itself. From the lobby the state enters the game, and
        // from other screens nothing more happens here.
        map->StartCombat(g_nCombatMapID);
    } else if (state.screen<CLayerLobby2>()) {
        state.MainEnterGame();
    }
}

// The client core has stored the results.
void onMapResults(CStateMain& state, Packet&) {
    // The map is redrawn only if it is the current screen. The guide, the flag and the
    // announcement page follow on every screen.
    if (auto* map = state.screen<CLayerMap>()) map->onMapResults();
    state.frame().RefreshGuide();
    g_bMapResAccept = true;
    openOnScene(LayerLoginNewWeb::createonly(getAnnouncementRealUrl()), kNoticePageModal);
    circlescene::hidecircle();
}

// The mode's state as one reply gives it; none when the reply is a refusal or ends too soon.
struct DispatchStateReply {
    DispatchInfo info;
    DispatchParty party{};
    Attributes buffs{};
};

// Reads into a local copy, so a refusal or a short reply leaves the mode's globals untouched.
std::optional<DispatchStateReply> readDispatchState(Packet& packet) {
    if (!succeeded(packet)) return std::nullopt;
    // Starting from the present info keeps the fields that the reply does not carry. The party and
    // the buffs start empty.
    DispatchStateReply reply{g_dispatchInfo};
    DispatchInfo& info = reply.info;
    info.triesLeft = packet.readU8();
    for (DispatchObj& slot : reply.party) {
        // A zero stands for an empty slot with no object after it. Reading one anyway would shift
        // everything that follows in the packet.
        if (packet.readU32() != 0) slot = packet.read<DispatchObj>();
    }
    // The reply gives levels and the game keeps percents. If kBuffPercentPerLevel were 5, level 3
    // would be stored as 15.
    for (auto& percent : reply.buffs) percent = packet.readU32() * kBuffPercentPerLevel;
    packet >> info.bestResult >> info.stars >> info.entryFigure >> info.stageReached >> info.runningLine;
    if (packet.wasShort()) return std::nullopt;
    return reply;
}

void onDispatchState(CStateMain& state, Packet& packet) {
    circlescene::hidecircle();
    auto* map = state.screen<CLayerMap>();
    std::optional<DispatchStateReply> reply = readDispatchState(packet);
    if (!reply) {
        // After a cooperation battle the map has been waiting unseen.
        if (map) map->setVisible(true);
        return;
    }

    g_dispatchInfo = reply->info;
    // The tier depends on the player's own level, so it replaces the one copied along with the
    // info.
    g_dispatchInfo.tier = dispatchTierOf(g_pMyInfo->level);
    g_DispatchObjs = reply->party;
    g_buffvalue = reply->buffs;
    // The lineups are derived from the party, so they follow its assignment. The map starts last,
    // when all the globals belong to the same reply.
    g_lineupDispatch = partyLineups(g_DispatchObjs);
    if (map) map->StartDispatch();
}

void onDispatchNotes(CStateMain&, Packet& packet) {
    circlescene::hidecircle();
    g_vecDispatchNote = packet.readList(packet.readU32(), [](Packet& in) {
        // The braces fix the order of the six reads, as in the packet.
        return DispatchNote{in.readString(), in.readU8(), in.readU8(), in.readU32(), in.readU32(), in.readString()};
    });
    // Notes with a tier out of range are dropped, so the tiers of those that remain lie between 0
    // and kDispatchTiers - 1.
    std::erase_if(g_vecDispatchNote, [](const DispatchNote& note) { return note.tier >= kDispatchTiers; });
}

// One handler serves all four mining messages; the sub id tells the manager which one it has. The
// spa and the mushroom field work the same way.
void onMining(CStateMain&, Packet& packet) {
    mine().parseMsg(packet, packet.id().sub);
}

void onSpa(CStateMain&, Packet& packet) {
    spa().parseMsg(packet, packet.id().sub);
}

// The clock message has its own parser in the spa manager and needs no sub id.
void onServerClock(CStateMain&, Packet& packet) {
    spa().parseTime(packet);
}

void onMushrooms(CStateMain&, Packet& packet) {
    mushrooms().parseMsg(packet, packet.id().sub);
}

constexpr Route kRoutes[] = {
    {msg::MiningState, onMining},
    {msg::MiningStart, onMining},
    {msg::MiningCollect, onMining},
    {msg::MiningUpgrade, onMining},
    {msg::MushroomField, onMushrooms},
    {msg::MushroomUseMedicine, onMushrooms},
    {msg::MushroomPick, onMushrooms},
    {msg::MushroomRipen, onMushrooms},
    {msg::MushroomStock, onMushrooms},
    {msg::BattleStart, onBattleStart},
    {msg::MapResults, onMapResults},
    {msg::DispatchState, onDispatchState},
    {msg::DispatchNotes, onDispatchNotes},
    {msg::SpaState, onSpa},
    {msg::SpaBathe, onSpa},
    {msg::SpaUpgrade, onSpa},
    {msg::ServerClock, onServerClock},
};

}  // namespace

Routes worldRoutes() {
    return kRoutes;
}

}  // namespace kavo::hub
