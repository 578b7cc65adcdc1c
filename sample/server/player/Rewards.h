// Giving the player things of any kind, directly or by mail.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "roster/mailType.h"

namespace kavo {
struct ccMailInstance;
struct StoneInfo;
}  // namespace kavo

namespace kavo::server {

struct Account;
struct Context;

// Adds the rewards to the account, skipping those that name no table row. The client is not told.
void grant(Context& context, const std::vector<mailType>& rewards);
// For a client that asks for no refresh by itself: also pushes the lists and figures that have changed.
void grantAndPush(Context& context, const std::vector<mailType>& rewards);

// The stone is valid until the list next changes.
StoneInfo& grantStone(Account& account, std::uint8_t kind, std::uint8_t quality);

// All items of a class lie on one stack.
void grantItem(Account& account, std::uint32_t classId, std::uint32_t count);
// Takes items and pushes the stack's change; false, with nothing taken, when there are too few.
bool takeItem(Context& context, std::uint32_t classId, std::uint32_t count);

// As mails and notes are dated.
std::string dateText(std::int64_t unixTime);

// Adds an unread mail, dated `now`. A full mailbox loses its oldest.
const ccMailInstance& addMail(Account& account, std::int64_t now, std::string summary, std::string body,
                              std::vector<mailType> rewards);

}  // namespace kavo::server
