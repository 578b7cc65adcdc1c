// Decomposing rare war souls into fragments and souls, and composing war souls from fragments.
#include <algorithm>

#include "core/data/tables/FindRow.h"
#include "core/data/tables/GameTables.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/player/DailyTasks.h"
#include "server/player/Money.h"
#include "server/player/Pushes.h"
#include "server/player/Roster.h"

namespace kavo::server {
namespace {

// Turns a war soul into fragments and souls, and enough fragments into a war soul. Both handlers
// find their row in the fragments table, refuse before anything changes, and then move amounts
// within the account. The fragment counts in the account are the state they share: onDecompose
// adds to them and onCompose spends them.
enum Result : std::uint8_t { kDone = 0, kRefused = 1 };

bool isInAnyTeam(const Account& account, std::uint32_t uid) {
    return std::ranges::any_of(account.teams, [uid](const auto& team) { return std::ranges::count(team, uid) > 0; });
}

// A war soul gives half the fragments that it takes to compose one.
void onDecompose(Context& context, Packet& request) {
    Account& account = context.account;
    const std::uint32_t uid = request.readU32();
    const ObjectUnitInfo* unit = account.unit(uid);
    // Null both for a war soul that the player does not have and for one without a row in the
    // table; either is refused.
    const auto* fragment = unit ? findRow(context.tables.fragments, &unitfragment::unitId, unit->base.unitId) : nullptr;
    if (!fragment || isInAnyTeam(account, uid)) {
        context.reply() << kRefused;
        return;
    }
    // Rounds down: a row that needs 25 gives 12.
    const std::uint32_t gained = fragment->needed / 2;
    // Asked before removeUnit, while the items still name the war soul as their wearer.
    const bool woreAnything =
        std::ranges::any_of(account.weapons, [uid](const auto& item) { return item.wornBy(uid); });
    removeUnit(account, uid);
    if (woreAnything) pushWeapons(context);
    earn(account.fragments[fragment->id], gained);
    earn(account.souls, fragment->soulValue);
    countTask(context, Task::DecomposeUnit);
    // The push carries the new total, the reply below only the gain.
    context.push(msg::FragmentChanged) << kDone << fragment->id << account.fragments[fragment->id];
    context.reply() << kDone << uid << gained;
}

void onCompose(Context& context, Packet& request) {
    Account& account = context.account;
    const unitfragment* fragment = findRow(context.tables.fragments, &unitfragment::id, request.readU32());
    const auto held = fragment ? account.fragments.find(fragment->id) : account.fragments.end();
    // An unknown fragment also ends up as end(), so the row is there when the later tests use it.
    // Paying comes last, so a missing unit row costs no fragments.
    if (held == account.fragments.end() || !context.tables.unit(fragment->unitId) ||
        !pay(held->second, fragment->needed)) {
        context.reply() << kRefused;
        return;
    }
    if (held->second == 0) account.fragments.erase(held);
    context.reply() << kDone << *grantUnit(account, context.tables, fragment->unitId);
}

const Handlers kHandlers{{msg::DecomposeUnit, onDecompose}, {msg::ComposeUnit, onCompose}};

}  // namespace
}  // namespace kavo::server
