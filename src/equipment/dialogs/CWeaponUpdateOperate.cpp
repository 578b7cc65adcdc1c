/*
 * Sends strengthening requests for one item and redraws the dialog from the replies. A single
 * click sends one request, while the auto button sets m_looping and sends the first of a series. A
 * successful reply moves m_item to m_before, stores the new figures and starts the hammer effect;
 * when that effect completes, `callback_anim` sends the next request if m_looping still holds. A
 * refusal ends the loop, and after a lack of gold `update` waits until m_cost can be paid before
 * it offers the auto button again.
 */
#include "equipment/dialogs/CWeaponUpdateOperate.h"

#include "armature/CAnim.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/EquipmentTables.h"
#include "core/net/CNetMsgHandler.h"
#include "core/net/MessageIds.h"
#include "equipment/StrengthenRules.h"
#include "equipment/WeaponIcon.h"
#include "equipment/WeaponMessages.h"
#include "equipment/WeaponWidgets.h"
#include "ui/circlescene.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

enum Tag {
    kBackButton = 2,
    kStrengthenButton = 3,
    kAutoButton = 4,
    kSpareNode = 5,
    kCost = 30,
    kIcon = 41,
    kName = 42,
    kLevel = 43,
    kOwner = 52,
    kShowButton = 54,
    kSpareNotice = 174,
    kCapNotice = 175,
    kCap = 176,
    kStopButton = 440,
    kTitle = 3028,
};

// The arrow and the figure behind it show once the item has risen.
struct ChangeTags {
    int before;
    int arrow;
    int after;
};

// An attribute has two places in the layout: `current` holds the figure as it is now, and
// `previous` begins the line that shows the change. `change` therefore takes its `before` label
// from `previous`.
struct RowTags {
    FigureTags current;
    FigureTags previous;
    int arrow;
    int after;

    constexpr ChangeTags change() const { return {previous.value, arrow, after}; }
};

constexpr ChangeTags kLevelChange{63, 100, 101};
constexpr std::array<RowTags, kAttributeLines> kRows{{
    {{44, 45, 48}, {64, 65, 68}, 110, 111},
    {{46, 47, 49}, {66, 67, 69}, 120, 121},
}};

void showArrow(Node& dialog, const ChangeTags& change, bool visible) {
    showWidget(dialog, change.arrow, visible);
    showWidget(dialog, change.after, visible);
}

// Both numbers are written even when the arrow and the second one stay hidden. A rise from 7 to 8
// shows 7, the arrow and 8; without a rise only `before` is seen.
void showChange(Node& dialog, const ChangeTags& change, std::uint32_t before, std::uint32_t after, bool hasRisen) {
    setNumberText(dialog, change.before, before);
    setNumberText(dialog, change.after, after);
    showArrow(dialog, change, hasRisen);
}

}  // namespace

bool CWeaponUpdateOperate::init(const serverWeaponInfo& item) {
    // Equal copies mean that no rise is shown until the first success.
    m_item = m_before = item;
    buildScreen({.file = "zhuangbei/weaponupdateoperatedlg.xml",
                 .animLayer = "CWeaponUpdateOperate",
                 .menuZ = 3,
                 .background = {0, 0, 0, 190}});
    menu()->setTouchPriority(kEquipmentMenuPriority);
    setTextKey(this, kTitle, "qmv_dlg_titlename_18");
    bindButtons();
    // The arrows are coloured and hidden here before `reflashUI` decides which of them to show.
    prepareFigures();
    hideShowBtn();
    reflashUI();
    m_effects.addTo(*this);
    addTitleEffect();

    const Rect button = GetNodeRect(widget<MenuItem>(this, kStrengthenButton));
    guides().finish(kGuideWeaponStrengthen);
    guides().declare(kGuideWeaponStrengthen, 5, button, {}, {}, getStringByName("tutorial_updateweapon5"));
    guides().next(kGuideWeaponStrengthen, 5);
    return true;
}

void CWeaponUpdateOperate::bindButtons() {
    bindButton(
        this, kBackButton, [this] { onBackClicked(); }, sound::kCancel);
    bindButton(this, kStrengthenButton, [this] { onUpdateClicked(); });
    bindButton(this, kAutoButton, [this] { onAutoWeaponUpdateClick(); });
    bindButton(this, kStopButton, [this] { onStopAutoWeaponUpdateClick(); });
    bindButton(this, kShowButton, [this] { shareWeapon(m_item); });
    showStopButton(false);
}

