/*
 * Runs a draw from the choice of an altar to the war souls on the screen and back. The altar
 * dialog or the job chooser leads to requestDraw, which hides the altars and sends the request.
 * SetUnitInfo gathers the results, callback_anim ends the reveal, and update brings the buttons of
 * a single result after a pause. m_phase decides what a touch or a frame does meanwhile, while
 * m_currentAltar and m_lastJobAltar say where a repeated draw goes. onClickBack returns to the
 * altars through resetbtn.
 */
#include "roster/summon/CLayerSummon.h"

#include <utility>

#include "armature/CAnim.h"
#include "audio/Audio.h"
#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "core/net/Requests.h"
#include "main/CLayerMain.h"
#include "main/CStateMain.h"
#include "roster/summon/AltarDlg.h"
#include "roster/summon/CLayerSummonJob.h"
#include "roster/summon/CLayerSummonWXShareDlg.h"
#include "roster/summon/SummonMessages.h"
#include "shop/CLayerUpInfo.h"
#include "ui/Modal.h"
#include "ui/circlescene.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/LoadXml.h"
#include "ui/layout/ScreenPos.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

constexpr int kResultTagBase = 120000;
constexpr int kJobChooserTag = 23456;
constexpr float kSecondsBeforeButtons = 2;
constexpr float kMusicUnderReveal = 0.2f;

enum GuideStepNumber { kWelcome, kOpenAltar, kDraw, kLeaveResult, kPraise, kOpenLineup };

void pointAt(GuideStepNumber step, Node* button, std::string_view textKey) {
    guides().declare(kGuideSummon, step, GetNodeRect(button), {}, {}, getStringByName(textKey));
    guides().next(kGuideSummon, step);
}

}  // namespace

bool CLayerSummon::init() {
    buildScreen({.file = "summon/summon.xml", .animLayer = "LayerSummon", .tagBase = AltarView::kTagBase, .menuZ = 7});
    // The layout is loaded first, because the steps below look up its widgets. The server is asked
    // last, when the pane is ready to show the answer.
    m_altars.build();
    m_reveal.build();
    bindAltarButtons();
    startGuide();
    buildResultButtons();
    sendRequest(msg::SummonAltars);
    return true;
}

void CLayerSummon::bindAltarButtons() {
    for (const auto button : {AltarView::kMiddleButton, AltarView::kHighButton, AltarView::kJobButton}) {
        bindButton(
            this, button, [this, button] { OnBtnSelTypeClick(button); }, sound::kNone);
    }
    bindButton(
        this, AltarView::kFeaturedButton, [this] { OnBtnRexiaoClick(); }, sound::kCancel);
}

void CLayerSummon::buildResultButtons() {
    LoadXml("summon/buttons.xml", this, addMenu(this, 10), kResultTagBase);
    for (const int tag : {kShareButton, kShareTenButton}) bindButton(this, tag, [this] { onClickShareToFriends(); });
    // Ten draws can follow a single result or an earlier ten; each result has its own button for
    // it, with the same handler.
    for (const int tag : {kTenButton, kTenAgainButton}) bindButton(this, tag, [this] { onClickChou10(); });
    bindButton(this, kDetailButton, [this] { onClickLookDetail(); });
    bindButton(this, kAgainButton, [this] { onClickChou1(); });
    bindButton(this, kBackButton, [this] { onClickBack(); });
    setChouEnable(false);
}

void CLayerSummon::startGuide() {
    guides().declare(kGuideSummon, kWelcome, {}, "yd_unit_req1");
    guides().nextWithCover(kGuideSummon, kWelcome, {.autoFinish = true});
    guides().finish(kGuideSummon, kWelcome);
    pointAt(kOpenAltar, widget(this, AltarView::kMiddleButton), "yd_unit_req2");
}

// The altars show the new state at the next tick of their countdowns.
void CLayerSummon::setFreeDraws(const FreeDraws& draws) {
    m_freeDraws = draws;
    // A new countdown gets its full first second, without the part that had already passed.
    m_sinceTick = 0;
}

void CLayerSummon::onQuickSwitch(int kind) {
    if (kind == 1) SetType(jobAltar(kJobStaff));
    if (kind == 5) SetType(Altar::High);
}

void CLayerSummon::OnBtnSelTypeClick(AltarView::Button button) {
    guides().finish(kGuideSummon);
    if (button == AltarView::kJobButton) {
        m_jobChooser = addChild(CLayerSummonJob::create(), 200, kJobChooserTag);
    } else {
        openAltarDialog(button == AltarView::kMiddleButton ? Altar::Middle : Altar::High);
    }
    m_altars.RefreshCD();
}

