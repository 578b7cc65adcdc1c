/*
 * Turns a list of rewards into changes of the account, handing each entry by its kind to the
 * money, stamina, roster, armoury or bag code. grant only changes the account, while grantAndPush
 * follows it with messages to the client. addMail stores rewards inside a mail and grants none of
 * them. Stones, fragments and items are looked up in the tables first, so an unknown id adds
 * nothing.
 */
#include "server/player/Rewards.h"

#include <algorithm>
#include <ctime>

#include "base/Clock.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/GameTables.h"
#include "core/net/MessageIds.h"
#include "server/Account.h"
#include "server/Context.h"
#include "server/player/Armoury.h"
#include "server/player/Money.h"
#include "server/player/Pushes.h"
#include "server/player/Roster.h"
#include "server/player/Stamina.h"

namespace kavo::server {
namespace {

// The whole list has to fit into one message.
constexpr std::size_t kMailboxSize = 30;

// Adds one copy, so the caller repeats it for the count. A stone's id only serves to find its row,
// which supplies the kind and quality that the account keeps.
void grantCopy(Account& account, const GameTables& tables, const mailType& reward) {
    if (reward.kind == RewardKind::Unit) {
        grantUnit(account, tables, reward.id);
    } else if (reward.kind == RewardKind::Weapon) {
        grantWeapon(account, tables, reward.id);
    } else if (const fuwenshiinfo* row = findRow(tables.stones, &fuwenshiinfo::id, reward.id)) {
        grantStone(account, static_cast<std::uint8_t>(row->kind), static_cast<std::uint8_t>(row->quality));
    }
}

// The count works differently by kind: gold with id 500 pays 500 for a count of 0 and 1500 for a
// count of 3, while a unit, weapon or stone with a count of 0 gives nothing. The product is taken
// in 64 bits, so two large factors cannot wrap.
void grantOne(Context& context, const mailType& reward) {
    Account& account = context.account;
    const GameTables& tables = context.tables;
    // For money the id is the amount of one portion, and a count of 0 stands for one.
    const std::uint64_t amount = std::uint64_t{reward.id} * std::max(reward.count, 1U);

    switch (reward.kind) {
        case RewardKind::Gold: earn(account.gold, amount); break;
        case RewardKind::Crystals: earn(account.crystals, amount); break;
        case RewardKind::Souls: earn(account.souls, amount); break;
        case RewardKind::SkillStones: earn(account.skillStones, amount); break;
        case RewardKind::Stamina: grantStamina(account, amount, context.now); break;
        case RewardKind::Fragment:
            // The check has to come first, because indexing the map would create an entry for an
            // unknown id.
            if (findRow(tables.fragments, &unitfragment::id, reward.id))
                earn(account.fragments[reward.id], reward.count);
            break;
        case RewardKind::Item:
            if (tables.item(reward.id)) grantItem(account, reward.id, reward.count);
            break;
        case RewardKind::Unit:
        case RewardKind::Weapon:
        case RewardKind::Stone:
            for (std::uint32_t i = 0; i < reward.count; ++i) grantCopy(account, tables, reward);
            break;
    }
}

}  // namespace

std::string dateText(std::int64_t unixTime) {
    const std::tm time = wallclock::localTime(unixTime);
    char text[32];
    // strftime returns the length written, which becomes the length of the string.
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &time)};
}

void grant(Context& context, const std::vector<mailType>& rewards) {
    for (const mailType& reward : rewards) grantOne(context, reward);
}

void grantAndPush(Context& context, const std::vector<mailType>& rewards) {
    grant(context, rewards);

    // This looks at what was asked for, not at what was added, so a reward with an unknown id
    // still causes its push. The pushes wait for the last grant: three units in the list lead to
    // one pushUnits.
    const auto has = [&](RewardKind kind) { return findRow(rewards, &mailType::kind, kind) != nullptr; };
    if (has(RewardKind::Gold) || has(RewardKind::Crystals) || has(RewardKind::SkillStones)) pushMoney(context);
    if (has(RewardKind::Stamina)) pushStamina(context);
    if (has(RewardKind::Unit)) pushUnits(context);
    if (has(RewardKind::Weapon)) pushWeapons(context);
    if (has(RewardKind::Fragment)) pushFragments(context);
    if (has(RewardKind::Item)) pushItemBag(context);
    if (has(RewardKind::Stone)) pushStones(context);
}

StoneInfo& grantStone(Account& account, std::uint8_t kind, std::uint8_t quality) {
    return account.stones.emplace_back(StoneInfo{.id = account.newId(), .kind = kind, .quality = quality});
}

// A count of 0 opens no new stack, so the bag gains no empty entry.
void grantItem(Account& account, std::uint32_t classId, std::uint32_t count) {
    if (ccItemInstance* stack = findRow(account.items, &ccItemInstance::classId, classId)) {
        earn(stack->count, count);
    } else if (count > 0) {
        account.items.push_back({account.newId(), classId, count});
    }
}

bool takeItem(Context& context, std::uint32_t classId, std::uint32_t count) {
    auto& items = context.account.items;
    const auto stack = std::ranges::find(items, classId, &ccItemInstance::classId);
    if (stack == items.end() || !pay(stack->count, count)) return false;

    if (stack->count > 0) {
        context.push(msg::ItemChanged).writeU8(0) << stack->id << stack->classId << stack->count;
    } else {
        // The message reads the id through the iterator, which erase invalidates, so it is written
        // first. Taking 3 of 3 ends here; taking 2 of 3 sends ItemChanged with 1 left.
        context.push(msg::ItemRemoved).writeU8(0) << stack->id;
        items.erase(stack);
    }
    return true;
}

const ccMailInstance& addMail(Account& account, std::int64_t now, std::string summary, std::string body,
                              std::vector<mailType> rewards) {
    // Mails are appended, so the first is the oldest. It goes together with any rewards still
    // inside.
    if (account.mails.size() >= kMailboxSize) account.mails.erase(account.mails.begin());
    account.mails.push_back(
        {account.newId(), false, dateText(now), std::move(summary), std::move(body), std::move(rewards)});
    // The reference holds until the list of mails next changes.
    return account.mails.back();
}

}  // namespace kavo::server
