/*
 * Builds the registration form, sends what the player typed to the account dialog's gateway, and
 * handles the reply. A waiting circle goes up with the request and comes down when a whole reply
 * arrives. Success closes the dialog, while a refusal leaves it open with its boxes as they were.
 */
#include "core/login/LayerRegisterNor.h"

#include "core/login/AccountBox.h"
#include "core/login/CLayerLoginDlg.h"
#include "core/net/CNetMsgHandler.h"
#include "core/net/MessageIds.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"

namespace kavo {
namespace {

constexpr Size kBoxSize{183, 28};

}  // namespace

bool LayerRegisterNor::init() {
    LayerDlg::init(MsgType::EveryClaimant);
    addSprite(this, "login/door_zhuce.png", {.at = {240, 263}});

    Menu* buttons = addMenu(this, 4, Menu::kDefaultPriority - 1);
    const auto back = [this] { onBackClicked(); };
    addButton(buttons, "login/door_back.png", {.at = {325, 153}}, back, sound::kCancel);
    addButton(buttons, "login/door_ok.png", {.at = {155, 153}}, [this] { onRegisterNorClicked(); });

    m_accountBox = addAccountBox(*this, {286.5f, 342}, kBoxSize);
    m_passwordBox = addPasswordBox(*this, {286.5f, 293}, kBoxSize);
    m_confirmationBox = addPasswordBox(*this, {286.5f, 249}, kBoxSize);
    return true;
}

void LayerRegisterNor::onRegisterNorClicked() {
    // A mismatch ends here, before a request is sent or the circle is shown. Two empty boxes match
    // and pass.
    if (m_passwordBox->getText() != m_confirmationBox->getText()) {
        showTip("dlg_register_err1");
        return;
    }
    // The gateway belongs to the parent dialog, so this dialog has to be its direct child.
    if (const auto* loginDialog = dynamic_cast<CLayerLoginDlg*>(getParent())) {
        const GatWayCell& gateway = loginDialog->gateway();
        g_pNetMsgHandler->clearHeld();
        g_pNetMsgHandler->RegisterInit(gateway.host, gateway.port, true, m_accountBox->getText(),
                                       m_passwordBox->getText());
    }
    circlescene::showcircle();
}

void LayerRegisterNor::onBackClicked() {
    // The parent is asked first, because the dialog has none once it is removed. Nothing may
    // follow the removal, which can destroy the dialog.
    if (auto* screen = dynamic_cast<ILayer*>(getParent())) screen->refreshlayer();
    removeFromParent();
}

void LayerRegisterNor::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    if (MessageId{main, sub} != msg::Register) return;
    const RegisterReply reply = readRegisterReply(packet);
    // Read as zeros, a reply cut short would pass for a registration.
    if (packet.wasShort()) return;
    circlescene::hidecircle();

    // There is no default: an unlisted result shows no tip and leaves the dialog open.
    switch (reply.result) {
        case RegisterResult::Registered:
            showTip("dlg_register_ok");
            removeFromParent();
            break;
        case RegisterResult::NameTaken: showTip("dlg_register_err2"); break;
        case RegisterResult::BadNameOrPassword: showTip("regusernamepasserr"); break;
    }
}

}  // namespace kavo