void CLayerSummon::openAltarDialog(Altar altar) {
    // The dialog's draw buttons act on m_currentAltar, so it is set before they can be pressed.
    SetType(altar);
    m_altarDialog = openModal(this, AltarDlg::create(altar, m_freeDraws.showsFree(altar)), {.z = 20});
    bindButton(
        m_altarDialog, AltarDlg::kCloseButton, [this] { OnBtnBackClick(); }, sound::kNone);
    bindButton(m_altarDialog, AltarDlg::kTenButton, [this] { OnBtnLu10Click(); });
    MenuItem* single = bindButton(m_altarDialog, AltarDlg::kSingleButton, [this] { OnBtnLuClick(); });
    if (altar == Altar::Middle) pointAt(kDraw, single, "yd_unit_req2");
}

void CLayerSummon::OnBtnBackClick() {
    playSound(sound::kCancel);
    // This also runs whenever a draw is requested, so there may be no dialog to close.
    if (m_altarDialog) m_altarDialog->removeFromParent();
}

void CLayerSummon::OnBtnRexiaoClick() {
    m_featuredList = openOnScene(CLayerUpInfo::create(), {.z = 1000, .priority = kDefaultPriority});
}

void CLayerSummon::OnBtnLuClick() {
    guides().finish(kGuideSummon);
    drawAtCrystalAltar(DrawKind::Single);
}

void CLayerSummon::drawAtCrystalAltar(DrawKind kind) {
    // The request goes by drawIsFree and not by the label: a middle altar whose countdown is out
    // but whose flag is 0 needs 100 crystals for a single draw.
    const bool free = m_freeDraws.drawIsFree(m_currentAltar);
    if (crystalsNeeded(m_currentAltar, kind, free, *g_pGameInfo) > g_pMyInfo->crystals) {
        circlescene::ShowGotoChongzhi("shuijing", guarded(this, [this] { onClickBack(); }));
        OnBtnBackClick();
        return;
    }
    // From here on a repeat goes to the crystal altar, not to a job altar.
    m_lastJobAltar.reset();
    requestDraw(kind, m_currentAltar, !free);
    circlescene::showcircle();
}

// The free draws do not cover job altars, so the draw goes out as paid, and the crystals are not
// checked here. The altar is remembered for the repeat buttons.
void CLayerSummon::startSummonPick(DrawKind kind, Altar altar) {
    m_lastJobAltar = altar;
    requestDraw(kind, altar, true);
    removeLayerSummonJob();
}

void CLayerSummon::requestDraw(DrawKind kind, Altar altar, bool paid) {
    setChouEnable(false);
    m_phase = Phase::Idle;
    m_waiting = true;
    // An old time-out must not end the new wait. The reveal learns the kind before the request
    // goes out, since it judges which results belong to the draw.
    m_bOverTime = false;
    m_reveal.await(kind);
    g_pNetMsgHandler->SendMsg(summonRequest(kind, altar, paid));
    hideSummon();
}

void CLayerSummon::hideSummon() {
    m_altars.showCrystalAltars(false);
    m_altars.showJobAltar(false);
    OnBtnBackClick();
}

void CLayerSummon::removeLayerSummonJob() {
    if (m_jobChooser) m_jobChooser->removeFromParent();
}

// The refused draw may have been asked for from the result of an earlier one, so that goes too.
void CLayerSummon::resetbtn() {
    m_phase = Phase::Idle;
    clearTenAnimi();
    m_reveal.hideUnits();
    setButtonVisible(false);
    m_altars.showCover(true);
    m_altars.showCrystalAltars(true);
    if (auto* parent = dynamic_cast<ILayer*>(getParent())) parent->refreshlayer();
}

void CLayerSummon::SetUnitInfo(const ObjectUnitInfo& unit) {
    // A repeated or unasked result stops here, before it can hide the circle or finish a guide
    // step.
    if (!takesResult(unit)) return;
    guides().finish(kGuideSummon);
    guides().sendState(kGuideSummon);
    circlescene::hidecircle();
    // In a draw of ten the earlier war souls stop here; the one that completes the draw starts the
    // reveal.
    if (!m_reveal.collect(unit)) return;

    // The pane takes modal priority and lowers the music for the reveal. callback_anim undoes
    // both, and onExit restores the music if the pane closes before that.
    setModal(Modal{}.priority);
    audio::setMusicVolume(kMusicUnderReveal);
    playSound("music/summon.mp3");
    m_altars.showCover(false);
    m_phase = Phase::Revealing;
}

void CLayerSummon::callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) {
    if (!CAnim::isComplete(type) || !m_reveal.onMovementComplete(anim, movementId)) return;
    setModal(kDefaultPriority, getShieldRect());
    audio::setMusicVolume(1);
    // Priority and music are restored even when resetbtn has set the phase to Idle in the
    // meantime; just the result is then not offered.
    if (m_phase != Phase::Revealing) return;

    m_phase = m_reveal.kind() == DrawKind::Ten ? Phase::TenShown : Phase::OneShown;
    m_resultSeconds = 0;
    // Ten results get their buttons at once; a single one waits in OneShown until update has
    // counted past two seconds.
    if (m_phase == Phase::TenShown) setChouEnable(true);
}