void CWeaponUpdateOperate::prepareFigures() {
    hideWidget(this, kSpareNode);
    hideWidget(this, kSpareNotice);
    widget(this, kIcon)->setAnchorPoint(kAnchorCenter);
    setLabelRight(this, {kLevel, kRows[0].current.value, kRows[1].current.value});
    for (const ChangeTags& change : {kLevelChange, kRows[0].change(), kRows[1].change()}) {
        setLabelRight(this, {change.before, change.after});
        for (const int tag : {change.arrow, change.after}) widget(this, tag)->setColor(kGainColor);
        showArrow(*this, change, false);
    }
}

void CWeaponUpdateOperate::reflashUI() {
    if (!m_item.cell) return;
    const unsigned level = m_item.strengthenLevel;
    const bool hasRisen = m_before.strengthenLevel < level;
    // The cost depends on the level, so it has to be worked out again after each success;
    // `canAfford` relies on this stored value.
    m_cost = strengthenCost(m_item.cell->strengthenCost, level);

    setNumberText(this, kLevel, level);
    setNumberText(this, kCost, m_cost);
    setWeaponName(this, kName, *m_item.cell);
    showChange(*this, kLevelChange, hasRisen ? m_before.strengthenLevel : level, level, hasRisen);
    drawOwnedWeapon(widget(this, kIcon), m_item);
    setOwnerText(this, kOwner, m_item);
    setNumberText(this, kCap, strengthenCap(g_pMyInfo->level));
    showAttributeRows(hasRisen);
    assertWeaponMaxLv();
}

void CWeaponUpdateOperate::showAttributeRows(bool hasRisen) {
    // Everything is hidden first, because the loop below shows only the rows it fills.
    for (const RowTags& row : kRows) {
        showFigure(*this, row.current, false);
        showFigure(*this, row.previous, false);
        showArrow(*this, row.change(), false);
    }
    auto row = kRows.begin();
    for (std::size_t i = 0; i < kAttributeCount && row != kRows.end(); ++i) {
        // A zero attribute uses up no row. If attribute 0 is zero and attribute 1 is not,
        // attribute 1 goes into the first row. Once the rows run out, further attributes are left
        // out.
        if (m_item.attr[i] == 0) continue;
        for (const FigureTags& figure : {row->current, row->previous}) {
            showFigure(*this, figure, true);
            setPicture(this, figure.picture, attributePicture(static_cast<Attribute>(i)));
        }
        setNumberText(this, row->current.value, m_item.attr[i]);
        showChange(*this, row->change(), m_before.attr[i], m_item.attr[i], hasRisen);
        ++row;
    }
}

void CWeaponUpdateOperate::hideShowBtn() {
    // This limit moves with the player's level, unlike the constant one in `assertWeaponMaxLv`.
    // Below it only the notice is hidden and the buttons are left as they are.
    const bool capped = isAboveStrengthenCap(m_item.strengthenLevel, g_pMyInfo->level);
    showWidget(this, kCapNotice, capped);
    if (!capped) return;
    disableStrengthening();
    showStopButton(false);
}

// The auto button stays as it is, so a loop that reaches the top shows neither of the two.
void CWeaponUpdateOperate::assertWeaponMaxLv() {
    if (m_item.strengthenLevel < kMaxStrengthenLevel) return;
    disableStrengthening();
    hideWidget(this, kStopButton);
}

void CWeaponUpdateOperate::disableStrengthening() {
    for (const int tag : {kStrengthenButton, kAutoButton}) widget<MenuItem>(this, tag)->setEnabled(false);
}

void CWeaponUpdateOperate::showStopButton(bool visible) {
    // The two buttons take turns: after this call exactly one of them is visible.
    showWidget(this, kStopButton, visible);
    showWidget(this, kAutoButton, !visible);
}

void CWeaponUpdateOperate::onBackClicked() {
    guides().finish(kGuideWeaponStrengthen);
    removeFromParent();
}

void CWeaponUpdateOperate::onUpdateClicked() {
    // Cleared so that the end of this step's effect does not send another request.
    m_looping = false;
    sendWithCircle(strengthenRequest(m_item.itemId));
}

