/*
 * Runs the chat panel: the frame unfolds when the panel enters the scene, then the controls fade
 * in and the log appears; folding up reverses this and removes the panel. Typed text goes out
 * publicly or to the whisper partner, depending on m_isWhisper. Partner and filter are also kept
 * in g_pMyInfo, so they survive the panel. Tapping a sender's icon opens the talk menu, and while
 * it is open the list takes no touches.
 */
#include "social/chat/CLayerChat.h"

#include "actions/Actions.h"
#include "core/data/CMyInfo.h"
#include "core/net/Requests.h"
#include "main/CStateMain.h"
#include "social/ChatLink.h"
#include "social/FriendMessages.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/LabelBox.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/ComposedText.h"
#include "ui/widgets/CCheckBox.h"
#include "widgets/EditBox.h"
#include "widgets/ScrollView.h"

namespace kavo {
namespace {

using enum CLayerChat::Tag;

constexpr int kPanelZ = 999;
constexpr int kPanelPriority = -99999;
constexpr Rect kOpenShield{0, 0, 480, 686};

constexpr float kFoldSeconds = 0.2f;
// Used both for the frame's starting shape and as the target when it folds up, so the two must
// agree.
constexpr float kFoldedStripScale = 73;
// Made transparent before unfolding and faded in once the frame is open.
constexpr int kFadingControls[] = {kInputBackground, kSendButton, kPrivateBox, kPrivateOnlyBox};
constexpr std::size_t kPartnerLineBytes = 199;

void ShowWholeInfo(const ChatInfo& line) {
    // Either number alone makes a link; a line with both at 0 is plain text and opens nothing.
    const bool isLink = line.linkId != 0 || line.linkValue != 0;
    if (isLink && mainState()) mainState()->CreateShowDlg(line.text, line.linkId, line.linkValue);
}

}  // namespace

bool CLayerChat::init() {
    buildScreen({.file = "chat/layer_chat.xml", .animLayer = "LayerChat", .tagBase = kTagBase, .menuZ = 1});
    menu()->setTouchPriority(-5);
    setZOrder(kPanelZ);
    setModal(kPanelPriority, kOpenShield);
    bindButtons();
    addInputBox();
    // Sets the folded shape from which onEnter then starts the unfolding.
    foldFrame();

    m_lines.build(*this, [this](const std::string& sender, Point icon) { OnChatIconClick(sender, icon); });
    const auto onChoice = [this](TalkMenu::Choice choice, const std::string& name) { OnTalkBtnClick(choice, name); };
    m_talkMenu = addChild(makeRef<TalkMenu>(onChoice), 1);
    refreshChatContent();
    return true;
}

void CLayerChat::bindButtons() {
    for (const Tag tag : {kPrivateBox, kPrivateOnlyBox}) {
        // The box's state is read when the handler runs, not when it is bound.
        const auto onToggle = [this, tag] { OnChannelChange(tag, widget<CCheckBox>(this, tag)->isChecked()); };
        bindCheckBox(this, tag, onToggle, sound::kConfirm);
    }
    // The filter outlasts the panel.
    widget<CCheckBox>(this, kPrivateOnlyBox)->SetCheck(g_pMyInfo->chatChannel == kChannelPrivate);

    bindButton(this, kSendButton, [this] { OnSendMsgClick(); });
    bindButton(this, kOpenButton, [this] { OnShowWholeChat(); });
    bindButton(
        this, kCloseButton, [this] { CloseChatBG(); }, sound::kNone);
    onTap(widget<MenuItem>(this, kTopCollapseButton), [this] { OnHideWholeChat(); });
    bindButton(this, kFootCollapseButton, [this] { OnHideWholeChat(); });
    // Stays hidden until ShowWholeOver, when the frame has reached its full height.
    hideWidget(this, kTopCollapseButton);
}

void CLayerChat::addInputBox() {
    const Point position = widget(this, kInputBackground)->getPosition() + Point(5, 5);
    m_input = addAt(this, EditBox::create({275, 28}, NineSlice::create("empty.png")), {.at = position});
    m_input->setPlaceHolder(" ");
    m_input->setPlaceholderFontColor(kWhite);
}

// The frame is a base, a strip that is stretched upwards from it, and a cap on the strip.
void CLayerChat::foldFrame() {
    const Node* base = widget(this, kBase);
    Node* strip = widget(this, kStrip);
    Node* cap = widget(this, kTopCap);
    // Anchored at the bottom centre, so that scaling stretches the strip upwards only.
    strip->setAnchorPoint({0.5f, 0});
    strip->setPositionY(base->getPosition().y + base->getContentSize().height / 2);
    strip->setScaleY(kFoldedStripScale);
    cap->setAnchorPoint({0.5f, 0});
    // Needs the strip's position and scale set first, because the cap is put on the top edge that
    // results from them.
    cap->setPositionY(strip->boundingBox().maxY());
}

// Moves strip and cap together for the same time, and calls onDone when the cap has arrived.
// Stopping the running actions also drops an onDone still pending, so folding up halfway through
// the unfolding does not bring the controls in afterwards.
void CLayerChat::stretchFrame(float stripScale, float capY, std::function<void()> onDone) {
    Node* strip = widget(this, kStrip);
    Node* cap = widget(this, kTopCap);
    strip->stopAllActions();
    cap->stopAllActions();
    strip->runAction(act::scaleTo(kFoldSeconds, 1, stripScale));
    const Point capEnd(widget(this, kBase)->getPosition().x, capY);
    cap->runAction(act::sequence({act::moveTo(kFoldSeconds, capEnd), act::call(std::move(onDone))}));
}

void CLayerChat::onEnter() {
    LayerDlg::onEnter();
    OnShowWholeChat();
}

void CLayerChat::onExit() {
    LayerDlg::onExit();
    // Runs on every way out, whether the panel folded up or closed at once.
    if (CStateMain* state = mainState()) state->showBtnChatRoom(true);
}

void CLayerChat::OnShowWholeChat() {
    m_isWholeShown = true;
    m_lines.hidePreview();
    hideWidget(this, kCloseButton);
    hideWidget(this, kOpenButton);
    // Only the opacity is cleared; the controls stay visible nodes, which lets fadeIn bring them
    // back.
    for (const int tag : kFadingControls) widget(this, tag)->setOpacity(0);
    stretchFrame(575.5f, 699.5f, [this] { ShowWholeOver(); });
}

void CLayerChat::ShowWholeOver() {
    showWidget(this, kTopCollapseButton);
    for (const int tag : kFadingControls) widget(this, tag)->runAction(act::fadeIn(0.3f));
    // The log appears only now, so that its lines never stand outside a frame still growing.
    m_lines.view().setVisible(true);
}

void CLayerChat::OnHideWholeChat() {
    // Cleared first, so that ccTouchEnded opens no line while the panel folds.
    m_isWholeShown = false;
    m_lines.view().setVisible(false);
    hideWidget(this, kTopCollapseButton);
    for (const int tag : {kSendButton, kInputBackground}) widget(this, tag)->runAction(act::fadeOut(0.1f));
    // Returns the strip to its folded scale; the panel is removed only after this movement ends.
    stretchFrame(kFoldedStripScale, 84, [this] { HideWholeOver(); });
}

void CLayerChat::HideWholeOver() {
    if (CStateMain* state = mainState()) state->StartChatShaning(false);
    // Comes last, since the panel may be destroyed once its parent lets go of it.
    removeFromParent();
}

void CLayerChat::CloseChatBG() {
    playSound(sound::kCancel);
    removeFromParent();
}

void CLayerChat::update(float dt) {
    LayerDlg::update(dt);
    // The flag is cleared before refreshing, so a request made during the refresh is kept for the
    // next frame.
    if (std::exchange(m_needRefresh, false)) refreshChatContent();
}

void CLayerChat::OnSendMsgClick() {
    const std::string text = m_input->getText();
    if (text.empty()) return;
    setPicture(this, kChatIcon, "chat/interface_down_chaticon2_1.png");
    // Returning here leaves the typed text in the box, so the player can pick a partner and send
    // it again.
    if (m_isWhisper && m_whisperTo.empty()) {
        showTip("whispernonick");
        return;
    }
    // An empty name stands for a public line.
    sendChatText(text, m_isWhisper ? m_whisperTo : std::string());
    m_input->setText({});
}

// Ticking either box starts whisper mode with the remembered partner. Clearing kPrivateBox ends
// that mode, while clearing kPrivateOnlyBox changes only the filter. The filter is private only
// when kPrivateOnlyBox has just been ticked.
void CLayerChat::OnChannelChange(Tag box, bool ticked) {
    hideTalkMenu();
    if (ticked) {
        // Has to be loaded first, because StartWhisper with an empty name keeps whatever
        // m_whisperTo holds.
        m_whisperTo = g_pMyInfo->whisperName;
        StartWhisper({});
    } else if (box == kPrivateBox) {
        m_isWhisper = false;
        hideWidget(this, kPartnerLine);
        m_input->setPlaceHolder({});
    }
    g_pMyInfo->chatChannel = ticked && box == kPrivateOnlyBox ? kChannelPrivate : kChannelPublic;
    refreshChatContent();
}

void CLayerChat::StartWhisper(const std::string& name) {
    if (!name.empty()) m_whisperTo = name;
    m_isWhisper = true;
    Whisper(m_whisperTo);
    // Ticks the box for callers that did not come through it, such as the talk menu.
    widget<CCheckBox>(this, kPrivateBox)->SetCheck(true);
    // Left to the next update, so several changes in one frame cost one refresh.
    m_needRefresh = true;
}

void CLayerChat::Whisper(const std::string& name) {
    Label* partnerLine = setLabelBox(this, kPartnerLine, {500, 0}, TextAlignment::Left);
    // Without a partner the line shows the text of "talknotalkto" instead. The composed text is
    // limited to kPartnerLineBytes.
    partnerLine->setString(composeKeyWithin(kPartnerLineBytes, name.empty() ? "talknotalkto" : "whisperto", name));
    partnerLine->setVisible(true);
    // Kept outside the panel, where OnChannelChange picks it up again, also in a panel made later.
    g_pMyInfo->whisperName = name;
}

void CLayerChat::OnChatIconClick(const std::string& sender, Point icon) {
    // The player's own icon opens no menu.
    if (sender == g_pMyInfo->name) return;
    m_talkMenu->open(sender, icon);
    // hideTalkMenu turns this on again, so the menu must be closed through it or the list stays
    // dead to touches.
    m_lines.view().setTouchEnabled(false);
}

void CLayerChat::OnTalkBtnClick(TalkMenu::Choice choice, const std::string& name) {
    // Closes the menu for every choice, Nothing included, so that the list takes touches again.
    hideTalkMenu();
    switch (choice) {
        case TalkMenu::Choice::Card: circlescene::ShowUserinfo(name); break;
        case TalkMenu::Choice::Whisper: StartWhisper(name); break;
        case TalkMenu::Choice::AddFriend: g_pNetMsgHandler->SendMsg(friendRequest(msg::AddFriend, name)); break;
        case TalkMenu::Choice::Nothing: break;
    }
}

void CLayerChat::hideTalkMenu() {
    m_talkMenu->setVisible(false);
    m_lines.view().setTouchEnabled(true);
}

// A touch that scrolled the list, or that opens or closes the pop-up, is no tap on the line below it.
void CLayerChat::ccTouchEnded(const Touch& touch) {
    // Taken before the base class handles the touch, which may close the menu. A tap that closes
    // it would otherwise look like a tap on a line.
    const bool used = m_talkMenu->isVisible() || m_lines.view().isTouchMoved();
    LayerDlg::ccTouchEnded(touch);
    // The menu is checked a second time for the opposite case: it was closed before, and this
    // touch on an icon has just opened it.
    if (used || !m_isWholeShown || m_talkMenu->isVisible()) return;
    // lineAt gives null where no line lies under the touch.
    if (const ChatInfo* line = m_lines.lineAt(touch.location)) ShowWholeInfo(*line);
}

}  // namespace kavo
