// The requests for the player's own data, which the client sends on entering the game and after changes.
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/player/Achievements.h"
#include "server/player/Beasts.h"
#include "server/player/Money.h"
#include "server/player/PendingPayments.h"
#include "server/player/Pushes.h"
#include "server/player/Roster.h"
#include "server/player/Stamina.h"

namespace kavo::server {
namespace {

enum Result : std::uint8_t { kDone = 0, kRefused = 1 };

constexpr std::uint8_t kHeadIcons = 9;
constexpr std::uint32_t kWeaponCapacity = 300;
constexpr std::int64_t kStaminaCheckSeconds = 10;

template <void (*push)(Context&)>
void answerWith(Context& context, Packet&) {
    push(context);
}

void onPrices(Context& context, Packet&) {
    context.reply().writeList<std::uint8_t>(priceTable(), [](Packet& packet, const PriceItem& item) {
        packet.writeU8(item.type).writeU32(item.price).writeU8(item.inCrystals);
    });
}

void onCombatPower(Context& context, Packet&) {
    context.reply() << achievementPoints(context.account) << combatPower(context.account);
}

void onSoulCapacity(Context& context, Packet&) {
    Account& account = context.account;
    context.reply() << account.soulCapacity;
    // The client asks this on entering the main state, but never for its recharge total. With a payment pending the
    // message would end the client's checks, which bring the total anyway.
    if (account.rechargeTotal > 0 && account.features.get<PendingPayments>().rows.empty()) pushRechargeState(context);
    // Nor for its beasts, which only the main state takes in.
    pushBeasts(context);
}

void onWeaponCapacity(Context& context, Packet&) {
    context.reply() << kWeaponCapacity;
}

void onUnitUpdate(Context& context, Packet& request) {
    if (const ObjectUnitInfo* unit = context.account.unit(request.readU32())) {
        context.reply() << kDone << *unit;
    } else {
        context.reply() << kRefused;
    }
}

void onChangeHeadIcon(Context& context, Packet& request) {
    const std::uint8_t icon = request.readU8();
    if (icon >= kHeadIcons) {
        context.reply() << kRefused;
        return;
    }
    context.account.headIcon = icon;
    context.reply() << kDone << icon;
}

void onFinishedGuides(Context& context, Packet&) {
    context.reply() << context.account.finishedGuides;
}

void onSaveGuides(Context& context, Packet& request) {
    request >> context.account.finishedGuides;
}

void announceStamina(Context& context) {
    if (regainStamina(context.account, context.now)) context.push(msg::StaminaRegained);
}

// The client never asks for its item bag, nor for stamina when its own countdown ends.
const Pusher kItemBag{Pusher::kOnEntering, pushItemBag};
const Pusher kStamina{kStaminaCheckSeconds, announceStamina};

const Handlers kHandlers{
    {msg::Profile, answerWith<pushProfile>},
    {msg::Money, answerWith<pushMoney>},
    {msg::Stamina, answerWith<pushStamina>},
    {msg::MapResults, answerWith<pushMapResults>},
    {msg::UnitList, answerWith<pushUnits>},
    {msg::Teams, answerWith<pushTeams>},
    {msg::Partners, answerWith<pushPartners>},
    {msg::Fragments, answerWith<pushFragments>},
    {msg::WeaponList, answerWith<pushWeapons>},
    {msg::Talents, answerWith<pushTalents>},
    {msg::Stones, answerWith<pushStones>},
    {msg::ItemCounts, answerWith<pushItemCounts>},
    {msg::MailList, answerWith<pushMails>},
    {msg::Prices, onPrices},
    {msg::CombatPower, onCombatPower},
    {msg::SoulCapacity, onSoulCapacity},
    {msg::WeaponCapacity, onWeaponCapacity},
    {msg::UnitUpdate, onUnitUpdate},
    {msg::ChangeHeadIcon, onChangeHeadIcon},
    {msg::FinishedGuides, onFinishedGuides},
    {msg::SaveGuides, onSaveGuides},
};

}  // namespace
}  // namespace kavo::server
