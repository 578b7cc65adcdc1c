/*
 * Turns parts of the account into messages for the client, one function for each message. Long
 * lists of units and weapons go out in chunks, the others whole, with shared writers for pairs,
 * weapons, stones and mails. The order of the fields and the width of each count are the wire
 * format, so a change here needs the same change in the client.
 */
#include "server/player/Pushes.h"

#include <algorithm>
#include <span>

#include "core/net/MessageIds.h"
#include "server/Account.h"
#include "server/Context.h"
#include "server/player/Stamina.h"

namespace kavo::server {
namespace {

constexpr std::size_t kChunkSize = 100;

// The first chunk tells the client to empty its list, and one that is not full tells it that the list is complete.
template <class Item, class Writer>
void pushInChunks(Context& context, MessageId id, const std::vector<Item>& items, Writer writeItem) {
    // The <= is deliberate: an empty list still sends one empty chunk, and a list that fills its
    // last chunk is followed by an empty one. So 250 items go as 100, 100 and 50, and 200 as 100,
    // 100 and 0. With < the client would never learn that such a list is complete.
    for (std::size_t start = 0; start <= items.size(); start += kChunkSize) {
        const auto chunk = std::span(items).subspan(start, std::min(kChunkSize, items.size() - start));
        Packet& message = context.push(id).writeU8(start == 0);
        message.writeList<std::uint32_t>(chunk, writeItem);
    }
}

// Writes the key and then the value of a map entry; being generic, it serves maps of different
// types.
constexpr auto writeEntry = [](Packet& packet, const auto& entry) { packet << entry.first << entry.second; };

}  // namespace

void pushProfile(Context& context) {
    Account& account = context.account;
    // Brings the stored stamina up to the present before it is written below, so this push also
    // changes the account.
    regainStamina(account, context.now);
    Packet& profile = context.push(msg::Profile).writeString(account.name).writeU8(0);
    profile << account.exp << account.stamina << account.crystals << account.gold;
    profile << account.vipLevel << account.headIcon << account.divinationPosition;
    profile.writeU32(0).writeU8(account.staminaPurchases.today(context.now));
}

void pushMoney(Context& context) {
    const Account& account = context.account;
    context.push(msg::Money) << account.gold << account.crystals << account.skillStones << account.summonTickets;
}

// Carries the balance, the recharge total and the VIP level together, under the same id as the
// confirmation of a payment.
void pushRechargeState(Context& context) {
    const Account& account = context.account;
    Packet& message = context.push(msg::ConfirmRecharge).writeU8(0);
    message.writeU32(account.crystals).writeU32(account.rechargeTotal).writeU8(account.vipLevel).writeU32(0);
}

void pushStamina(Context& context) {
    const std::uint32_t seconds = secondsToNextStamina(context.account, context.now);
    context.push(msg::Stamina) << seconds << context.account.stamina;
}

void pushMapResults(Context& context) {
    // In ascending order, because the client takes the last story map for the newest.
    context.push(msg::MapResults).writeList<std::uint16_t>(context.account.mapStars, writeEntry);
}

void pushUnits(Context& context) {
    pushInChunks(context, msg::UnitList, context.account.units,
                 [](Packet& packet, const ObjectUnitInfo& unit) { packet << unit; });
}

void pushTeams(Context& context) {
    const Account& account = context.account;
    // The count is written by hand and has to equal the number of rows that the loops write. Every
    // slot of every saved team is sent, empty ones included.
    Packet& message = context.push(msg::Teams).writeU8(account.currentTeam).writeU32(kSavedTeams * kTeamSize);
    for (std::size_t team = 0; team < kSavedTeams; ++team) {
        for (std::size_t slot = 1; slot <= kTeamSize; ++slot) {
            // Slots count from 1 for the client and from 0 in the array.
            message.writeU8(team).writeU8(slot).writeU32(account.teams[team][slot - 1]);
        }
    }
}

void pushPartners(Context& context) {
    context.push(msg::Partners).writeList<std::uint32_t>(context.account.partners, writeEntry);
}

void pushFragments(Context& context) {
    context.push(msg::Fragments).writeList<std::uint32_t>(context.account.fragments, writeEntry);
}

void pushWeapons(Context& context) {
    // Uses the same writer as any other message with a weapon in it, so the layout is kept in one
    // place.
    pushInChunks(context, msg::WeaponList, context.account.weapons, writeWeapon);
}

void pushTalents(Context& context) {
    context.push(msg::Talents) << context.account.talentLevels << context.account.talentResetFactor;
}

void pushStones(Context& context) {
    const Account& account = context.account;
    // Limits the count to the daily allowance, so that the subtraction below cannot fall under 0
    // and wrap.
    const std::uint32_t used = std::min(account.freeDivinationsUsed.today(context.now), kFreeDivinationsPerDay);
    Packet& message = context.push(msg::Stones).writeU32(account.stoneChips).writeU8(kFreeDivinationsPerDay - used);
    message.writeList<std::uint32_t>(account.stones, writeStone);
}

void pushItemBag(Context& context) {
    context.push(msg::ItemBag).writeList<std::uint32_t>(context.account.items);
}

void pushItemCounts(Context& context) {
    // This count has one byte, unlike the four of the item bag, so at most 255 kinds fit.
    context.push(msg::ItemCounts).writeList<std::uint8_t>(context.account.itemCounts, writeEntry);
}

void pushMails(Context& context) {
    context.push(msg::MailList).writeList<std::uint32_t>(context.account.mails, writeMail);
}

void writeWeapon(Packet& packet, const serverWeaponInfo& weapon) {
    // The named writes fix the width of a field on the wire, whatever its type in the struct.
    packet.writeU32(weapon.itemId).writeU32(weapon.ownerUnitId).writeU8(weapon.equipPos).writeU32(weapon.cellId);
    packet.writeU8(weapon.strengthenLevel).writeU8(weapon.evolveStage) << weapon.attr << weapon.evolveExp;
}

void writeStone(Packet& packet, const StoneInfo& stone) {
    packet.writeU32(stone.id).writeU8(stone.kind).writeU8(stone.quality).writeU8(stone.slot).writeU32(stone.exp);
}

void writeMail(Packet& packet, const ccMailInstance& mail) {
    packet.writeU32(mail.id).writeU8(mail.read) << mail.date << mail.summary << mail.body;
    // Rewards are nested in the mail with a count of one byte of their own, while the list of
    // mails has four.
    packet.writeList<std::uint8_t>(mail.rewards, [](Packet& out, const mailType& reward) {
        out.writeU8(reward.kind).writeU32(reward.id).writeU32(reward.count);
    });
}

}  // namespace kavo::server
