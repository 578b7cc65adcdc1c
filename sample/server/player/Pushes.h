// The messages that bring the client's copy of the account up to date. Each serves as the reply to its request, and
// as a push after a change that the client would not ask about.
#pragma once

#include <cstdint>

namespace kavo {
class Packet;
struct ccMailInstance;
struct serverWeaponInfo;
struct StoneInfo;
}  // namespace kavo

namespace kavo::server {

struct Context;

inline constexpr std::uint32_t kFreeDivinationsPerDay = 3;

void pushProfile(Context& context);
void pushMoney(Context& context);
// The confirmation of a payment, which is the only message that carries the recharge total.
void pushRechargeState(Context& context);
void pushStamina(Context& context);
void pushMapResults(Context& context);
void pushUnits(Context& context);
void pushTeams(Context& context);
void pushPartners(Context& context);
void pushFragments(Context& context);
void pushWeapons(Context& context);
void pushTalents(Context& context);
void pushStones(Context& context);
void pushItemBag(Context& context);
void pushItemCounts(Context& context);
void pushMails(Context& context);

// The records that several messages carry.
void writeWeapon(Packet& packet, const serverWeaponInfo& weapon);
void writeStone(Packet& packet, const StoneInfo& stone);
void writeMail(Packet& packet, const ccMailInstance& mail);

}  // namespace kavo::server
