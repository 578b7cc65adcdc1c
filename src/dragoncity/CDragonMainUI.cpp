/*
 * Shows the player's figures and opens the windows behind four buttons. `init` fills in what
 * `g_pMyInfo` holds, while the dragon coins arrive later through `setDragonPoint`. `update`
 * redraws the stamina time once a second as long as stamina is below full; the other figures
 * change only when their methods are called. The button handlers are static and reach the
 * controller through `g_pDragonMain`.
 */
#include "dragoncity/CDragonMainUI.h"

#include <algorithm>

#include "core/data/CMyInfo.h"
#include "core/net/MessageIds.h"
#include "dragoncity/CDragonMain.h"
#include "shop/vip/VipProgress.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/LabelBox.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/Format.h"
#include "ui/text/TimeText.h"

namespace kavo {
namespace {

constexpr Rect kStrip{0, 686, 480, 114};
// The pictures of the stamina bar and of the backdrop are one point wide.
constexpr float kBarLength = 182;
constexpr Size kBackdropSize{480, 45};

}  // namespace

bool CDragonMainUI::init() {
    buildScreen({.file = "dragon/ui/dragonmainui.xml",
                 .animLayer = "DragonMainUI",
                 .menuZ = 1,
                 .background = kWindowBackground});
    setShieldRect(kStrip);

    layOutFigures();
    showPlayer();
    refreshStamina();
    refreshStaminaTime();
    showCrystals();
    setText(this, kDragonCoins, "0000");

    bindButton(this, kHelpButton, onHelpClick, sound::kNone);
    bindButton(this, kRankButton, onRankClick, sound::kNone);
    bindButton(this, kExchangeButton, onExchangeClick, sound::kNone);
    bindButton(this, kSummonButton, onBtnSummonClick);
    return true;
}

void CDragonMainUI::layOutFigures() {
    for (const Tag text : {kName, kLevel}) widget<Label>(this, text)->setHorizontalAlignment(TextAlignment::Left);
    for (const Tag figure : {kStamina, kStaminaTime, kCrystals}) {
        setLabelBox(this, figure, {100, 20}, TextAlignment::Right);
    }
    setLabelBox(this, kDragonCoins, {80, 20}, TextAlignment::Right);

    Node* bar = widget(this, kStaminaBar);
    // Pins the left end, so that a change of scale moves only the right end of the bar.
    bar->setAnchorPoint({0, 0.5f});
    bar->setScaleY(0.5f);

    Node* backdrop = widget(this, kBackdrop);
    backdrop->setScaleX(kBackdropSize.width);
    backdrop->setScaleY(kBackdropSize.height);
}

void CDragonMainUI::showPlayer() {
    const CMyInfo& me = *g_pMyInfo;
    setText(this, kName, me.name);
    setText(this, kLevel, formatText("Lv%02d", me.level), kGold);
    addSprite(this, vipLevelPicture(me.vipLevel), {.at = {280.5f, 781}});
}

void CDragonMainUI::update(float dt) {
    // The base class gets every frame, even while the stamina time stands still.
    LayerDlg::update(dt);
    if (!m_bStaminaTicking) return;
    m_fTimeAcc += dt;
    if (m_fTimeAcc < 1) return;
    // Drops the fraction beyond a second, which delays only the redraw, as the time itself is
    // counted elsewhere.
    m_fTimeAcc = 0;
    refreshStaminaTime();
}

void CDragonMainUI::refreshStamina() {
    const std::uint32_t stamina = g_pMyInfo->stamina;
    // Decides whether `update` goes on redrawing the time, so this method has to run after a
    // change of stamina.
    m_bStaminaTicking = stamina < kFullStamina;
    setText(this, kStamina, formatText("%d/150", stamina));
    // The picture is one point wide, so its scale is its length: half of `kFullStamina` gives 0.5
    // * 182 = 91 points. Stamina above full stops at 182.
    widget(this, kStaminaBar)->setScaleX(std::min(static_cast<float>(stamina) / kFullStamina, 1.0f) * kBarLength);
}

void CDragonMainUI::refreshStaminaTime() {
    setText(this, kStaminaTime, minutesSeconds(g_pMyInfo->secondsToNextStamina));
}

void CDragonMainUI::showCrystals() {
    setNumberText(this, kCrystals, g_pMyInfo->crystals);
}

void CDragonMainUI::setDragonPoint(std::uint32_t coins) {
    setNumberText(this, kDragonCoins, coins);
}

void CDragonMainUI::onHelpClick() {
    if (g_pDragonMain) g_pDragonMain->OpenHelpClick();
}

void CDragonMainUI::onRankClick() {
    if (g_pDragonMain) g_pDragonMain->OpenRankClick();
}

void CDragonMainUI::onExchangeClick() {
    if (g_pDragonMain) g_pDragonMain->OpenExchangeClick();
}

void CDragonMainUI::onBtnSummonClick() {
    // Asks for the data before the window opens; the three requests go out even when there is no
    // controller to open it.
    for (const MessageId id : {msg::DragonSummonRanking, msg::DragonLastSummon, msg::DragonCurrentSummoner}) {
        sendWithCircle(Packet(id));
    }
    if (g_pDragonMain) g_pDragonMain->initSummonUI();
}

}  // namespace kavo
