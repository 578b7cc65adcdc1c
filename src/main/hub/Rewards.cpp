// Gifts, daily tasks, the sign-in, the mystery shop and the limited events.
#include <algorithm>

#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "main/CLayerMain.h"
#include "main/CStateMain.h"
#include "main/hub/Hub.h"
#include "main/lobby/CLayerLobby2.h"
#include "shop/DailyRules.h"
#include "shop/GiftClaim.h"
#include "shop/SignInState.h"
#include "shop/events/EventMessages.h"
#include "ui/circlescene.h"
#include "world/map/CLayerMap.h"

namespace kavo::hub {
namespace {

// The client core has stored the gifts.
void onGifts(CStateMain& state, Packet&) {
    // The gifts are stored whether or not the lobby is open; without it there is just nothing to
    // redraw.
    if (auto* lobby = state.screen<CLayerLobby2>()) {
        lobby->refreshGift();
        lobby->refreshHuodong();
    }
}

void takeGift(CStateMain& state, const GiftClaimReply& reply) {
    state.frame().PlayGetEft();
    // Takes a level gift off the stored list at once, without waiting for the new list that is
    // requested below.
    if (reply.kind == GiftKind::Level) g_pGameInfo->gifts.remove(reply.kind, reply.id);
    if (auto* map = state.screen<CLayerMap>(); map && reply.kind == GiftKind::Star) map->RefreshStarBtn();
    // The contents of the gift are not added up here. Whatever it may have changed is asked for
    // anew, with the long lists of units and weapons only if the reply says that some were won.
    sendRequests({msg::Gifts, msg::Stamina});
    if (reply.unitsWon) sendRequest(msg::UnitList);
    if (reply.weaponWon) sendRequest(msg::WeaponList);
    sendRequest(msg::Money);
}

void onGiftClaimed(CStateMain& state, Packet& packet) {
    const GiftClaimReply reply = readGiftClaimReply(packet);
    switch (reply.result) {
        case GiftClaimReply::kClaimed: takeGift(state, reply); break;
        case GiftClaimReply::kNotReached:
            // Only level and star gifts have a tip for this case; other kinds pass without one.
            if (reply.kind == GiftKind::Level) showTip("levelgiftnoreach");
            if (reply.kind == GiftKind::Star) showTip("starnoreach");
            break;
        case GiftClaimReply::kClaimedBefore: showTip("levelgiftalready"); break;
        default: break;
    }
}

DailyStruct readListedTask(Packet& packet) {
    DailyStruct task;
    packet >> task.id >> task.kind >> task.text >> task.target >> task.progress >> task.points;
    // Progress beyond the target is cut, so 7 of 5 is kept as 5 of 5.
    task.progress = std::min(task.progress, task.target);
    return task;
}

void onDailyTaskList(CStateMain& state, Packet& packet) {
    DailyTasks& daily = g_pGameInfo->daily;
    // Two lists follow one another, each behind its own count, so the tasks must be read before
    // the rewards.
    daily.tasks = packet.readList(packet.readU32(), readListedTask);
    daily.rewards = packet.readList<DailyReward>(packet.readU32());
    if (auto* lobby = state.screen<CLayerLobby2>()) lobby->SetIsDaily(canClaimListedReward(daily));
}

void onDailyTaskReward(CStateMain&, Packet& packet) {
    // Four bytes come before the result byte here, and skip() hands back the packet for the next
    // read.
    if (!succeeded(packet.skip(4))) return;
    // These two numbers are gains and not balances, so they are added: 500 gold held and 200 read
    // make 700. Separate statements keep the order of the message, gold before crystals.
    setGold(g_pMyInfo->gold + packet.readU32());
    setCrystals(g_pMyInfo->crystals + packet.readU32());
    // Only gold and crystals are read from this reply; the other things a reward may have changed
    // are asked for.
    sendRequests({msg::Stamina, msg::Fragments, msg::UnitList});
}

void onDailyProgress(CStateMain& state, Packet& packet) {
    if (!succeeded(packet)) return;
    DailyTasks& daily = g_pGameInfo->daily;
    // The claimed boxes stand ahead of the list, and canOpenDailyBox() is asked only after both
    // have been stored.
    packet >> daily.claimedBoxes;
    daily.progress = packet.readList<DailyTask>(packet.readU32());
    // Sets the same mark as the task list does, but by another test: here a box that can be
    // opened, there a listed reward that can be claimed. The later message decides what is shown.
    if (auto* lobby = state.screen<CLayerLobby2>()) lobby->SetIsDaily(canOpenDailyBox(daily));
}

void onSignInState(CStateMain& state, Packet& packet) {
    const bool signedToday = packet.readU32() != 0;
    // The days signed follow, for the calendar; a reply without them is not trusted either.
    if (packet.skip(sizeof(std::uint32_t)).wasShort()) return;
    // Stored only after the length check, so a short reply leaves the earlier state in force.
    g_bCheckToday = signedToday;
    if (auto* lobby = state.screen<CLayerLobby2>()) lobby->refreshGift();
}

void onSignedIn(CStateMain& state, Packet& packet) {
    // This reply is the state message behind a result byte. succeeded() uses up that byte, and the
    // rest can be read by the same handler.
    if (succeeded(packet)) onSignInState(state, packet);
}

void onSignInTable(CStateMain&, Packet& packet) {
    // Replaces the whole table. The record type is taken from the vector itself, so the two cannot
    // drift apart.
    g_vecSign = packet.readList<decltype(g_vecSign)::value_type>(packet.readU32());
}

void onMysteryShopOffers(CStateMain& state, Packet& packet) {
    if (succeeded(packet)) state.startMysteryShopCountdown(packet.readU32());
}

void onMysteryShopPurchase(CStateMain&, Packet& packet) {
    enum : std::uint8_t { kFragments = 0, kWarSoul = 1 };
    if (!succeeded(packet)) return;
    const std::uint8_t kind = packet.readU8();
    // Each kind asks only for the list it has changed; any other kind asks for nothing.
    if (kind == kFragments) sendRequest(msg::Fragments);
    if (kind == kWarSoul) sendRequest(msg::UnitList);
}

void onLimitedEvents(CStateMain&, Packet& packet) {
    if (!succeeded(packet)) return;
    const auto type = packet.read<LimitedEventType>();
    const bool anyEvent = packet.readBool();
    if (type == LimitedEventType::RechargeGift) g_pGameInfo->limitedRechargeOpen = anyEvent;
    if (isLottery(type)) {
        // Each lottery has the bit of its own type number. Type 2 would have the bit of value 4:
        // opening it turns 1 into 5, and closing it turns 5 back into 1. The number must be below
        // 8 to fit the stored byte.
        const unsigned bit = 1U << static_cast<unsigned>(type);
        std::uint8_t& open = g_pGameInfo->openLotteries;
        open = static_cast<std::uint8_t>(anyEvent ? open | bit : open & ~bit);
    }
}

// A list of numbers, each with a reward text, after its count of a signed byte.
template <class Reward>
std::vector<Reward> readRewardSteps(Packet& packet, std::int8_t count) {
    // A negative count becomes 0 and gives an empty list. The braces matter: they fix the order of
    // evaluation from left to right, so the number is read before the text, which parentheses
    // would not ensure.
    return packet.readList(std::max<int>(count, 0), [](Packet& in) { return Reward{in.readU32(), in.readString()}; });
}

void onSpendingEvent(CStateMain&, Packet& packet) {
    if (!succeeded(packet)) return;
    SpendingEvent& event = g_pGameInfo->spending;
    // Precedes the count in the message, but is worth storing only once the count is known, so it
    // waits in a local.
    const std::uint32_t seconds = packet.readU32();
    const auto count = packet.read<std::int8_t>();
    event.rewards = readRewardSteps<ConsumeRewardInfo>(packet, count);
    // An event without rewards counts as over: with a count of 0, even 3600 seconds sent are
    // stored as 0.
    event.secondsLeft = count != 0 ? seconds : 0;
}

void onTimeSoulEvent(CStateMain&, Packet& packet) {
    if (!succeeded(packet)) return;
    // The braces again guarantee the reading order, two texts and then the number. The former
    // entries are replaced by this single one.
    g_pGameInfo->soulRewards = {SoulRewardInfo{packet.readString(), packet.readString(), packet.readI32()}};
    // The count is an argument and is therefore read before the function starts on the steps
    // behind it.
    g_pGameInfo->newSoulRewards = readRewardSteps<NewSoulRewardInfo>(packet, packet.read<std::int8_t>());
}

constexpr Route kRoutes[] = {
    {msg::Gifts, onGifts},
    {msg::ClaimGift, onGiftClaimed},
    {msg::DailyTaskList, onDailyTaskList},
    {msg::DailyTaskReward, onDailyTaskReward},
    {msg::DailyProgress, onDailyProgress},
    {msg::SignInState, onSignInState},
    {msg::SignIn, onSignedIn},
    {msg::SignInTable, onSignInTable},
    {msg::MysteryShopOffers, onMysteryShopOffers},
    {msg::MysteryShopBuy, onMysteryShopPurchase},
    {msg::LimitedEvents, onLimitedEvents},
    {msg::SpendingEvent, onSpendingEvent},
    {msg::TimeSoulEvent, onTimeSoulEvent},
};

}  // namespace

Routes rewardRoutes() {
    return kRoutes;
}

}  // namespace kavo::hub
