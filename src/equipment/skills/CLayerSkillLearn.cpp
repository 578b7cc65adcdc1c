/*
 * Lets the player choose a hero, have a new skill drawn by one of several paid methods, and then
 * save it as the hero's active skill. Two pieces of state drive the screen: `m_heroUid` is the
 * hero on show, and `m_pending` is a learned skill that is not yet saved, together with its hero.
 * They may name different heroes, and the pending skill can be saved only while they agree. On
 * opening, the server is asked for a pending skill, so one left from an earlier visit appears
 * again. Each reply arrives in `PaserMsg` and updates the state before the widgets are redrawn.
 */
#include "equipment/skills/CLayerSkillLearn.h"

#include "actions/Actions.h"
#include "armature/CEffect.h"
#include "battle/figures/CAvatar.h"
#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/SkillTables.h"
#include "core/net/Requests.h"
#include "equipment/Blinking.h"
#include "equipment/WeaponWidgets.h"
#include "equipment/skills/CLayerSkillLearnDlg.h"
#include "equipment/skills/SkillPictures.h"
#include "roster/list/CLayerSoulList.h"
#include "ui/Modal.h"
#include "ui/circlescene.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"
#include "ui/widgets/CCheckBox.h"

namespace kavo {
namespace {

enum Tag {
    kTagBase = 100000,
    kTitle = 100002,
    kBackButton = 100003,
    kSaveButton = 100004,
    kChooseHeroButton = 100012,
    kLearnButton = 100013,
    kChooseHeroHint = 100014,
    kPassivePicture = 100022,
    kPassiveButton = 100024,
    kActivePicture = 100032,
    kPendingPicture = 100033,
    kActiveButton = 100034,
    kPendingButton = 100035,
};

// Each of these is the first of a run of tags, to which the method's value is added. For a value
// of 1, the box is 100010, the price 100051 and the marker 100054.
constexpr int kFirstMethodBox = 100009;
constexpr int kFirstMethodPrice = 100050;
constexpr int kFirstMethodMarker = 100053;
constexpr PriceType kMethodPrices[kLearnMethods]{PriceType::LearnSkillPlain, PriceType::LearnSkillBetter,
                                                 PriceType::LearnSkillBest};

// A uid of 0 stands for no hero. The screen stores uids and looks the hero up again at each use,
// so callers must be ready for null.
ObjectUnitInfo* ownedHero(std::uint32_t uid) {
    return uid == 0 ? nullptr : g_pMyInfo->GetObjectUnitInfoByid(uid);
}

void advanceGuide(int step) {
    guides().finish(kGuideSkillLearn);
    guides().next(kGuideSkillLearn, step);
}

}  // namespace

CLayerSkillLearn::CLayerSkillLearn() = default;
CLayerSkillLearn::~CLayerSkillLearn() = default;

bool CLayerSkillLearn::init() {
    LayerDlg::init(MsgType::EveryClaimant);
    buildScreen(
        {.file = "knight/skilllearn/skilllearn.xml", .animLayer = "LayerSkillLearn", .tagBase = kTagBase, .menuZ = 2});
    setTextKey(this, kTitle, "skilltag");
    bindButtons();
    buildMethods();
    // The layout's own picture is kept as the look of an empty active slot. It has to be taken
    // before any hero's skill replaces it, and before `clearHeroSkills`, which puts it back.
    m_noActiveSkill = widget<Sprite>(this, kActivePicture)->getTexture();
    clearHeroSkills();
    m_topGrade = addCelebration("lingquchenggong_eft", false, "lingwusjineng1_eft");
    m_otherGrade = addCelebration("kunnan1_eft", true, "lingwuxinjineng1_eft");

    sendRequest(msg::PendingSkill);
    declareGuide();
    refreshAnimLayer();
    addTitleEffect();
    return true;
}

void CLayerSkillLearn::bindButtons() {
    bindButton(
        this, kBackButton, [this] { close(); }, sound::kCancel);
    // Stays disabled until there is a pending skill for the hero on show.
    bindButton(this, kSaveButton, [this] { save(); })->setEnabled(false);
    bindButton(this, kLearnButton, [this] { learn(); });

    auto* choose = widget<MenuItem>(this, kChooseHeroButton);
    onTap(choose, [this] { chooseHero(); });
    choose->runAction(act::repeatForever(act::rotateBy(6, 360)));
    onTap(widget<MenuItem>(this, kPassiveButton), [this] { openHeroSkill(&ObjectUnitInfo::skillId2); });
    onTap(widget<MenuItem>(this, kActiveButton), [this] { openHeroSkill(&ObjectUnitInfo::skillId); });
    onTap(widget<MenuItem>(this, kPendingButton), [this] {
        // With no hero and nothing pending both uids are 0 and thus equal; the ownership check
        // rules that case out.
        if (m_heroUid == m_pending.heroUid && ownedHero(m_heroUid)) openSkill(m_pending.skillId);
    });
}

void CLayerSkillLearn::buildMethods() {
    for (const LearnMethod method : {kLearnPlain, kLearnBetter, kLearnBest}) {
        const auto select = [this, method] {
            showMethod(method);
            advanceGuide(5);
        };
        bindCheckBox(this, kFirstMethodBox + method, select, sound::kConfirm);
        auto* price = widget<Label>(this, kFirstMethodPrice + method);
        price->setDimensions({60, 0});
        price->setHorizontalAlignment(TextAlignment::Left);
        price->setColor(kGold);
        price->setString(formatText("%d", g_pGameInfo->priceOf(kMethodPrices[method])));
    }
    // Sets the first choice directly rather than through `select`, which would also move the guide
    // on.
    showMethod(kLearnPlain);
}

// Takes the places of the buttons from the built layout, so it can run only after `buildScreen`.
void CLayerSkillLearn::declareGuide() {
    const auto rectOf = [this](int tag) { return GetNodeRect(widget(this, tag)); };
    CLeadMgr& guide = guides();
    guide.declare(kGuideSkillLearn, 0, {}, "tutorial_skill1");
    guide.declare(kGuideSkillLearn, 1, rectOf(kChooseHeroButton), {}, {}, getStringByName("tutorial_skill2"));
    guide.declare(kGuideSkillLearn, 4, rectOf(kFirstMethodBox + kLearnBetter), {}, {},
                  getStringByName("tutorial_skill3"));
    guide.declare(kGuideSkillLearn, 5, rectOf(kLearnButton), {}, {}, getStringByName("tutorial_skill4"));
    guide.declare(kGuideSkillLearn, 6, rectOf(kSaveButton), {}, {}, getStringByName("tutorial_skill5"));
    guide.declare(kGuideSkillLearn, 7, returnToMapRect(), {}, {}, getStringByName("returntomap"));
    guide.nextWithCover(kGuideSkillLearn, 0);
}

CLayerSkillLearn::Celebration CLayerSkillLearn::addCelebration(std::string_view burst, bool additive,
                                                               std::string_view banner) {
    constexpr Point kPlace{220, 470};
    return {addEffect(burst, {.at = kPlace, .z = 100, .additive = additive}),
            addEffect(banner, {.at = kPlace, .z = 100})};
}

// The button stays there unseen, so that a tap on the hero chooses another.
void CLayerSkillLearn::showInvitation(bool shown) {
    for (const int tag : {kChooseHeroHint, kChooseHeroButton}) widget(this, tag)->setOpacity(shown ? 255 : 0);
}

void CLayerSkillLearn::showFigure(const ObjectUnitInfo& hero) {
    // Only one figure stands on the screen, so the previous hero's is removed before the new one
    // is added.
    removeAnim(m_figure);
    refreshAnimLayer();
    m_figure = addAnim(CAvatar::create(hero.base.unitId, FigureKind::Hero, 1.5f));
    m_figure->setZOrder(0);
    m_figure->setPosition(125, 380);
    m_figure->playIdle();
    showInvitation(false);
}

void CLayerSkillLearn::clearHeroSkills() {
    hideWidget(this, kPassivePicture);
    auto* active = widget<Sprite>(this, kActivePicture);
    active->setPicture(m_noActiveSkill);
    startBlinking(*active);
}

// Starts from the empty look, so that a hero lacking one of the skills does not keep the picture
// of the hero shown before. A skill without a picture leaves its slot empty, and an empty active
// slot goes on blinking.
void CLayerSkillLearn::showHeroSkills(const ObjectUnitInfo& hero) {
    clearHeroSkills();
    if (const std::string picture = skillPicture(hero.skillId2); !picture.empty()) {
        setPicture(this, kPassivePicture, picture);
        showWidget(this, kPassivePicture);
    }
    if (const std::string picture = skillPicture(hero.skillId); !picture.empty()) {
        Node* active = widget(this, kActivePicture);
        setSpriteTexture(active, picture);
        stopBlinking(*active);
    }
}

// Makes the separate check boxes act as one choice: every box is set, not just the one that was
// tapped.
void CLayerSkillLearn::showMethod(LearnMethod method) {
    m_method = method;
    for (int i = 0; i < kLearnMethods; ++i) {
        widget<CCheckBox>(this, kFirstMethodBox + i)->SetCheck(i == method);
        Node* marker = widget(this, kFirstMethodMarker + i);
        marker->stopAllActions();
        // Stopping the pulse midway would leave the marker enlarged, up to 1.2, so its scale is
        // put back.
        marker->setScale(1);
        if (i == method) {
            marker->runAction(act::repeatForever(act::sequence({act::scaleTo(0.3f, 1.2f), act::scaleTo(0.3f, 1)})));
        }
    }
}

void CLayerSkillLearn::RefreshSkill() {
    const ObjectUnitInfo* hero = ownedHero(m_pending.heroUid);
    if (!hero) return;
    // A figure already on show is kept; this draws one when a pending skill is restored before any
    // hero was chosen.
    if (!m_figure) showFigure(*hero);
    setPicture(this, kPendingPicture, skillPictureOrPlaceholder(m_pending.skillId));
    showHeroSkills(*hero);
}

void CLayerSkillLearn::RefreshCheck() {
    // Both uids are 0 when nothing is chosen or pending, hence the first test. With a skill
    // pending for hero 7, choosing hero 9 shows the placeholder and disables saving; choosing 7
    // again brings both back, as `m_pending` is untouched.
    const bool isPending = m_pending.heroUid != 0 && m_heroUid == m_pending.heroUid;
    setPicture(this, kPendingPicture, skillPictureOrPlaceholder(isPending ? m_pending.skillId : 0));
    enable(kSaveButton, isPending);
}

void CLayerSkillLearn::enable(int button, bool enabled) {
    widget<MenuItem>(this, button)->setEnabled(enabled);
}

void CLayerSkillLearn::chooseHero() {
    guides().finish(kGuideSkillLearn);
    // Further taps while the picker is open must not open a second one.
    if (!m_picker) m_picker = openSoulPicker(*this, kOnePick, PickRules::Anyone, 5);
    showInvitation(false);
    setTag(kChooseHeroButton);
}

void CLayerSkillLearn::refreshlayer() {
    const std::vector<std::uint32_t> picks = closeSoulPicker(m_picker);
    refreshAnimLayer();
    const ObjectUnitInfo* hero = picks.empty() ? nullptr : ownedHero(picks.front());
    // Closing the picker without a usable hero keeps the earlier choice. The invitation, hidden by
    // `chooseHero`, returns only if there was none.
    if (!hero) {
        showInvitation(m_heroUid == 0);
        return;
    }
    m_heroUid = hero->uid;
    enable(kLearnButton, true);
    showFigure(*hero);
    showHeroSkills(*hero);
    RefreshCheck();
}

void CLayerSkillLearn::learn() {
    // A celebration must finish before the next attempt. `callback_anim` hides the burst on
    // completion, which opens the way again.
    if (m_topGrade.burst->isVisible() || m_otherGrade.burst->isVisible()) return;
    if (m_heroUid == 0) {
        showTip("skill_no_unit");
        return;
    }
    // Holds back a second paid request until the reply, or a new choice of hero, enables the
    // button again.
    enable(kLearnButton, false);
    g_pNetMsgHandler->SendMsg(learnSkillRequest(m_heroUid, m_method));
    if (guides().isRunning(kGuideSkillLearn)) guides().sendState();
}

void CLayerSkillLearn::save() {
    if (m_pending.heroUid != 0) g_pNetMsgHandler->SendMsg(saveSkillRequest(m_pending.heroUid));
}

void CLayerSkillLearn::close() {
    // The parent is reached before this layer leaves it, as it could not be found afterwards.
    if (auto* below = dynamic_cast<ILayer*>(getParent())) below->refreshAnimLayer();
    removeFromParent();
}

void CLayerSkillLearn::openHeroSkill(std::uint32_t ObjectUnitInfo::*skill) {
    if (const ObjectUnitInfo* hero = ownedHero(m_heroUid)) openSkill(hero->*skill);
}

void CLayerSkillLearn::openSkill(std::uint32_t skillId) {
    if (skillId != 0) openModal(this, CLayerSkillLearnDlg::create(skillId), {.z = 3});
}

void CLayerSkillLearn::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    switch (MessageId{main, sub}) {
        case msg::PendingSkill: onPendingSkill(packet); break;
        case msg::LearnSkill: onLearned(packet); break;
        case msg::SaveSkill: onSaved(packet); break;
        default: break;
    }
}

