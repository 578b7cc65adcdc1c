// The login that follows the server's hello, and its silent repeat after a lost connection.
#pragma once

namespace kavo {

class Packet;

// With the stored account.
Packet loginRequest();

// Takes the connection key from the server's hello and logs in with the stored account.
void answerHello(Packet& hello);

// Takes the next step of the login while a message is held. True when the message is used up by that and the current
// state must not see it.
bool continueRelogin(Packet& packet);

}  // namespace kavo