void CLayerSummon::onExit() {
    if (m_phase == Phase::Revealing) audio::setMusicVolume(1);
    // The list hangs on the scene and would outlast the pane. The lock keeps it alive while it is
    // being removed.
    if (const Ref<Node> list = std::exchange(m_featuredList, nullptr).lock()) list->removeFromParent();
    LayerDlg::onExit();
}

void CLayerSummon::update(float dt) {
    LayerDlg::update(dt);
    countDown(dt);
    // The altars are hidden, so after a time-out the result buttons are the only way back.
    if (m_waiting && m_bOverTime) {
        m_waiting = m_bOverTime = false;
        setChouEnable(true);
    }
    if (m_phase != Phase::OneShown) return;
    m_resultSeconds += dt;
    if (m_resultSeconds > kSecondsBeforeButtons) offerResultButtons();
}

void CLayerSummon::countDown(float dt) {
    m_sinceTick += dt;
    // Frame times add up until they pass 1: at 0.3 a frame, the fourth one takes a second off the
    // countdowns.
    if (m_sinceTick <= 1) return;
    m_sinceTick = 0;
    m_freeDraws.passSecond();
    m_altars.RefreshCD();
}

void CLayerSummon::offerResultButtons() {
    // Leaving OneShown keeps update from calling this again for the same result.
    m_phase = Phase::Idle;
    m_reveal.hideUnits();
    setChouEnable(true);
    if (CLayerMain* frame = mainFrame()) frame->SetTutorial(m_reveal.shownUnit().uid);
    guides().finish(kGuideSummon);
    pointAt(kLeaveResult, widget(this, kBackButton), "yd_unit_req3");
}

void CLayerSummon::setChouEnable(bool enabled) {
    // The loop needs the ResultButton tags to stay consecutive, with a MenuItem behind each. All
    // are enabled alike, and setButtonVisible picks the set that shows.
    for (int tag = kShareButton; tag <= kBackButton; ++tag) widget<MenuItem>(this, tag)->setEnabled(enabled);
    setButtonVisible(enabled);
}

void CLayerSummon::setButtonVisible(bool visible) {
    // The set follows the kind that the reveal holds, so the reveal must know the draw's kind
    // before buttons are shown. The back button belongs to both sets.
    const bool ten = m_reveal.kind() == DrawKind::Ten;
    for (const int tag : {kShareButton, kDetailButton, kAgainButton, kTenButton})
        showWidget(this, tag, visible && !ten);
    for (const int tag : {kShareTenButton, kTenAgainButton}) showWidget(this, tag, visible && ten);
    showWidget(this, kBackButton, visible);
}

void CLayerSummon::showDetail(const ObjectUnitInfo& unit) {
    CStateMain* state = mainState();
    if (!state) return;
    state->createDetail(DetailMode::Summoned);
    state->show();
    state->setDetail(unit);
    state->setOwner(this);
}

void CLayerSummon::onClickShareToFriends() {
    openModal(this, CLayerSummonWXShareDlg::create(), {.z = 999});
}

void CLayerSummon::onClickChou1() {
    // A set m_lastJobAltar repeats the draw there; otherwise m_currentAltar is used, and its free
    // draw and the crystals are checked anew.
    m_lastJobAltar ? startSummonPick(DrawKind::Single, *m_lastJobAltar) : OnBtnLuClick();
}

// The ten shown take no touch from here on, even when too few crystals keep them on the screen.
void CLayerSummon::onClickChou10() {
    m_phase = Phase::Idle;
    m_lastJobAltar ? startSummonPick(DrawKind::Ten, *m_lastJobAltar) : OnBtnLu10Click();
}

void CLayerSummon::onClickBack() {
    guides().finish(kGuideSummon);
    guides().declare(kGuideSummon, kPraise, {}, "yd_unit_req7");
    // The lineup step needs the place of a button in the main bar, so it is declared just when the
    // main frame exists.
    if (const CLayerMain* frame = mainFrame()) {
        guides().declare(kGuideSummon, kOpenLineup, GetNodeRect(frame->barButton(LAYER_SOULS)), {}, {}, "");
    }
    guides().nextWithCover(kGuideSummon, kPraise, {.autoFinish = true});
    showSummon();
    resetbtn();
}

bool CLayerSummon::ccTouchBegan(const Touch& touch) {
    // The phase stays OneShown, so update still brings the buttons after the units are hidden.
    if (m_phase == Phase::OneShown) {
        showDetail(m_reveal.shownUnit());
        m_reveal.hideUnits();
    }
    if (m_phase == Phase::TenShown) {
        // The ten stay on the screen, so one after another can be opened. unitAt gets the touch in
        // the pane's own coordinates, and a null from it opens nothing.
        if (const ObjectUnitInfo* unit = m_reveal.unitAt(convertToNodeSpace(touch.location))) showDetail(*unit);
    }
    return LayerDlg::ccTouchBegan(touch);
}

void CLayerSummon::ccTouchEnded(const Touch& touch) {
    guides().finish(kGuideSummon);
    LayerDlg::ccTouchEnded(touch);
}

}  // namespace kavo
