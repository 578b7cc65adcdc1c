// Character creation: the name and the first hero.
#include <algorithm>

#include "core/data/TextConversion.h"
#include "core/data/tables/GameTables.h"
#include "opening/CLayerStartCGMgr.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/player/Pushes.h"

namespace kavo::server {
namespace {

constexpr std::uint8_t kAccepted = 0;
constexpr std::uint8_t kNameTaken = 1;
constexpr std::uint8_t kHasHeroes = 1;
constexpr std::size_t kLongestName = 7;

// The other players are made up, so it is the game and its heroes whose names are taken.
bool isFree(const std::string& name, const GameTables& tables) {
    return name != "Kavo" && std::ranges::find(tables.units, name, &UnitInfo::name) == tables.units.end();
}

// The client reports its steps itself, but may be closed before it does.
void reachStep(Account& account, OpeningStep step) {
    account.openingStep = std::max<std::uint8_t>(account.openingStep, step);
}

void onName(Context& context, Packet& request) {
    const std::string name = request.readString();
    const bool accepted = !name.empty() && utf8Length(name) <= kLongestName && isFree(name, context.tables);
    context.reply().writeU8(accepted ? kAccepted : kNameTaken);
    if (!accepted) return;
    context.account.name = name;
    reachStep(context.account, kOpeningNamed);
    pushProfile(context);
}

void onFirstHero(Context& context, Packet& request) {
    Account& account = context.account;
    reachStep(account, kOpeningHeroChosen);
    if (!account.units.empty()) {
        context.reply().writeU8(kHasHeroes);
        // After a refusal the client reports no step, and would wait behind its cover for this one.
        context.push(msg::OpeningStep) << account.openingStep;
        return;
    }
    equipNewcomer(account, context.tables, request.readU32());
    for (const ObjectUnitInfo& unit : account.units) {
        if (unit.inTeam()) context.reply().writeU8(kAccepted) << unit;
    }
    for (const ObjectUnitInfo& unit : account.units) {
        if (unit.inTeam()) context.push(msg::ChangeLineup).writeU8(kAccepted).writeU32(unit.uid).writeU8(unit.teamSlot);
    }
}

const Handlers kHandlers{{msg::NameCharacter, onName}, {msg::ChooseFirstHero, onFirstHero}};

}  // namespace
}  // namespace kavo::server
