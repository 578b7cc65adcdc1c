/*
 * Runs the invitation screen, whose two views lie in one layout and are swapped by showing and
 * hiding tagged widgets. Opening it asks the server for the invitation state, and the reply fills
 * in the player's code, the progress bar and the pack list. Entering a code and claiming a pack
 * each send a request whose reply updates the screen. The number of invited players and the
 * used-code flag are shared by both views.
 */
#include "shop/invite/CLayerZhaomu.h"

#include "core/data/CMyInfo.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "roster/items/CLayerItemBagDetail.h"
#include "shop/invite/InviteRules.h"
#include "shop/rewards/RewardSlots.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "widgets/EditBox.h"

namespace kavo {
namespace {

// These tags must match the layout file, as the widgets are looked up by them.
enum Tag { kOwnCode = 104, kExplanation = 200, kProgress = 201, kBarFrame = 202, kPackList = 300 };

// The tags without a name are pictures and fixed texts.
constexpr int kInviteViewTags[]{7, 10, 100, CLayerZhaomu::kEnterCodeButton, 102, 103, kOwnCode, 105, 106, 107, 109};
// A widget in neither tag list stays visible in both views, as the close button and the tabs do.
constexpr int kAwardViewTags[]{8, 9, kExplanation, kProgress, kBarFrame, kPackList};

// The three replies share one list of results. A reply cut short changes nothing, since its missing result would
// read as a success.
enum Result : std::uint8_t {
    kDone = 0,
    kUnknownCode = 1,
    kNotOpen = 2,
    kEnteredBefore = 3,
    kTooFewInvited = 4,
    kCannotClaim = 5,
    kOwnCodeEntered = 6,
};

constexpr Color kBrightYellow{255, 255, 0};
constexpr int kLongestCode = 36;

}  // namespace

bool CLayerZhaomu::init() {
    buildScreen({.file = "bonus/zhaomu.xml", .animLayer = "CLayerZhaomu", .menuZ = 200});
    menu()->setTouchPriority(-5);
    bindCloseButton(this, kCloseButton);
    onTap(
        widget<MenuItem>(this, kInviteTab), [this] { switchView(View::Invite); }, sound::kNone);
    onTap(
        widget<MenuItem>(this, kAwardTab), [this] { switchView(View::Award); }, sound::kNone);
    buildInviteView();
    buildAwardView();
    // Has to follow both build steps, since it moves the code box and hides widgets of the other
    // view.
    switchView(View::Invite);
    m_success.build(*this);
    setTopmost();
    // Until the reply arrives the count is 0 and no packs are listed. The busy circle shown here
    // is ended by PaserMsg().
    sendWithCircle(Packet(msg::InviteState));
    return true;
}

void CLayerZhaomu::buildInviteView() {
    bindButton(
        this, kEnterCodeButton, [this] { onClickGetAwardByInvite(); }, sound::kCancel);
    widget(this, kOwnCode)->setColor(kBrightYellow);
    m_codeBox = addChild(EditBox::create({300, 28}, NineSlice::createOrBlank("empty.png")));
    m_codeBox->setPlaceHolder(" ");
    m_codeBox->setPlaceholderFontColor(kWhite);
    m_codeBox->setMaxLength(kLongestCode);
}

void CLayerZhaomu::buildAwardView() {
    setText(this, kExplanation, getStringByName("msg_zhaomu_explain_5"), kBrightYellow);
    widget(this, kProgress)->setColor(kBrightYellow);

    Node* frame = widget(this, kBarFrame);
    const Size size = frame->getContentSize();
    // Anchored at its left edge, so that scaling in x makes the bar grow to the right.
    m_bar = addSprite(frame, "bonus/zhaomu_bar2.png", {.at = {0, size.height / 2}, .anchor = Point(0, 0.5f)});
    m_bar->setScaleX(0);
    addSprite(frame, "bonus/packet2.png", {.at = {size.width, size.height / 2}, .z = 2});

    auto* list = widget<TableView>(this, kPackList);
    list->setDirection(ScrollDirection::Vertical);
    list->setVerticalFillOrder(FillOrder::TopDown);
    // One below the dialog's own priority, because the lower number gets a touch first.
    list->setTouchPriority(getTouchPriority() - 1);
}

void CLayerZhaomu::switchView(View view) {
    playSound(sound::kCancel);
    for (const int tag : kInviteViewTags) showWidget(this, tag, view == View::Invite);
    for (const int tag : kAwardViewTags) showWidget(this, tag, view == View::Award);
    // The code box is not in the tag lists, as it also depends on whether a code has been used.
    showCodeBox(view == View::Invite && !m_usedCode);
}

// With the limit at 20, a player of level 20 may still enter a code and one of level 21 may not.
bool CLayerZhaomu::mayEnterCode() const {
    return !m_usedCode && g_pMyInfo->level <= kLastInviteeLevel;
}

// Hiding also moves the box far outside the screen, and showing puts it back, so use this instead
// of setVisible() alone.
void CLayerZhaomu::showCodeBox(bool shown) {
    m_codeBox->setVisible(shown);
    m_codeBox->setPosition(shown ? Point(191.5f, 205) : Point(0, 10000));
}

void CLayerZhaomu::closeCodeEntry() {
    widget<MenuItem>(this, kEnterCodeButton)->setEnabled(false);
    showCodeBox(false);
}

// Needs m_invited to be current. With 3 invited and a next threshold of 5 it prints "3/5" and
// scales the bar to 0.6; a threshold of 0 means there are no packs and must not be divided by.
void CLayerZhaomu::setProsessBar() {
    const std::uint32_t threshold = nextInviteThreshold(g_inviteuserinfo, m_invited);
    setText(this, kProgress, formatText("%d/%d", m_invited, threshold));
    m_bar->setScaleX(threshold == 0 ? 0 : static_cast<float>(m_invited) / static_cast<float>(threshold));
}

// Rebuilds the list from the mask of claimed packs and from m_invited, which has to be set before
// the call.
void CLayerZhaomu::refreshTableView(std::uint32_t claimedMask) {
    std::vector<Ref<Node>> cards;
    bool oneIsClaimable = false;
    for (const tableInvite& pack : unclaimedInvitePacks(g_inviteuserinfo, claimedMask)) {
        const ccItemClass* item = GetItemBagsCellByid(pack.packItemId);
        // Skipped before the claimable test, so a pack without a known item does not use up the
        // one active button.
        if (!item) continue;
        const bool claimable = !oneIsClaimable && pack.playersNeeded <= m_invited;
        // Only the first pack within reach gets an active button. With 5 invited and open packs
        // for 3, 5 and 10 players, that is the pack for 3; the one for 5 follows once the first is
        // claimed.
        oneIsClaimable |= claimable;
        cards.push_back(makePackCard(pack, *item, claimable));
    }
    setRows(widget<TableView>(this, kPackList), cards);
}

Ref<Node> CLayerZhaomu::makePackCard(const tableInvite& pack, const ccItemClass& item, bool claimable) {
    constexpr TextStyle kStyle{.size = 18, .color = kBrightYellow};
    const Ref<Sprite> card = makeRow("bonus/zhaomu_list_item.png");
    const float height = card->getContentSize().height;
    // Keeps a copy of the id, not the reference to the item, because the tap comes long after this
    // call has returned.
    const auto onClickPacket = [this, classId = item.id] { openPackDetail(this, classId); };
    addButton(card, "itemicon/" + item.icon, {.at = {50, height / 2}}, onClickPacket, sound::kCancel);
    addLabel(card, formatKey("msg_zhaomu_1", pack.playersNeeded), kStyle, {.at = {185, height * 0.75f - 10}});
    addLabel(card, item.name, kStyle, {.at = {180, height * 0.25f + 10}});
    addClaimButton(
        card, {365, height / 2}, claimable, [rowId = pack.id] { onClickGetAward(rowId); }, sound::kCancel);
    return card;
}

// An empty box sends nothing, and so shows no busy circle that would wait for a reply.
void CLayerZhaomu::onClickGetAwardByInvite() const {
    if (m_usedCode) {
        showTip("msg_zhaomu_tip_2");
    } else if (const std::string& code = m_codeBox->getText(); !code.empty()) {
        sendWithCircle(Packet(msg::EnterInviteCode).writeString(code));
    }
}

void CLayerZhaomu::onClickGetAward(std::uint32_t rowId) {
    // The row id travels as one byte, so ids in the table must not exceed 255.
    sendWithCircle(Packet(msg::ClaimInviteGift).writeU8(static_cast<std::uint8_t>(rowId)));
}

void CLayerZhaomu::PaserMsg(Packet& packet, std::uint8_t, std::uint8_t) {
    switch (packet.id()) {
        case msg::InviteState: onInviteState(packet); break;
        case msg::EnterInviteCode: onCodeEntered(packet); break;
        case msg::ClaimInviteGift: onPackClaimed(packet); break;
        // Returns without touching the circle, since an unrelated message does not answer the
        // request that is waiting.
        default: return;
    }
    circlescene::hidecircle();
}

// Reads all fields into locals and stores them only when the packet was long enough, so a short
// reply cannot leave half of the state changed.
void CLayerZhaomu::onInviteState(Packet& packet) {
    const std::uint8_t result = packet.readU8();
    if (result == kNotOpen) {
        showTip("msg_zhaomu_tip_6");
        removeFromParent();
    }
    // Also ends the case above, in which the screen has already been removed.
    if (result != kDone) return;

    const std::string ownCode = packet.readString();
    const std::uint32_t invited = packet.readU32();
    const std::uint32_t claimedMask = packet.readU32();
    const bool usedCode = packet.readU8() == 1;
    if (packet.wasShort()) return;

    setText(this, kOwnCode, ownCode);
    m_invited = invited;
    m_usedCode = usedCode;
    // Comes after both fields are stored, because the check reads m_usedCode.
    if (!mayEnterCode()) closeCodeEntry();
    setProsessBar();
    refreshTableView(claimedMask);
}

void CLayerZhaomu::onCodeEntered(Packet& packet) {
    const std::uint8_t result = packet.readU8();
    if (packet.wasShort()) return;
    switch (result) {
        case kDone:
            m_success.play();
            // Remembered here because the state is not requested again; without it, switching back
            // to the invite view would show the code box once more.
            m_usedCode = true;
            closeCodeEntry();
            break;
        case kUnknownCode: showTip("msg_zhaomu_tip_4"); break;
        case kEnteredBefore: showTip("msg_zhaomu_tip_2"); break;
        case kOwnCodeEntered: showTip("msg_zhaomu_tip_7"); break;
        default: break;
    }
}

void CLayerZhaomu::onPackClaimed(Packet& packet) {
    const std::uint8_t result = packet.readU8();
    switch (result) {
        case kDone: {
            // The byte between result and mask is passed over. The check below covers a missing
            // mask too, which would read as 0 and put every claimed pack back on offer.
            const std::uint32_t claimedMask = packet.skip(1).readU32();
            if (packet.wasShort()) return;
            m_success.play();
            refreshTableView(claimedMask);
            break;
        }
        case kTooFewInvited: showTip("msg_zhaomu_tip_5"); break;
        case kCannotClaim: showTip("mail_read_fail"); break;
        default: break;
    }
}

// Passes the animation events on to the success effects, which play() starts after an accepted
// code or a claimed pack.
void CLayerZhaomu::callback_anim(CAnim* anim, std::string_view type, std::string_view) {
    m_success.hideWhenComplete(anim, type);
}

}  // namespace kavo
