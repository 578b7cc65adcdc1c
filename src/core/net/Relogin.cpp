/*
 * Drives the login as a chain in which each accepted reply sends the next request: hello, login,
 * and, when a game is already running, entering the server and reloading the player's data. The
 * state the game is in picks the chain, and the message held back meanwhile is sent at its end.
 */
#include "core/net/Relogin.h"

#include "core/data/CGameInfo.h"
#include "core/login/LoginMessages.h"
#include "core/net/CNetMsgHandler.h"
#include "core/net/MessageIds.h"
#include "core/state/CStateMgr.h"

namespace kavo {
namespace {

// Reads the result byte only when the id matches, so a caller can test one packet against several
// requests in turn.
bool accepted(Packet& reply, MessageId request) {
    if (reply.id() != request) return false;
    const std::uint8_t result = reply.readU8();
    // An empty reply reads as a zero, which is not an acceptance.
    return result == 0 && !reply.wasShort();
}

// No server has been entered yet, so the held message can follow the login at once.
bool continueAtLogin(Packet& packet) {
    if (accepted(packet, msg::Login)) g_pNetMsgHandler->SendMissMsg();
    // False even after an acceptance, so the login state still handles the reply itself.
    return false;
}

bool continueInGame(Packet& packet) {
    CNetMsgHandler& connection = *g_pNetMsgHandler;
    if (accepted(packet, msg::Login)) {
        // The cursor stands just after the result byte that accepted() read.
        packet >> g_pGameInfo->serverId;
        connection.SendLoginMsg(enterServerRequest(g_pGameInfo->serverId));
        return true;
    }
    if (accepted(packet, msg::EnterServer)) {
        packet >> g_pGameInfo->enteredServerId;
        // Profile and map results are requested ahead of the held message.
        connection.SendLoginMsg(Packet(msg::Profile));
        connection.SendLoginMsg(Packet(msg::MapResults));
        connection.SendMissMsg();
        return true;
    }
    // Refusals and unrelated messages are left to the current state.
    return false;
}

}  // namespace

Packet loginRequest() {
    const CGameInfo& login = *g_pGameInfo;
    Packet request(msg::Login);
    request << login.account << login.password << login.versionLabel << login.loginKind;
    return request;
}

void answerHello(Packet& hello) {
    g_pNetMsgHandler->takeConnectionKey(hello);
    g_pNetMsgHandler->SendLoginMsg(loginRequest());
}

bool continueRelogin(Packet& packet) {
    const StateId state = g_pStateMgr->currentId();
    const bool inGame = state == StateId::Main || state == StateId::Combat || state == StateId::Tutorial;
    if (!inGame && state != StateId::Login) return false;

    if (packet.id() == msg::Hello) {
        answerHello(packet);
        return true;
    }
    return inGame ? continueInGame(packet) : continueAtLogin(packet);
}

}  // namespace kavo
