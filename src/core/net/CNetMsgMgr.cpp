#include "core/net/CNetMsgMgr.h"

#include "core/CSingleton.h"
#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "core/data/MostOwned.h"
#include "core/data/ccItemBags.h"
#include "core/data/tables/FindRow.h"
#include "core/net/CNetMsgHandler.h"
#include "core/net/MessageIds.h"
#include "core/net/PlayerMessages.h"
#include "core/net/Relogin.h"
#include "core/platform/AppShell.h"
#include "core/platform/ShellValues.h"
#include "core/state/CStateMgr.h"
#include "equipment/stones/StoneMessages.h"
#include "main/CStateMain.h"
#include "opening/CLayerStartCG.h"
#include "opening/CLayerStartCGMgr.h"
#include "ui/circlescene.h"
#include "ui/guide/CLeadMgr.h"
#include "world/dispatch/DispatchTexts.h"

namespace kavo {
namespace {

bool succeeded(Packet& packet) {
    return packet.readU8() == 0;
}

void onProfile(Packet& packet) {
    const ProfileReply profile = readProfile(packet);
    CMyInfo& me = *g_pMyInfo;
    me.name = profile.name;
    me.exp = profile.exp;
    me.stamina = profile.stamina;
    me.crystals = profile.crystals;
    me.gold = profile.gold;
    me.vipLevel = profile.vipLevel;
    me.headIcon = profile.headIcon;
    if (profile.divinationPosition < kDivinationCards) me.stones.position = profile.divinationPosition;
    me.staminaPurchases = profile.staminaPurchases;
    me.ExpToLevel();
    if (g_channel == kChannelUc) appShell().androidSdkpassServerInfo();
}

void onStamina(Packet& packet) {
    packet >> g_pMyInfo->secondsToNextStamina >> g_pMyInfo->stamina;
}

void onMoney(Packet& packet) {
    const MoneyReply money = readMoney(packet);
    g_pMyInfo->gold = money.gold;
    g_pMyInfo->crystals = money.crystals;
    g_pMyInfo->skillStones = money.skillStones;
    g_pMyInfo->summonTickets = money.summonTickets;
}

void onHeadIcon(Packet& packet) {
    if (succeeded(packet)) packet >> g_pMyInfo->headIcon;
}

void onMapResults(Packet& packet) {
    g_pMyInfo->storeMapResults(readMapResults(packet));
    circlescene::hidecircle();
}

void onFriendGifts(Packet& packet) {
    packet >> g_pMyInfo->staminaTakesLeft >> g_pMyInfo->pendingStaminaGifts;
}

void onNamed(Packet& packet) {
    const auto result = packet.read<NamingResult>();
    if (packet.wasShort()) return;
    if (const auto story = CSingleton<CLayerStartCGMgr>::getMe()->getLayer()) story->onNamedFinish(result);
}

void onFirstHero(Packet& packet) {
    const auto result = packet.read<FirstHeroResult>();
    const bool granted = result == FirstHeroResult::Granted;
    if (granted) {
        const auto hero = packet.read<ObjectUnitInfo>();
        if (packet.wasShort()) return;
        if (hasRoom(g_pMyInfo->units.size())) g_pMyInfo->units.push_back(hero);
    }
    // The three companions follow the chosen hero, each in a reply of its own.
    if (!granted || g_pMyInfo->units.size() >= kTeamSize) circlescene::hidecircle();
    if (const auto story = CSingleton<CLayerStartCGMgr>::getMe()->getLayer()) story->onUnitSelFinish(result);
}

void onOpeningStep(Packet& packet) {
    const auto step = packet.read<std::uint8_t>();
    // Taken for step 0, an empty message would send a veteran back to the opening movie.
    if (packet.wasShort()) return;
    // The step leads from the login onwards; a battle is never left for it.
    if (g_pStateMgr->currentId() == StateId::Combat) return;
    CLayerStartCGMgr& opening = *CSingleton<CLayerStartCGMgr>::getMe();
    opening.m_ucOpeningStep = step;
    if (opening.heroChosen()) {
        if (CStateMain* state = mainState()) state->clearBlack();
        g_pNetMsgHandler->SendMsg(Packet(msg::OpeningDone));
    } else if (!g_bTutorial) {
        g_bNewUser = true;
        g_pStateMgr->request(StateId::OpeningMovie);
    }
    if (!g_bNewUser) g_pStateMgr->request(StateId::Main);
}

void onChat(Packet& packet) {
    ChatInfo line = readChatLine(packet);
    if (line.channel == kChannelPrivate && line.name != g_pMyInfo->name) g_pMyInfo->whisperName = line.name;
    g_pGameInfo->addChatLine(std::move(line));
}

void onOfflineChat(Packet& packet) {
    for (ChatInfo& line : readOfflineChat(packet)) g_pGameInfo->addChatLine(std::move(line));
}

void onStones(Packet& packet) {
    std::optional<StonesReply> reply = readStonesReply(packet);
    if (!reply) return;
    RuneStones& stones = g_pMyInfo->stones;
    stones.chips = reply->chips;
    stones.freeDivinations = reply->freeDivinations;
    stones.list = std::move(reply->stones);
    stones.bonus = wornStoneBonuses(stones.list);
}

void onStoneWorn(Packet& packet) {
    if (readWearStoneReply(packet).result == 0) g_pNetMsgHandler->SendMsg(Packet(msg::Stones));
}

void onStonesChanged(Packet& packet) {
    if (succeeded(packet)) g_pNetMsgHandler->SendMsg(Packet(msg::Stones));
}

void onDivined(Packet& packet) {
    const DivineReply reply = readDivineReply(packet);
    if (reply.result != 0) return;
    g_pMyInfo->stones.moveTo(reply.position);
    g_pMyInfo->stones.addDivined(reply.stone);
}

void onDivinationJump(Packet& packet) {
    if (readJumpResult(packet) == kStoneDone) g_pMyInfo->stones.moveTo(kDivinationJumpTarget);
}

void onItemBag(Packet& packet) {
    g_pItemBag->clearAll();
    for (const auto& item : packet.readList<ccItemInstance>(packet.readU32())) g_pItemBag->addItemToBagsFromDB(item);
}

void onItemChanged(Packet& packet) {
    if (succeeded(packet)) g_pItemBag->update(packet.read<ccItemInstance>());
}

void onItemRemoved(Packet& packet) {
    if (succeeded(packet)) g_pItemBag->removeItemById_Ptr(packet.readU32());
}

void onNotice(Packet& packet) {
    BoardNotice notice = readBoardNotice(packet);
    auto& queue = g_pGameInfo->boardQueue;
    queue.insert(notice.urgent ? queue.begin() : queue.end(), std::move(notice.lines));
    if (queue.size() > CGameInfo::kMostWaitingNotices) queue.pop_back();
}

void onWeather(Packet& packet) {
    packet >> g_pGameInfo->weather;
    if (IState* state = g_pStateMgr->current()) state->ResetWeather();
}

void onWorldBossState(Packet& packet) {
    g_pMyInfo->worldBoss = readWorldBossState(packet);
}

void onFinishedGuides(Packet& packet) {
    guides().parseMsg(packet, packet.id().sub);
}

void onGifts(Packet& packet) {
    g_pGameInfo->gifts = readGifts(packet);
}

void onDispatchReward(Packet& packet) {
    const auto [first, second, third] = packet.skip(4).read<std::array<std::int32_t, 3>>();
    circlescene::hidecircle();
    circlescene::createquicktiplow(dispatchRewardText(first, second, third));
}

struct Route {
    MessageId id;
    void (*handle)(Packet&);
};

constexpr Route kRoutes[] = {
    {msg::Hello, answerHello},
    {msg::Profile, onProfile},
    {msg::Stamina, onStamina},
    {msg::Money, onMoney},
    {msg::ChangeHeadIcon, onHeadIcon},
    {msg::MapResults, onMapResults},
    {msg::FriendGifts, onFriendGifts},
    {msg::NameCharacter, onNamed},
    {msg::ChooseFirstHero, onFirstHero},
    {msg::OpeningStep, onOpeningStep},
    {msg::FinishedGuides, onFinishedGuides},
    {msg::Chat, onChat},
    {msg::OfflineChat, onOfflineChat},
    {msg::Stones, onStones},
    {msg::WearStone, onStoneWorn},
    {msg::FeedStone, onStonesChanged},
    {msg::ExchangeChips, onStonesChanged},
    {msg::Divine, onDivined},
    {msg::JumpDivination, onDivinationJump},
    {msg::ItemBag, onItemBag},
    {msg::ItemChanged, onItemChanged},
    {msg::ItemRemoved, onItemRemoved},
    {msg::NoticeBoard, onNotice},
    {msg::Weather, onWeather},
    {msg::WorldBossState, onWorldBossState},
    {msg::Gifts, onGifts},
    {msg::DispatchReward, onDispatchReward},
};

}  // namespace

std::unique_ptr<CNetMsgMgr> g_pNetMsgMgr;

void CNetMsgMgr::PaserMsg(Packet& packet) {
    if (g_pNetMsgHandler->isHolding() && continueRelogin(packet.rewind())) return;

    if (const Route* route = findRow(kRoutes, &Route::id, packet.id())) route->handle(packet.rewind());
    g_pStateMgr->PaserMsg(packet.rewind());
}

}  // namespace kavo
