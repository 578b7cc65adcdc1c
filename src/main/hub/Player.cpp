// The player's own figures: profile, money, stamina, prices and combat power.
#include "core/CSingleton.h"
#include "core/data/CBag.h"
#include "core/data/CGameInfo.h"
#include "core/net/PlayerMessages.h"
#include "main/CLayerMain.h"
#include "main/CStateMain.h"
#include "main/hub/Hub.h"
#include "main/lobby/CLayerLobby2.h"
#include "shop/RechargeCache.h"
#include "shop/store/ShopMessages.h"
#include "ui/circlescene.h"
#include "world/mushroom/CMushroomMgr.h"

namespace kavo::hub {
namespace {

// The client core has stored these four.

void onProfile(CStateMain& state, Packet&) {
    state.frame().ShowMyInfo();
}

void onStamina(CStateMain& state, Packet&) {
    // Passing true shows the seconds as they were received; false would take one off.
    state.frame().RefreshStamina(true);
}

void onMoney(CStateMain& state, Packet&) {
    state.frame().reSetMoney();
}

void onHeadIcon(CStateMain& state, Packet&) {
    state.frame().ChangeHeadIcon(g_pMyInfo->headIcon);
}

// Serves both gold messages, which are read alike as a result byte and then the new balance. A
// refusal or a short message leaves the old balance.
void onGoldBalance(CStateMain&, Packet& packet) {
    if (!succeeded(packet)) return;
    const std::uint32_t gold = packet.readU32();
    if (!packet.wasShort()) setGold(gold);
}

// Shared by three messages, two of which are purchases: they are read as a result byte followed by
// the crystals left, not the crystals spent.
void onCrystalBalance(CStateMain&, Packet& packet) {
    if (!succeeded(packet)) return;
    const std::uint32_t crystals = packet.readU32();
    if (!packet.wasShort()) setCrystals(crystals);
}

void onStaminaChanged(CStateMain& state, Packet& packet) {
    if (!succeeded(packet)) return;
    // Held in a local first, so that a short message does not overwrite the stamina the player
    // has.
    const std::uint32_t stamina = packet.readU32();
    if (packet.wasShort()) return;
    g_pMyInfo->stamina = stamina;
    // The stored seconds to the next point stay as they are; only the current fraction of a second
    // starts again.
    state.frame().RefreshStamina(true);
}

void onStaminaBought(CStateMain&, Packet& packet) {
    switch (packet.read<BuyStaminaResult>()) {
        case BuyStaminaResult::Bought:
            showTip("shop_buytilisuc");
            // The reply is not read for a new stamina value, so that is asked for, while the
            // number of purchases is raised locally.
            sendRequest(msg::Stamina);
            ++g_pMyInfo->staminaPurchases;
            break;
        case BuyStaminaResult::NoCrystals: circlescene::ShowGotoChongzhi("shuijin"); break;
        case BuyStaminaResult::NoneLeftToday: showTip("shop_buytililimit"); break;
        // Returns instead of breaking, so an unknown result leaves the waiting circle up; the
        // three known ones all go on to hide it.
        default: return;
    }
    circlescene::hidecircle();
}

// A confirmation cut short of its figures confirms nothing: the payment stays on file and is asked about again.
void onRechargeConfirmed(CStateMain& state, Packet& packet) {
    if (!succeeded(packet)) return;
    // The figures have to be read in the order of the message: crystals, total, VIP level. All are
    // held in locals until the length has been checked.
    const std::uint32_t crystals = packet.readU32();
    const std::uint32_t rechargeTotal = packet.readU32();
    const std::uint8_t vipLevel = packet.readU8();
    if (packet.wasShort()) return;
    removeContentFromFile(rechargeCachePath(), g_pGameInfo->account);
    circlescene::hidecircle();
    setCrystals(crystals);
    g_pMyInfo->vipLevel = vipLevel;
    // Needs the new level in g_pMyInfo already, because the picture is chosen from there and not
    // from an argument.
    state.frame().reSetVip();
    g_pMyInfo->rechargeTotal = rechargeTotal;
}

void onLobbyBadges(CStateMain& state, Packet& packet) {
    // All six bytes are read so that the later ones keep their places, though the one at index 2
    // is not passed on.
    const auto badges = packet.read<std::array<std::uint8_t, 6>>();
    // The marks are handed over only if the lobby is there to show them; they are not stored for
    // later.
    if (auto* lobby = state.screen<CLayerLobby2>())
        lobby->setNewByTag(badges[0], badges[1], badges[3], badges[4], badges[5]);
}

void onRatingOffer(CStateMain& state, Packet& packet) {
    if (succeeded(packet)) state.frame().GotoPingjia();
}

void onGameRated(CStateMain&, Packet& packet) {
    // A refusal is told to the player here, and the crystals are read only after a success.
    if (!succeeded(packet)) return showTip("judge_err");
    setCrystals(packet.readU32());
    showTip("judge_suc");
}

void onPrices(CStateMain&, Packet& packet) {
    g_pGameInfo->updatePrices(readPrices(packet));
}

void onCombatPower(CStateMain&, Packet& packet) {
    // The power stands behind four bytes that are passed over.
    packet.skip(4) >> g_pMyInfo->combatPower;
}

void onCombatPowerChanged(CStateMain&, Packet& packet) {
    // Stores the new power and hands back the old in one step, because the tip needs both: 900
    // held and 1000 received are shown as 900 and 1000.
    const std::uint32_t before = std::exchange(g_pMyInfo->combatPower, packet.readU32());
    circlescene::createzhandoulitip(static_cast<int>(before), static_cast<int>(g_pMyInfo->combatPower));
}

void onItemCounts(CStateMain&, Packet& packet) {
    // One handler serves two messages, so the bag is also given the sub number to tell them apart.
    CSingleton<CBag>::getInstance()->parseMsg(packet, packet.id().sub);
    // The whole list only fills the bag; a changed count also refreshes the open mushroom screen.
    if (packet.id() != msg::ItemCountChanged) return;
    const CMushroomMgr* manager = CSingleton<CMushroomMgr>::existing();
    // The manager may not exist yet, and may exist without an open screen, so each is tested
    // before the call.
    if (manager && manager->screen()) manager->screen()->onMedicine();
}

void onDragonFire(CStateMain& state, Packet&) {
    state.frame().playdragonfire();
}

// The rows with askFor use nothing from their message and send a request instead. PricesChanged,
// for example, asks for msg::Prices, and that message is then handled by onPrices().
constexpr Route kRoutes[] = {
    {msg::Profile, onProfile},
    {msg::ChangeHeadIcon, onHeadIcon},
    {msg::Money, onMoney},
    {msg::GoldSpent, onGoldBalance},
    {msg::GoldChanged, onGoldBalance},
    {msg::CrystalsChanged, onCrystalBalance},
    {msg::JumpDivination, onCrystalBalance},
    {msg::ArenaPurchase, onCrystalBalance},
    {msg::ConfirmRecharge, onRechargeConfirmed},
    {msg::RatingOffer, onRatingOffer},
    {msg::RateGame, onGameRated},
    {msg::Stamina, onStamina},
    {msg::StaminaChanged, onStaminaChanged},
    {msg::StaminaRegained, askFor<msg::Stamina>},
    {msg::BuyStamina, onStaminaBought},
    {msg::Prices, onPrices},
    {msg::PricesChanged, askFor<msg::Prices>},
    {msg::CombatPower, onCombatPower},
    {msg::CombatPowerChanged, onCombatPowerChanged},
    {msg::ItemCounts, onItemCounts},
    {msg::ItemCountChanged, onItemCounts},
    {msg::LobbyBadges, onLobbyBadges},
    {msg::ClearLobbyBadge, askFor<msg::LobbyBadges>},
    {msg::DragonFire, onDragonFire},
};

}  // namespace

Routes playerRoutes() {
    return kRoutes;
}

}  // namespace kavo::hub
