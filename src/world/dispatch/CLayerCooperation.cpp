/*
 * Runs the party screen: a tap on a slot opens a picker, the choice goes to the server, and the
 * party here changes only when the reply arrives. OnBtnDiziClick keeps the tapped slot in
 * m_targetSlot, refreshlayer closes the picker and sends that slot with the chosen uid, and
 * onSlotReply writes the member into g_DispatchObjs and redraws. The party, the buffs, the stars
 * and the tries left are globals, so the handlers update those first and then refresh the views.
 */
#include "world/dispatch/CLayerCooperation.h"

#include <algorithm>

#include "core/net/Requests.h"
#include "main/DispatchNote.h"
#include "roster/list/CLayerSoulList.h"
#include "ui/Modal.h"
#include "ui/circlescene.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/SetWidgets.h"
#include "world/dispatch/CLayerFriendDispatch.h"
#include "world/dispatch/DispatchNotesDlg.h"
#include "world/dispatch/DispatchTexts.h"
#include "world/dispatch/StageStart.h"

namespace kavo {
namespace {

constexpr std::uint32_t kOwnSlot = 1;
constexpr int kAboveButtons = 5;
constexpr int kFriendPickerZ = 6;

// Slots count from 1 and the array from 0, so slot 1 reads index 0. A result of 0 means an empty
// slot. Slot 0 must not be passed, as the unsigned subtraction would wrap.
std::uint32_t uidInSlot(std::uint32_t slot) {
    return g_DispatchObjs[slot - 1].unit.uid;
}

}  // namespace

bool CLayerCooperation::init() {
    buildPagedScreen(
        {.file = "dispatch/cooperation.xml", .animLayer = "LayerCooperation", .tagBase = 40000, .menuZ = 4},
        {.pages = BuffBoard::kPages,
         .y = 274,
         .clip = {40, 218, 400, 100},
         .dragArea = {30, 242, 430, 70},
         .leftArrow = kLeftArrow});
    bindButtons();
    showCounters();
    m_buffs.build();
    m_party.build();
    return true;
}

void CLayerCooperation::bindButtons() {
    for (std::uint32_t slot = 1; slot <= kTeamSize; ++slot) {
        // The slot buttons have consecutive tags, so slot 3 is 40013. The handler copies the slot,
        // as the loop variable is gone by the time of a tap.
        onTap(widget<MenuItem>(this, kFirstSlotButton + static_cast<int>(slot) - 1),
              [this, slot] { OnBtnDiziClick(slot); });
    }
    bindCloseButton(this, kBackButton);
    bindButton(this, kResetButton, [] { sendRequest(msg::DispatchReset); });
    bindButton(this, kStartButton, [this] { OnBtnGoClick(); });
    bindButton(this, kNotesButton, [this] { addChild(DispatchNotesDlg::create(), kAboveButtons); });
}

void CLayerCooperation::showCounters() {
    setText(this, kTriesLeft, formatKey("dp_shengyucishu", g_dispatchInfo.triesLeft));
    widget(this, kTriesLeft)->setZOrder(kAboveButtons);
    setNumberText(this, kNoteCounter, std::ssize(g_vecDispatchNote));
    for (const int tag : {kNoteCounter, kNoteCounterBackground}) showWidget(this, tag, !g_vecDispatchNote.empty());
}

CandidateBonus CLayerCooperation::CalObjLineup(const ObjectUnitInfo& unit) const {
    // Before the first tap m_targetSlot is 0, for which candidateBonus returns all zeros.
    return candidateBonus(g_DispatchObjs, m_targetSlot, unit);
}

void CLayerCooperation::OnBtnDiziClick(std::uint32_t slot) {
    // A second picker would change m_targetSlot under the first, whose hero would then be sent for
    // the wrong slot.
    if (m_friendPicker || m_ownPicker) return;
    m_targetSlot = slot;
    if (slot == kOwnSlot) {
        m_ownPicker = openSoulPicker(*this, kOnePick, PickRules::Anyone, kAboveButtons);
    } else if (uidInSlot(kOwnSlot) != 0 || uidInSlot(slot) != 0) {
        // An empty borrowed slot opens only once slot 1 is filled; a filled one can be changed at
        // any time. With slots 1 and 3 both empty, a tap on slot 3 opens nothing.
        m_friendPicker = openModal(this, CLayerFriendDispatch::create(), {.z = kFriendPickerZ});
    }
}

void CLayerCooperation::refreshlayer() {
    const std::uint32_t uid = m_friendPicker ? closeFriendPicker() : closeOwnPicker();
    if (uid != 0) sendWithCircle(dispatchSlotRequest(m_targetSlot, uid));
}

std::uint32_t CLayerCooperation::closeFriendPicker() {
    // The field is emptied first, so a second call returns 0. The local Ref keeps the picker alive
    // after its removal, until chosenUid has been read.
    const Ref<CLayerFriendDispatch> picker = std::exchange(m_friendPicker, nullptr).lock();
    if (!picker) return 0;
    picker->removeFromParent();
    return picker->chosenUid();
}

std::uint32_t CLayerCooperation::closeOwnPicker() {
    const std::vector<std::uint32_t> picks = closeSoulPicker(m_ownPicker);
    g_vecSeluid.clear();
    // Picking the hero that already stands in slot 1 counts as no choice, which saves a request.
    return picks.empty() || picks.front() == uidInSlot(kOwnSlot) ? 0 : picks.front();
}

void CLayerCooperation::OnBtnGoClick() {
    // The tries are checked before the party, so a player who lacks both sees only this tip.
    if (g_dispatchInfo.triesLeft == 0) return showTip("dp_cishubuzu");
    const auto isEmpty = [](const DispatchObj& member) { return member.unit.uid == 0; };
    if (std::ranges::any_of(g_DispatchObjs, isEmpty)) return showTip("dp_renbuqi");
    nameDispatchStage();
    requestDispatchStage();
}

void CLayerCooperation::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    switch (MessageId{main, sub}) {
        case msg::DispatchSetSlot: onSlotReply(packet); break;
        case msg::DispatchBuyBuff:
            if (m_buffs.onBuffReply(packet)) m_party.RefreshUI();
            break;
        case msg::DispatchReset: onResetReply(packet); break;
        case msg::DispatchStart: onStartReply(packet); break;
        default: break;
    }
}

