// The battle teams and the partners.
#include <algorithm>

#include "core/net/MessageIds.h"
#include "roster/team/TeamFigures.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/player/Pushes.h"
#include "server/player/Roster.h"

namespace kavo::server {
namespace {

// Puts heroes into the battle team or among the partners, and switches between saved teams. isFree
// guards both ways in, so a hero can't be given a second place through them. Team slots count from
// 1, with 0 for a unit outside the team, while saved teams and partner slots count from 0.
enum Result : std::uint8_t { kDone = 0, kRefused = 1 };

// An awake hero who is neither in the battle team nor a partner.
bool isFree(Account& account, std::uint32_t uid) {
    const ObjectUnitInfo* unit = account.unit(uid);
    return unit && unit->base.cardType == CardType::Hero && unit->teamSlot == 0 &&
           std::ranges::none_of(account.partners, [uid](const auto& partner) { return partner.second == uid; });
}

void onChangeLineup(Context& context, Packet& request) {
    const std::uint32_t uid = request.readU32();
    const std::uint32_t slot = request.readU32();
    // Since isFree wants a teamSlot of 0, a hero already in the team can't be moved to another
    // slot by this request.
    if (slot < 1 || slot > kTeamSize || !isFree(context.account, uid)) {
        context.reply() << kRefused;
        return;
    }
    placeInTeam(context.account, uid, slot);
    context.reply().writeU8(kDone).writeU32(uid).writeU8(slot);
}

void onSwitchTeam(Context& context, Packet& request) {
    Account& account = context.account;
    const std::uint8_t team = request.readU8();
    if (team >= kSavedTeams) {
        context.reply() << kRefused;
        return;
    }
    // A new team starts as a copy of the current one, so that nobody walks into battle alone.
    if (std::ranges::count(account.teams[team], 0U) == kTeamSize) {
        account.teams[team] = account.teams[account.currentTeam];
        pushTeams(context);
    }

    // The old team steps down first, or members missing from the new team would keep their slots.
    for (ObjectUnitInfo& unit : account.units) {
        if (unit.inTeam()) unit.teamSlot = 0;
    }
    account.currentTeam = team;
    // A copy, so the loop reads the same members whatever placeInTeam does to the saved teams. The
    // member at index 0 goes to slot 1.
    const auto members = account.teams[team];
    for (std::uint32_t slot = 1; slot <= kTeamSize; ++slot) placeInTeam(account, members[slot - 1], slot);
    context.reply() << kDone << team;
}

void onSetPartner(Context& context, Packet& request) {
    Account& account = context.account;
    const std::uint8_t slot = request.readU8();
    const std::uint32_t uid = request.readU32();
    // The slot's range is tested before its level is looked up. A hero who already is a partner is
    // refused, even for the same slot.
    const bool allowed = slot < kPartnerSlots && account.level() >= partnerSlotLevel(slot) && isFree(account, uid);
    // Whoever held the slot is replaced and no longer counts as a partner.
    if (allowed) account.partners[slot] = uid;
    context.reply() << (allowed ? kDone : kRefused);
}

const Handlers kHandlers{
    {msg::ChangeLineup, onChangeLineup},
    {msg::SwitchTeam, onSwitchTeam},
    {msg::SetPartner, onSetPartner},
};

}  // namespace
}  // namespace kavo::server