void CLayerSkillLearn::onPendingSkill(Packet& packet) {
    m_pending = readPendingSkill(packet);
    // Dropping the whole record for a hero the player does not own leaves either an owned hero or
    // uid 0, so the code below needs to test only for 0.
    if (!ownedHero(m_pending.heroUid)) m_pending = {};
    m_heroUid = m_pending.heroUid;
    if (m_heroUid == 0) return;
    enable(kSaveButton, true);
    enable(kLearnButton, true);
    RefreshSkill();
}

void CLayerSkillLearn::onLearned(Packet& packet) {
    advanceGuide(6);
    // Done whatever the result, so that a refused attempt can be repeated.
    enable(kLearnButton, true);
    const LearnSkillReply reply = readLearnSkillReply(packet);
    if (reply.result == SkillResult::CannotPay) {
        circlescene::ShowGotoChongzhi(m_method == kLearnBest ? "shuijin" : "jinengshi");
    }
    if (reply.result != SkillResult::Done) return;

    // Replaces any skill still waiting to be saved; only the latest one can be kept.
    m_pending = reply.learned;
    // An unknown method leaves the present choice alone, since passing it on would uncheck every
    // box.
    if (reply.method < kLearnMethods) showMethod(reply.method);
    const SkillInfo* skill = GetSkillById(static_cast<int>(m_pending.skillId));
    // A skill missing from the table gets the ordinary celebration.
    const Celebration& celebration = skill && skill->grade == SkillGrade::S ? m_topGrade : m_otherGrade;
    celebration.burst->showOnce();
    celebration.banner->showOnce();
    playSound("music/skilllearn.mp3");
    enable(kSaveButton, true);
    RefreshSkill();
}

void CLayerSkillLearn::onSaved(Packet& packet) {
    advanceGuide(7);
    // After a refusal the skill stays pending and the save button stays as it was, so saving can
    // be tried again.
    if (packet.read<SkillResult>() != SkillResult::Done) return;
    // The id is taken out first, so that `RefreshSkill` draws the placeholder in the pending slot.
    // The hero's uid must survive until after that call, which finds the hero by it and returns
    // early without one; only then is the record cleared.
    const std::uint32_t skillId = std::exchange(m_pending.skillId, 0);
    // Updates the local copy of the hero, from which `RefreshSkill` draws the active skill.
    if (ObjectUnitInfo* hero = ownedHero(m_pending.heroUid)) hero->skillId = skillId;
    enable(kSaveButton, false);
    RefreshSkill();
    m_pending = {};
}

void CLayerSkillLearn::callback_anim(CAnim* anim, std::string_view type, std::string_view) {
    if (!CAnim::isComplete(type)) return;
    for (const Celebration& celebration : {m_topGrade, m_otherGrade}) {
        // The burst and the banner may end at different times, so each is hidden on its own.
        if (anim == celebration.burst || anim == celebration.banner) anim->setVisible(false);
    }
}

}  // namespace kavo
