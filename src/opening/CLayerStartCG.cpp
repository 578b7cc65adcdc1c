/*
 * Leads a new player through the opening: welcome, naming, hero choice and farewell, then on to
 * the main state. init() enters at the step already reached; update() first fades the scene in and
 * then runs the story text. Taps on a screen-wide button turn the pages, while naming and the hero
 * choice wait for results that arrive through onNamedFinish and onUnitSelFinish. The fade and the
 * text share m_fElapsed, which setString resets.
 */
#include "opening/CLayerStartCG.h"

#include <algorithm>

#include "audio/Audio.h"
#include "core/CSingleton.h"
#include "core/SoundSwitches.h"
#include "core/data/TextConversion.h"
#include "core/net/CNetMsgHandler.h"
#include "core/platform/ShellValues.h"
#include "core/state/CStateMgr.h"
#include "opening/CLayerStartCGMgr.h"
#include "opening/CLayerUnitSelect.h"
#include "opening/CLayerUnitSelectFinish.h"
#include "opening/RandomNames.h"
#include "render/ParticleSystem.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "widgets/EditBox.h"

namespace kavo {
namespace {

enum Tag { kTagBase = 1000, kBackground = 1001, kUnusedWidget = 1007, kNameFrame = 1009, kCover = 1021 };

// By page. The naming page has no text.
constexpr std::string_view kPageKeys[] = {"createchar3", "", "createchar4", "createchar11", "createchar14"};

constexpr int kTouchPriority = -1600;
constexpr float kFadeInSeconds = 2;
constexpr std::size_t kLongestName = 7;
constexpr Point kNameBoxPlace{250, 450};
constexpr Point kOffScreen{-500, -500};

}  // namespace

bool CLayerStartCG::init() {
    g_bTutorial = true;
    if (g_BGMSwitch) audio::playMusic("music/menu_bgm.mp3", true);
    setModal(kTouchPriority);
    buildScreen({.file = "cg/LayerStartCG.xml", .tagBase = kTagBase, .menuZ = 10});

    m_pBg = widget(this, kBackground);
    m_pBg->setOpacity(0);
    m_pCover = widget(this, kCover);
    m_pCover->setOpacity(0);
    hideWidget(this, kUnusedWidget);
    m_storyBox.attach(*this);

    m_pBtnText = widget<MenuItem>(this, kTapArea);
    m_pBtnText->setContentSize(kDesignSize);
    // Hidden until the fade-in is over, so that a tap can't turn the page before the text runs.
    m_pBtnText->setVisible(false);
    onTap(
        m_pBtnText, [this] { onTextClick(); }, sound::kNone);

    buildNaming();
    resume(CSingleton<CLayerStartCGMgr>::getMe()->m_ucOpeningStep);
    return true;
}

void CLayerStartCG::buildNaming() {
    m_pNameBox = addChild(EditBox::create({230, 29}, NineSlice::create("empty.png")), 5);
    m_pNameBox->setMaxLength(25);
    m_pNameBox->setPlaceHolder(getStringByName("login_named"));
    onTap(
        widget<MenuItem>(this, kOkButton), [this] { onOKClick(); }, sound::kNone);
    onTap(
        widget<MenuItem>(this, kRandomNameButton), [this] { onRandNameClick(); }, sound::kNone);
    showNaming(false);
}

void CLayerStartCG::resume(std::uint8_t step) {
    switch (step) {
        case kOpeningNamed:
            // The dialog keeps the first page's words behind the choice until the choice is answered.
            say(kPageKeys[kWelcome]);
            m_pUnitSelect = addChild(CLayerUnitSelect::create());
            // Set directly, because turnTo would replace the welcome words with those of the hero
            // choice.
            m_ucPage = kHeroChoice;
            break;
        case kOpeningHeroChosen: turnTo(kFarewell); break;
        default:
            // Has to come before the timer is set: it resets m_fElapsed to 0, and the value 3 must
            // survive for the next update to pass the 2-second fade.
            turnTo(kWelcome);
            // Straight after the movie there is no fade.
            m_fElapsed = kFadeInSeconds + 1;
            addFallingFire();
            break;
    }
}

void CLayerStartCG::addFallingFire() {
    ParticleSettings fire = ParticleSettings::snow();
    fire.totalParticles = 15;
    fire.life = 5;
    fire.lifeVariance = 1;
    // 15 particles living 5 seconds each make 3 a second, which keeps the number in the air about
    // constant.
    fire.emissionRate = static_cast<float>(fire.totalParticles) / fire.life;
    fire.gravity = {0, -10};
    fire.speed = 130;
    fire.speedVariance = 30;
    fire.startColor = {0.9f, 0.9f, 0.9f, fire.startColor.a};
    fire.startColorVariance.b = 0.1f;
    fire.position = {240, 800};
    addChild(ParticleSystem::create(fire, "cg/fire.png"), 10);
}

void CLayerStartCG::update(float dt) {
    if (!m_bTyping) updateMovieEft(dt);
    // Not an else: when the fade ends in the call above, the text starts in the same frame.
    if (m_bTyping) updateTutoEft(dt);
    LayerDlg::update(dt);
}

void CLayerStartCG::updateMovieEft(float dt) {
    if (m_fElapsed > kFadeInSeconds) {
        // The timer now changes its role from fade time to text time, so it has to start again
        // from zero.
        m_fElapsed = 0;
        m_bTyping = true;
        m_pBtnText->setVisible(true);
        m_pCover->setVisible(false);
        m_pBg->setOpacity(255);
        m_pCover->setOpacity(0);
        m_storyBox.setOpacity(255);
        m_storyBox.setVisible(true);
        // Fills in a suggested name now, before the naming page can be reached.
        onRandNameClick();
        return;
    }
    // After 1 second this gives 127. The check above lets at most 2 seconds through, so the result
    // never passes 255 and fits the byte.
    const auto opacity = static_cast<std::uint8_t>(m_fElapsed * 255 / kFadeInSeconds);
    m_pBg->setOpacity(opacity);
    m_storyBox.setOpacity(opacity);
    m_storyBox.setVisible(true);
    m_pCover->setOpacity(static_cast<std::uint8_t>(255 - m_fElapsed * 255 / kFadeInSeconds));
    m_fElapsed += dt;
}

void CLayerStartCG::updateTutoEft(float dt) {
    m_storyBox.update(dt, m_fElapsed);
    if (m_bFadeOut) fadeOut(dt);
}

void CLayerStartCG::fadeOut(float dt) {
    // Loses about 255 a second, or 5 in a frame of 0.02 seconds. The floor at 0 keeps a long frame
    // from wrapping round to a bright value in the cast.
    const int opacity = std::max(m_storyBox.getOpacity() - static_cast<int>(dt * 255), 0);
    m_storyBox.setOpacity(static_cast<std::uint8_t>(opacity));
    if (opacity > 0) return;
    // Cleared first, so the main state is requested only once for this fade.
    m_bFadeOut = false;
    onDestroy();
}

void CLayerStartCG::turnTo(Page page) {
    m_ucPage = page;
    if (page != kNaming) say(kPageKeys[page]);
}

void CLayerStartCG::setString(std::string text) {
    m_storyBox.setString(std::move(text));
    m_fElapsed = 0;
}

void CLayerStartCG::say(std::string_view key) {
    setString(getStringByName(key));
}

void CLayerStartCG::showNaming(bool shown) {
    // The name box is moved out of view instead of being hidden like the other naming widgets.
    m_pNameBox->setPosition(shown ? kNameBoxPlace : kOffScreen);
    for (const int tag : std::initializer_list<int>{kNameFrame, kOkButton, kRandomNameButton}) {
        showWidget(this, tag, shown);
    }
    // The tap area covers the whole screen, so it is off while the player is naming and on again
    // afterwards.
    m_pBtnText->setEnabled(!shown);
}

void CLayerStartCG::openHeroChoice() {
    m_pUnitSelect = addChild(CLayerUnitSelect::create());
    turnTo(kHeroChoice);
}

void CLayerStartCG::onTextClick() {
    switch (m_ucPage) {
        case kWelcome:
            showNaming(true);
            m_storyBox.setVisible(false);
            turnTo(kNaming);
            break;
        // A tap can't leave this page; only a successful naming result does.
        case kNaming: break;
        case kNamed: openHeroChoice(); break;
        case kHeroChoice:
            onDestroy();
            turnTo(kFarewell);
            break;
        case kFarewell:
            m_bFadeOut = true;
            // Further taps would have no use once the fade-out has begun.
            m_pBtnText->setEnabled(false);
            break;
    }
}

void CLayerStartCG::onRandNameClick() {
    m_pNameBox->setText(randomName(CLIENT_VER));
}

void CLayerStartCG::onOKClick() {
    const std::string& name = m_pNameBox->getText();
    // An empty name is ignored without a message, and nothing is sent.
    if (name.empty()) return;
    // Counts characters, not bytes: seven characters of three bytes each are 21 bytes and pass, an
    // eighth is refused.
    if (utf8Length(name) > kLongestName) return showTip("createchar16");
    sendWithCircle(namingRequest(name));
    playSound(sound::kConfirm);
}

void CLayerStartCG::onNamedFinish(NamingResult result) {
    // Ends the waiting circle that onOKClick started, whatever the result.
    circlescene::hidecircle();
    switch (result) {
        case NamingResult::Named:
            m_pNameBox->endEditing();
            showNaming(false);
            // Set directly, because this page's text is joined from two strings and turnTo would
            // show only the second.
            m_ucPage = kNamed;
            setString(getStringByName("cg_haodeshouxian") + '\n' + getStringByName(kPageKeys[kNamed]));
            // Reports the step that resume() maps to the hero choice.
            g_pNetMsgHandler->SendMsg(stepReport(kOpeningNamed));
            break;
        // After a refusal the naming widgets stay, so the player can try another name while the
        // reason is shown.
        case NamingResult::NameTaken: say("cg_name_exists"); break;
        case NamingResult::KnightTeamExists: say("cg_knightteam_exists"); break;
        default: return;
    }
    m_storyBox.setVisible(true);
}

void CLayerStartCG::onUnitSelFinish(FirstHeroResult result) {
    // A result without an open choice, such as a repeated one, is ignored.
    if (!m_pUnitSelect) return;
    // The pointer is cleared before the removal, so it can't be left pointing at a released page.
    // The current page remains kHeroChoice, and the next tap requests the main state.
    std::exchange(m_pUnitSelect, nullptr)->removeFromParent();
    if (result == FirstHeroResult::Granted) {
        say("cg_chufa");
        g_pNetMsgHandler->SendMsg(stepReport(kOpeningHeroChosen));
    } else if (result == FirstHeroResult::HasOneAlready) {
        say("cg_youzhanhunle");
    }
}

void CLayerStartCG::onUnitRandFinish() {
    if (!m_pRandUnit) return;
    // Clearing the pointer first also makes a second finish call harmless, for instance from both
    // the pane and the button.
    std::exchange(m_pRandUnit, nullptr)->removeFromParent();
    say(kPageKeys[kFarewell]);
    addChild(CLayerUnitSelectFinish::create());
}

void CLayerStartCG::onDestroy() {
    // Only asks for the change of state; nothing is released here.
    g_pStateMgr->request(StateId::Main);
}

}  // namespace kavo