void CWeaponUpdateOperate::onAutoWeaponUpdateClick() {
    // `std::exchange` returns the old flag and sets it, so the first click passes and later ones
    // are ignored until `offerAutoAgain` clears it.
    if (std::exchange(m_autoUsed, true)) return;
    m_looping = true;
    // The request goes out even without enough gold: the server's refusal then sets m_goldShort
    // and opens the way to more gold. A stop button would have no loop to stop.
    if (canAfford()) showStopButton(true);
    executeWeaponUpdate();
}

// While gold is short it is the server's refusal that ends the loop.
void CWeaponUpdateOperate::onStopAutoWeaponUpdateClick() {
    if (!canAfford()) return;
    // This only keeps the next request from being sent. One already under way is still answered,
    // and its result is shown as usual.
    m_looping = false;
    offerAutoAgain();
}

// Without the busy circle, which would block the stop button.
void CWeaponUpdateOperate::executeWeaponUpdate() {
    g_pNetMsgHandler->SendMsg(strengthenRequest(m_item.itemId));
}

void CWeaponUpdateOperate::offerAutoAgain() {
    m_autoUsed = false;
    showStopButton(false);
}

bool CWeaponUpdateOperate::canAfford() const {
    return g_pMyInfo->gold >= m_cost;
}

void CWeaponUpdateOperate::update(float dt) {
    LayerDlg::update(dt);
    // Acts only after a refusal for lack of gold. The auto button comes back, but the loop does
    // not go on by itself, since `onRefused` has cleared m_looping.
    if (m_goldShort && canAfford()) {
        m_goldShort = false;
        offerAutoAgain();
    }
}

void CWeaponUpdateOperate::callback_anim(CAnim* anim, std::string_view type, std::string_view) {
    // The order of the tests matters: m_effects must hear of a completed effect even when no loop
    // runs, so m_looping comes last. Waiting for the effect also paces the loop at one request per
    // success.
    if (CAnim::isComplete(type) && m_effects.onComplete(*anim) && m_looping) executeWeaponUpdate();
}

void CWeaponUpdateOperate::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    if (MessageId{main, sub} != msg::StrengthenWeapon) return;
    const StrengthenReply reply = readStrengthenReply(packet);
    // The last reply of another item's loop may arrive after its dialog has closed.
    if (reply.itemId != m_item.itemId) return;
    // Needed for a single step; replies within a loop pass here too, though their requests showed
    // no circle.
    circlescene::hidecircle();
    if (reply.result == kStrengthened) {
        onStrengthened(reply);
    } else {
        onRefused(reply.result);
    }
}

void CWeaponUpdateOperate::onStrengthened(const StrengthenReply& reply) {
    // Must come before the new figures are stored, or the gain would be 0 and no arrow would
    // appear. From level 7 to 8 the gain is 1, from 7 to 9 it is 2, which picks the critical tip.
    m_before = m_item;
    m_item.strengthenLevel = reply.level;
    m_item.attr = reply.attr;
    const auto gained = static_cast<std::uint8_t>(reply.level - m_before.strengthenLevel);

    reflashUI();
    // A parent that is not an ILayer is simply passed over.
    if (auto* opener = dynamic_cast<ILayer*>(getParent())) opener->refreshlayer();
    m_effects.showHammerEffect(gained);
    showTip(gained == 1 ? "update_weapon" : "update_weapon_critical", gained);
    hideShowBtn();

    guides().finish(kGuideWeaponStrengthen);
    guides().declare(kGuideWeaponStrengthen, 6, returnToMapRect(), "tutorial_updateweapon6");
    guides().next(kGuideWeaponStrengthen, 6);
    if (guides().isRunning(kGuideWeaponStrengthen)) guides().sendState();
}

void CWeaponUpdateOperate::onRefused(std::uint8_t result) {
    // Done for every result code, including those without a tip below.
    m_looping = false;
    switch (result) {
        case kStrengthenNoGold:
            // `update` watches this flag and clears it once the gold covers m_cost.
            m_goldShort = true;
            circlescene::ShowGotoChongzhi("jinbi");
            break;
        case kStrengthenAtMax: showTip("dlg_max_level"); break;
        case kStrengthenNoItem: showTip("dlg_no_equip"); break;
        default: break;
    }
}

}  // namespace kavo
