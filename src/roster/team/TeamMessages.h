// The requests that change the battle team and the partners, and what their replies do to the player model.
#pragma once

#include <span>

#include "roster/team/TeamFigures.h"

namespace kavo {

class Packet;

Packet changeMemberRequest(std::uint32_t uid, std::uint32_t slot);
Packet switchTeamRequest(unsigned team);
Packet setPartnerRequest(unsigned slot, std::uint32_t uid);

// Each is false, and changes nothing, when the reply is a refusal.
bool applyMemberChange(Packet& reply, CMyInfo& player);
bool applyTeamSwitch(Packet& reply, CMyInfo& player);

// Fills the slots that the list names.
void readPartners(Packet& list, Partners& partners);

// The members among these war souls, in their order. Also notes their kinds in the model as the current team's.
Members fieldCurrentTeam(CMyInfo& player, std::span<const std::uint32_t> uids);
// In slot order.
Members fieldCurrentTeam(CMyInfo& player);

}  // namespace kavo
