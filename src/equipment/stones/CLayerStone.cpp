/*
 * Runs the rune-stone screen by switching between four pages and passing server messages to the
 * page concerned. A touched tab goes through selectTab, which drops any slot choice, while a
 * tapped slot stores its choice and opens the owned stones directly. That choice decides what a
 * tapped stone does: with it the stone is offered for wearing, without it the upgrade dialog
 * opens. The stone data lives in g_pMyInfo, and the pages are redrawn from it when msg::Stones
 * arrives. The tutorial steps advance along the same paths.
 */
#include "equipment/stones/CLayerStone.h"

#include "armature/CAnim.h"
#include "core/data/CMyInfo.h"
#include "core/net/Requests.h"
#include "equipment/WeaponWidgets.h"
#include "equipment/stones/CLayerStoneDlg.h"
#include "equipment/stones/CLayerStoneDlg2.h"
#include "equipment/stones/StoneWidgets.h"
#include "ui/Modal.h"
#include "ui/circlescene.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/ScreenPos.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"
#include "ui/widgets/CCheckBox.h"
#include "widgets/TableView.h"

namespace kavo {
namespace {

enum Tag : int {
    kTagBase = 100000,
    kTitle = 100002,
    kBackButton = 100003,
    kOwnedStones = 100300,
};

// The widgets of a tab are numbered in the order of Page, so a tag is the first one plus the page.
// For kOwnedPage, which is 2, the check box is 100006, the plain picture 100010 and the selected
// picture 100014. A change to the order of Page has to be matched in the layout.
constexpr int kFirstTab = 100004;
constexpr int kFirstTabPicture = 100008;
constexpr int kFirstSelectedTabPicture = 100012;
constexpr int kDialogZ = 1;

}  // namespace

bool CLayerStone::init() {
    LayerDlg::init(MsgType::EveryClaimant);
    buildScreen({.file = "knight/stone/stone.xml", .animLayer = "LayerStone", .tagBase = kTagBase, .menuZ = 1});
    setTextKey(this, kTitle, "stonetag");
    bindButton(
        this, kBackButton, [this] { close(); }, sound::kCancel);
    for (const Page page : {kWornPage, kDivinationPage, kOwnedPage, kChipPage}) {
        bindCheckBox(
            this, kFirstTab + page, [this, page] { selectTab(page); }, sound::kConfirm);
    }
    m_worn.build([this](std::uint8_t slot, bool empty) { onSlotTapped({slot, empty}); });
    // The divination page is given the positions of the last two tabs, so those widgets must exist
    // by now; buildScreen has created them.
    m_divination.build(widget(this, kFirstTab + kOwnedPage)->getPosition(),
                       widget(this, kFirstTab + kChipPage)->getPosition());
    m_chips.build();
    // Tab 0 is ticked, but no page is current until a tab is touched; the stone list draws page 0.
    CheckIdx(kWornPage);
    m_page = kNoPage;

    // The answer comes through PaserMsg, which then refreshes the worn stones and the chip offers.
    sendRequest(msg::Stones);
    declareGuide();
    startReview();
    refreshAnimLayer();
    addTitleEffect();
    return true;
}

void CLayerStone::declareGuide() {
    const auto rectOf = [this](int tag) { return GetNodeRect(widget(this, tag)); };
    // A step that points at a control has it as its target; only step 6 uncovers a place of its own.
    CLeadMgr& guide = guides();
    // Step 7 is absent from this list because its target is a button of CLayerStoneDlg, which
    // declares the step in its own init.
    guide.declare(kGuideStones, 0, {}, "tutorial_stone1");
    guide.declare(kGuideStones, 1, rectOf(kFirstTab + kDivinationPage), {}, {}, getStringByName("tutorial_stone2"));
    guide.declare(kGuideStones, 2, rectOf(DivinationPage::kDivineButton), {}, {}, getStringByName("tutorial_stone3"));
    guide.declare(kGuideStones, 3, {}, "tutorial_stone4");
    guide.declare(kGuideStones, 4, rectOf(kFirstTab + kWornPage), {}, {}, getStringByName("tutorial_stone5"));
    guide.declare(kGuideStones, 5, rectOf(WornStonesPage::kFirstSlotButton), {}, {},
                  getStringByName("tutorial_stone6"));
    guide.declare(kGuideStones, 6, {30, 525, 50, 50}, "tutorial_stone7");
    guide.declare(kGuideStones, 8, rectOf(kBackButton), {}, {}, getStringByName("tutorial_stone9"));
    guide.declare(kGuideStones, 9, {}, "tutorial_stone10");
    guide.declare(kGuideStones, 10, returnToMapRect(), {}, {}, getStringByName("returntomap"));

    guide.nextWithCover(kGuideStones, 0);
    guide.finish(kGuideStones, 0);
    guide.next(kGuideStones, 1);
}

void CLayerStone::startReview() {
    CLeadMgr& guide = guides();
    guide.create(kReviewStones, 3, 0);
    // When the review is not running, the screen stays as init left it and no review steps are
    // declared.
    if (!guide.isRunning(kReviewStones)) return;

    guide.declare(kReviewStones, 0, {151, 368, 187, 47}, "leadreview_fuwenshi1");
    guide.declare(kReviewStones, 1, {6, 619, 94, 44}, "leadreview_fuwenshi2");
    guide.declare(kReviewStones, 2, {41, 436, 87, 99}, "leadreview_fuwenshi3");
    guide.funcDeclare(kReviewStones, 1, guarded(this, [this] { CheckOne(); }));
    guide.funcDeclare(kReviewStones, 2, guarded(this, [this] {
                          playSound(sound::kCancel);
                          close();
                      }));
    selectTab(kDivinationPage);
    guide.nextWithCover(kReviewStones, 0);
    guide.fingerShow(kReviewStones, 0, true);
}

void CLayerStone::selectTab(Page page) {
    guides().finish(kGuideStones);
    CheckIdx(page);
    // Touching a tab abandons the slot tapped earlier, so a stone tapped afterwards opens the
    // upgrade dialog. CLayerStoneDlg relies on this too: it calls CheckOne after wearing a stone,
    // which ends the choice.
    m_slotChoice.reset();
    if (page == kWornPage) guides().next(kGuideStones, 5);
    if (page == kDivinationPage) guides().next(kGuideStones, 2);
}

void CLayerStone::CheckIdx(Page page) {
    for (int tab = 0; tab < kPageCount; ++tab) {
        widget<CCheckBox>(this, kFirstTab + tab)->SetCheck(tab == page);
        showWidget(this, kFirstTabPicture + tab, tab != page);
        showWidget(this, kFirstSelectedTabPicture + tab, tab == page);
    }
    // The grid is rebuilt only on entering the page, so touching the tab again while it is open
    // costs nothing. This has to precede the assignment of m_page below, which would otherwise
    // make the test fail every time.
    if (page == kOwnedPage && m_page != kOwnedPage) RefreshStoneList();
    m_worn.setVisible(page == kWornPage);
    m_divination.setVisible(page == kDivinationPage);
    showWidget(this, kOwnedStones, page == kOwnedPage);
    m_chips.setVisible(page == kChipPage);
    m_page = page;
}

void CLayerStone::RefreshStoneList() {
    std::vector<StoneInfo> stones = g_pMyInfo->stones.list;
    // Drops the stones that isKnownStone rejects from a copy; the model's own list stays
    // untouched.
    std::erase_if(stones, std::not_fn(isKnownStone));
    // Every cell copies the handler, so they share the list.
    const auto shown = std::make_shared<const std::vector<StoneInfo>>(std::move(stones));
    // The index of a cell refers to this filtered snapshot, not to g_pMyInfo. Because the handler
    // holds the snapshot, a tap still finds the stone that was drawn even if the model's list has
    // changed since.
    fillStoneGrid(widget<TableView>(this, kOwnedStones), *shown, {12, 200, 440, 480},
                  [this, shown](std::size_t index) { onStoneTapped((*shown)[index]); });
}

void CLayerStone::onSlotTapped(SlotChoice choice) {
    m_slotChoice = choice;
    // Calls CheckIdx and not selectTab, which would reset the choice just stored.
    CheckIdx(kOwnedPage);
    guides().finish(kGuideStones);
    guides().next(kGuideStones, 6);
}

void CLayerStone::onStoneTapped(const StoneInfo& stone) {
    // No slot is waiting, so the player came here by the tab: the stone is to be upgraded, with
    // the other stones as candidates for feeding.
    if (!m_slotChoice) {
        addChild(CLayerStoneDlg2::create(), kDialogZ)
            ->SetStone(stone, feedCandidates(g_pMyInfo->stones.list, stone.id));
        return;
    }
    openModal(this, CLayerStoneDlg::create(), {.z = kDialogZ})
        ->SetStoneIdx(stone, m_slotChoice->slot, m_slotChoice->empty);
    guides().finish(kGuideStones);
    // The step can be shown only now, since creating the dialog above is what declared it.
    guides().next(kGuideStones, 7);
}

void CLayerStone::onStoneWorn(Packet& packet) {
    guides().finish(kGuideStones);
    guides().next(kGuideStones, 8);
    // Only a lacking stone gets a tip. The worn stones are not redrawn here but when msg::Stones
    // arrives.
    if (readWearStoneReply(packet).result == kStoneLacking) showTip("stone4");
}

void CLayerStone::close() {
    guides().finish(kGuideStones, 8);
    guides().next(kGuideStones, 9);
    removeFromParent();
}

void CLayerStone::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    switch (MessageId{main, sub}) {
        case msg::Stones:
            // The grid of owned stones is not rebuilt here; that happens on entering its page and
            // when CLayerStoneDlg2 starts over.
            m_worn.RefreshEquipStoneList();
            m_chips.RefreshChipList();
            break;
        case msg::WearStone: onStoneWorn(packet); break;
        case msg::Divine: m_divination.onDivined(packet); break;
        case msg::JumpDivination: m_divination.onJumped(packet); break;
        case msg::ExchangeChips: m_chips.onExchanged(packet); break;
        default: break;
    }
}

void CLayerStone::callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) {
    // Animation events other than completion are ignored.
    if (CAnim::isComplete(type)) m_divination.onEffectComplete(anim, movementId);
}

}  // namespace kavo
