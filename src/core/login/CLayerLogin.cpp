/*
 * Builds the start screen from its layout file and sends the tap on its button to the owning
 * state. A shell flag decides there whether the SDK's login or the account dialog takes over.
 */
#include "core/login/CLayerLogin.h"

#include "actions/Actions.h"
#include "audio/Audio.h"
#include "core/SoundSwitches.h"
#include "core/login/CStateLogin.h"
#include "core/platform/ShellValues.h"
#include "ui/layout/Buttons.h"

namespace kavo {
namespace {

enum Tag { kStartButton = 1, kStartHint = 3 };

}  // namespace

bool CLayerLogin::init() {
    if (g_BGMSwitch) audio::playMusic("music/menu_bgm.mp3", true);
    buildScreen({.file = "login/newlogin.xml", .animLayer = "LayerLogin", .background = withAlpha(kBlack, 255)});

    // Used below without a check, so the layout must hold a menu item with this tag.
    m_startButton = widget<MenuItem>(this, kStartButton);
    m_startButton->setPosition(kDesignSize.center());
    onTap(
        m_startButton, [this] { OnStartClick(); }, sound::kNone);
    widget(this, kStartHint)->runAction(act::repeatForever(act::thereAndBack(act::fadeIn(1))));
    return true;
}

void CLayerLogin::EnbleBtnLogin(bool enabled) {
    m_startButton->setEnabled(enabled);
}

void CLayerLogin::OnStartClick() {
    // The state may already have ended when the tap arrives; the tap is then dropped.
    CStateLogin* state = CStateLogin::of(*this);
    if (!state) return;
    if (g_isUseSDKLoginView) {
        state->startSdkLogin();
    } else {
        state->ShowLoginLayer(true);
    }
}

}  // namespace kavo