void CLayerCooperation::onSlotReply(Packet& packet) {
    circlescene::hidecircle();
    const SlotReply reply = readDispatchSlot(packet);
    switch (reply.result) {
        case SlotResult::Placed:
            // The slot is a raw byte from the packet and becomes an index below, so its range is
            // checked first. A short packet is dropped too, or a half-read member would replace a
            // good one.
            if (reply.slot < 1 || reply.slot > kTeamSize || packet.wasShort()) return;
            g_DispatchObjs[reply.slot - 1] = reply.member;
            m_party.SetAvatar();
            // Does nothing when refreshlayer has already taken the picker away.
            closeFriendPicker();
            break;
        case SlotResult::NoSuchHero: showTip("dp_bucunzai"); break;
        case SlotResult::AlreadySent: showTip("dp_yijingpaiqian"); break;
    }
}

void CLayerCooperation::onResetReply(Packet& packet) {
    circlescene::hidecircle();
    if (packet.read<BuffResult>() != BuffResult::Done) return;
    const std::uint32_t stars = packet.readU32();
    // Checked before the globals are touched, so a short reply leaves both stars and buffs as they
    // were.
    if (packet.wasShort()) return;
    g_dispatchInfo.stars = stars;
    g_buffvalue = {};
    m_buffs.show();
    m_party.RefreshUI();
    showTip("dp_reset_suc");
}

void CLayerCooperation::onStartReply(Packet& packet) {
    const StartReply reply = readDispatchStart(packet);
    const auto [first, second, third] = reply.reward;
    if (reply.result == StartResult::Started && first != 0)
        circlescene::createquicktip(dispatchRewardText(first, second, third));
    // Called for every result, not just Started.
    enterDispatchStage(reply);
}

}  // namespace kavo
