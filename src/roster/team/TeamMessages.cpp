/*
 * Builds the request packets and applies their replies to the player model, which holds the team
 * twice: as uids in the saved teams and as a slot number on each war soul. A reply handler runs
 * first, and fielding the current team afterwards gives the members to draw and to calculate with.
 */
#include "roster/team/TeamMessages.h"

#include <algorithm>

#include "core/data/CMyInfo.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "main/CPartnerInfo.h"
#include "roster/RosterMessages.h"

namespace kavo {

Packet changeMemberRequest(std::uint32_t uid, std::uint32_t slot) {
    return Packet(msg::ChangeLineup).writeU32(uid).writeU32(slot);
}

Packet switchTeamRequest(unsigned team) {
    return Packet(msg::SwitchTeam).writeU8(team);
}

Packet setPartnerRequest(unsigned slot, std::uint32_t uid) {
    return Packet(msg::SetPartner).writeU8(slot).writeU32(uid);
}

// The war souls' own slots have been set by the main state.
bool applyMemberChange(Packet& reply, CMyInfo& player) {
    const LineupReply change = readLineupReply(reply);
    if (change.result != 0) return false;
    if (change.slot >= 1 && change.slot <= kTeamSize) {
        auto& team = player.teams[player.currentTeam];
        // The war soul's old place is emptied before it takes the new one, or it would stand in
        // the team twice. Moving 9 to slot 1 in 7, 8, 9, 0 gives 9, 8, 0, 0.
        std::ranges::replace(team, change.uid, 0U);
        team[change.slot - 1] = change.uid;
    }
    return true;
}

bool applyTeamSwitch(Packet& reply, CMyInfo& player) {
    if (reply.readU8() != 0) return false;
    const std::uint8_t team = reply.readU8();
    // The team number is checked before it is used as an index, and nothing has been changed up to
    // here.
    if (team >= kSavedTeams || reply.wasShort()) return false;

    // Old slots are cleared first, as members missing from the new team would otherwise keep
    // theirs.
    for (ObjectUnitInfo& unit : player.units) {
        if (unit.inTeam()) unit.teamSlot = 0;
    }
    for (std::uint32_t slot = 1; slot <= kTeamSize; ++slot) {
        if (ObjectUnitInfo* unit = player.GetObjectUnitInfoByid(player.teams[team][slot - 1])) unit->teamSlot = slot;
    }
    player.currentTeam = team;
    return true;
}

void readPartners(Packet& list, Partners& partners) {
    CPartnerInfo info;
    info.read(list);
    for (const CPartnerInfo::Entry& entry : info.entries) {
        // Entries beyond the last slot are ignored, and slots that the list does not name keep
        // their uid.
        if (entry.slot < kPartnerSlots) partners[entry.slot] = entry.uid;
    }
}

Members fieldCurrentTeam(CMyInfo& player, std::span<const std::uint32_t> uids) {
    Members members;
    player.teamUnitKinds.clear();
    for (const std::uint32_t uid : uids) {
        const ObjectUnitInfo* unit = player.GetObjectUnitInfoByid(uid);
        if (!unit || !unit->inTeam()) continue;
        members.push_back(*unit);
        player.teamUnitKinds.push_back(unit->base.unitId);
    }
    return members;
}

Members fieldCurrentTeam(CMyInfo& player) {
    return fieldCurrentTeam(player, player.teams[player.currentTeam]);
}

}  // namespace kavo
