// The messages between the first login and the entry into a game server.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/CGameInfo.h"
#include "core/data/tables/TableFiles.h"
#include "core/net/Packet.h"

namespace kavo {

// Values come straight from a byte of the message, so one that is not listed here can occur and
// counts as not accepted.
enum class LoginResult : std::uint8_t {
    Accepted = 0,
    WrongPassword = 1,
    AlsoAccepted = 2,
    WrongVersion = 3,
    NoServerOpen = 8,
};

struct LoginReply {
    bool accepted() const { return result == LoginResult::Accepted || result == LoginResult::AlsoAccepted; }

    // Zero is `Accepted`, so a reply counts as accepted until a real result is read into it.
    LoginResult result{};
    std::uint16_t lastServerId = 0;
    std::string lastServerName;  // empty for an account that has never played
};

// Zero means success here too, so a reader has to rule out a short packet before trusting the
// result.
enum class RegisterResult : std::uint8_t { Registered = 0, NameTaken = 1, BadNameOrPassword = 2 };

struct Credentials {
    std::string account;
    std::string password;
};

struct RegisterReply {
    RegisterResult result{};
    // Filled only when the result is `Registered`, and empty otherwise.
    Credentials credentials;
};

using TableVersions = std::array<std::int32_t, kTableCount>;

LoginReply readLoginReply(Packet& packet);
RegisterReply readRegisterReply(Packet& packet);
std::vector<CGameInfo::GSstruct> readServerList(Packet& packet);

Packet chooseServerRequest(std::uint16_t serverId);
Packet tableRequest(std::size_t slot, std::uint16_t serverId);
Packet enterServerRequest(std::uint16_t serverId);

}  // namespace kavo
