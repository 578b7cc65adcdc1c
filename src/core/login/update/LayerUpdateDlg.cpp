#include "core/login/update/LayerUpdateDlg.h"

#include "actions/Actions.h"
#include "core/CEngineSystem.h"
#include "core/platform/AppShell.h"
#include "core/state/CStateMgr.h"
#include "core/state/LoadingPictures.h"
#include "ui/layout/AddWidgets.h"
#include "ui/text/TextTable.h"
#include "ui/widgets/CCStrokeLabel.h"

namespace kavo {
namespace {

constexpr TextStyle kTextStyle{.size = 24, .color = {255, 254, 198}, .font = kSystemFont};
constexpr Color kOutline{107, 75, 34};
// The bar's picture is one point wide.
constexpr float kBarWidth = 408;
constexpr float kLingerSeconds = 1;

}  // namespace

bool LayerUpdateDlg::init() {
    LayerDlg::init();
    addSprite(this, kMainLoadingPicture, {.at = kDesignSize.center(), .z = -1});
    addSprite(this, "CheckVer/2.png", {.at = {240, 431}, .z = 1})
        ->runAction(act::repeatForever(act::rotateBy(1.5f, -360)));
    m_statusLabel = addStrokeLabel(this, "", kTextStyle, {.at = {241, 470}}, kOutline);
    m_percentLabel = addStrokeLabel(this, "100%", kTextStyle, {.at = {242, 203}}, kOutline);
    addSprite(this, "CheckVer/3.png", {.at = {240, 185}});
    m_bar = addSprite(this, "CheckVer/1_1.png", {.at = {36, 190}, .anchor = Point(0, 1)});

    m_updater = makeRef<Updater>(static_cast<View&>(*this), CEngineSystem::g_IsAppFirstRun);
    scheduleUpdate();
    return true;
}

void LayerUpdateDlg::update(float dt) {
    m_updater->update(dt);
}

void LayerUpdateDlg::showStatus(std::string_view textKey) {
    m_statusLabel->setString(getStringByName(textKey));
}

void LayerUpdateDlg::showProgress(float percent, std::optional<float> megabytesLeft) {
    m_percentLabel->setString(megabytesLeft ? formatKey("apk_update_tip_2", *megabytesLeft, percent)
                                            : formatText("%d%%", static_cast<int>(percent)));
    m_bar->setScaleX(percent / 100 * kBarWidth);
}

void LayerUpdateDlg::onUpdated(bool needsRestart) {
    runAction(act::after(kLingerSeconds, [this, needsRestart] { LabelCallBackFun(needsRestart); }));
}

void LayerUpdateDlg::LabelCallBackFun(bool needsRestart) {
    if (needsRestart) {
        appShell().startSelf();
    } else {
        g_pStateMgr->request(StateId::Login);
        removeFromParent();
    }
}

}  // namespace kavo
