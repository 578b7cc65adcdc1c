/*
 * Takes the game from the logo through the account dialog and the server choice by touches, each
 * step relying on the screen that the one before it left open.
 */
#include "support/LoginSteps.h"

#include "core/login/CLayerLogin.h"
#include "core/state/CStateMgr.h"
#include "widgets/EditBox.h"

namespace kavo::test {

void openAccountDialog(GameTest& game) {
    game.step();
    // Only the logo is skipped; a game already at the start screen is left as it is.
    if (g_pStateMgr->currentId() == StateId::Logo) g_pStateMgr->request(StateId::Login);
    game.waitForState(StateId::Login);
    game.tap(ofClass<CLayerLogin>());
    game.waitFor(button("login/door_start.png"));
}

void submitLogin(GameTest& game, const std::string& account, const std::string& password) {
    game.type(ofClass<EditBox>().nth(0), account);
    game.type(ofClass<EditBox>().nth(1), password);
    game.tap(button("login/door_start.png"));
}

void enterChosenServer(GameTest& game) {
    game.tap(button("login/login_confirm.png"));
    game.waitUntil([] { return g_pStateMgr->currentId() != StateId::Login; });
}

// `size` must cover head and tail, or the subtraction wraps and std::string throws. Host "h" and
// port 80 take 41 bytes, so 100 leaves 59 spaces.
std::string gatewayListOfSize(const std::string& host, int port, std::size_t size) {
    const std::string head = "<l><a hostname=\"" + host + "\" port=\"" + std::to_string(port) + "\"/><!--";
    const std::string tail = "--></l>";
    return head + std::string(size - head.size() - tail.size(), ' ') + tail;
}

void playThroughLogin(GameTest& game, const std::string& account) {
    openAccountDialog(game);
    submitLogin(game, account);
    enterChosenServer(game);
}

}  // namespace kavo::test
