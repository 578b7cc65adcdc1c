/*
 * Turns the login server's replies into structs and builds the requests that follow, with fields
 * read and written in message order.
 */
#include "core/login/LoginMessages.h"

#include "core/net/MessageIds.h"

namespace kavo {

LoginReply readLoginReply(Packet& packet) {
    LoginReply reply{packet.read<LoginResult>()};
    // A refusal leaves the id at 0 and the name empty.
    if (reply.accepted()) packet >> reply.lastServerId >> reply.lastServerName;
    return reply;
}

RegisterReply readRegisterReply(Packet& packet) {
    RegisterReply reply{packet.read<RegisterResult>()};
    // The account and password are read only after a success.
    if (reply.result == RegisterResult::Registered) packet >> reply.credentials.account >> reply.credentials.password;
    return reply;
}

std::vector<CGameInfo::GSstruct> readServerList(Packet& packet) {
    return packet.readList(packet.readU16(), [](Packet& entry) {
        // Braces evaluate their items from left to right, which keeps the reads in message order;
        // function arguments would not guarantee that.
        return CGameInfo::GSstruct{entry.readU16(), entry.readString(), entry.readU8()};
    });
}

Packet chooseServerRequest(std::uint16_t serverId) {
    return Packet(msg::ChooseServer).writeU16(serverId);
}

Packet tableRequest(std::size_t slot, std::uint16_t serverId) {
    return Packet(msg::RequestTable).writeU8(slot).writeU16(serverId);
}

Packet enterServerRequest(std::uint16_t serverId) {
    return Packet(msg::EnterServer).writeU16(serverId);
}

}  // namespace kavo
