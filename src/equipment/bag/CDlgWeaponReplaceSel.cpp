/*
 * Runs the item grid of the equipment bag in its several types, from a hero's choice of equipment
 * to the hub with its view, strengthen and forge pages. m_type is set once in init, while m_page,
 * m_tab and m_sale change with taps and decide what the grid shows and what a tap does.
 * resetvector rebuilds m_lists, Reflash draws the current tab from them, and refalshUI does both.
 * Replies either patch the lists or rebuild them. A set m_sale means sell mode.
 */
#include "equipment/bag/CDlgWeaponReplaceSel.h"

#include "armature/CAnim.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/EquipmentTables.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "equipment/WeaponIcon.h"
#include "equipment/WeaponMessages.h"
#include "equipment/WeaponOrders.h"
#include "equipment/WeaponWidgets.h"
#include "equipment/bag/EmptyListCover.h"
#include "equipment/dialogs/CDlgWeaponRule.h"
#include "equipment/dialogs/CWeaponUpdateOperate.h"
#include "equipment/dialogs/HeroWeaponOperate.h"
#include "equipment/evolution/CDlgEvolution.h"
#include "main/lobby/CLayerLobby2.h"
#include "main/lobby/FeatureGates.h"
#include "main/system/Handbook.h"
#include "ui/circlescene.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/layout/SetWidgets.h"
#include "ui/widgets/CCheckBox.h"

namespace kavo {
namespace {

struct TypeLook {
    std::string_view layout;
    std::string_view titleKey;  // empty: the layout's own title stays
    float coverHeight;
    float coverShieldHeight;
};

// By `DlgType`.
constexpr TypeLook kLooks[]{
    {"zhuangbei/weaponreplacesel_tmp.xml", "", 370, 400},
    {"zhuangbei/qianghua/weaponreplacesel_strong.xml", "dlg_equitment_chakan_equip", 450, 450},
    {"zhuangbei/weaponreplacesel.xml", "dlg_evol_equip", 670, 616},
    {"zhuangbei/weaponreplacesel.xml", "dlg_equip_list", 670, 616},
    {"zhuangbei/weaponreplacesel.xml", "qmv_dlg_titlename_17", 670, 616},
};

// By `BagPage`.
constexpr std::string_view kPageTitleKeys[]{"dlg_equitment_chakan_equip", "dlg_qianghua_equip",
                                            "dlg_equitment_zhuzao_equip"};

constexpr Rect kPageList{18, 128, 467, 410};
constexpr Rect kLargeList{18, 69, 467, 462};
// Starts at y 356 where the others start at 128 or 69, which leaves the lower part of the screen
// to the forge.
constexpr Rect kForgeList{18, 356, 467, 172};

constexpr int kSellDecorations[]{10000, 10001};
constexpr int kDialogZ = 10;

// The first four tabs are numbered like the jobs, so job 2 opens tab 2. No hero, or a job of 4 or
// more, gives the fallback.
int tabOf(const ObjectUnitInfo* hero, int fallback) {
    return hero && hero->base.job < kJobTabs ? hero->base.job : fallback;
}

std::string tabPicture(int tab, bool current) {
    constexpr int kFirstPicture = 6;
    // The work tabs reuse the job pictures: tab 7 gives 7 % 5 = 2 and so picture 8, the same as
    // tab 2.
    return formatText("zhuangbei/qianghua/cast_character_%s%d.png", current ? "" : "a",
                      kFirstPicture + tab % kFirstWorkTab);
}

void startReview(TUTORIAL_LEAD_ID review, std::string_view firstKey, std::string_view lastKey,
                 std::function<void()> onEnd) {
    guides().create(review, 2, 0);
    guides().declare(review, 0, {}, firstKey);
    guides().declare(review, 1, {}, lastKey);
    guides().funcDeclare(review, 1, std::move(onEnd));
    guides().nextWithCover(review, 0, {.autoFinish = true});
}

}  // namespace

bool CDlgWeaponReplaceSel::init(std::uint32_t heroUid, DlgType type) {
    m_heroUid = heroUid;
    m_type = type;
    const TypeLook& look = kLooks[type];
    buildScreen({.file = look.layout, .animLayer = "LayerWeaponReplaceSel", .menuZ = 3});
    menu()->setTouchPriority(kEquipmentMenuPriority);
    bindButtons();
    if (!look.titleKey.empty()) setTextKey(this, kTitle, look.titleKey);
    // The grid and the cover must exist before refalshUI, which draws into the one and shows or
    // hides the other.
    m_grid.attach(widget<TableView>(this, kList),
                  [this](std::optional<std::size_t> index) { tableCellTouched(index); });
    addCover();

    // Sets m_tab ahead of the first draw, so that a hero's screen opens on the tab of the hero's
    // job.
    resetMenuItemType(type == kForHero ? tabOf(hero(), 0) : 0);
    refalshUI();
    // The candidates aren't known yet: the first draw has an empty list, and onCandidates fills it
    // when the reply comes.
    if (type == kCandidates) sendWithCircle(collectionRequest(CollectionKind::Equipment));
    if (type != kForHero) addTitleEffect();
    startGuides();
    return true;
}

void CDlgWeaponReplaceSel::bindButtons() {
    bindButton(
        this, kBackButton, [this] { onBackClicked(); }, sound::kNone);
    for (int tab = 0; tab < tabCount(); ++tab) {
        bindCheckBox(this, kFirstTab + tab, [this, tab] { onTableLabelClicked(tab); });
    }
    if (m_type == kHub) return bindHubButtons();
    // The plain list leaves its sell-mode button where its layout puts it, but offers no selling.
    for (const int tag : {kSellModeButton, kSellButton}) {
        if (findWidget(this, tag) && !(m_type == kPlainList && tag == kSellModeButton)) moveOutOfSight(this, tag);
    }
}

void CDlgWeaponReplaceSel::bindHubButtons() {
    bindButton(this, kViewPageButton, [this] { onBtnChakanClicked(); })->setEnabled(false);
    bindButton(this, kStrengthenPageButton, [this] { onBtnQianghuaClicked(); });
    bindButton(this, kForgePageButton, [this] { onBtnZhuzaoClicked(); });
    bindButton(this, kStrengthenRulesButton, [] { openRules(RuleType::Strengthen); });
    bindButton(this, kForgeRulesButton, [] { openRules(RuleType::Forge); });
    bindButton(this, kSellModeButton, [this] { onWeaponSellClicked(); });
    bindButton(this, kSellButton, [this] {
        // The sale exists only in sell mode; a tap at another time does nothing.
        if (m_sale) m_sale->onSellClicked();
    });
    showPageButtons();
    showSellControls(false);
    m_forge.build();
}

// The usual area of the cover's shield, which showPage sets again after the forge page has
// replaced it.
Rect CDlgWeaponReplaceSel::coverShield() const {
    return {0, 0, kDesignSize.width, kLooks[m_type].coverShieldHeight};
}

void CDlgWeaponReplaceSel::addCover() {
    const TypeLook& look = kLooks[m_type];
    m_emptyCover = addEmptyListCover(*this, {look.coverHeight, look.coverShieldHeight, {154, 420}});
    // The cover of this type lies over the back button.
    if (m_type == kForHero) {
        addButton(
            m_emptyCover, "knight/xiangxi/interface_chat_character_bg10.png", {.at = {243, 126}, .z = 20},
            [this] { onBackClicked(); }, sound::kNone);
    }
}

void CDlgWeaponReplaceSel::startGuides() {
    if (m_type == kHub) {
        const Rect pageButton = GetNodeRect(widget(this, kStrengthenPageButton));
        guides().declare(kGuideWeaponStrengthen, 3, pageButton, {}, {}, getStringByName("tutorial_updateweapon3"));
        guides().next(kGuideWeaponStrengthen, 3);
    } else if (m_type == kEvolve) {
        guides().declare(kGuideWeaponEvolve, 3, {35, 496, 74, 74}, "tutorial_Evolutiontech1");
        guides().next(kGuideWeaponEvolve, 3);
    }
    if (guides().isRunning(kGuideEquip)) {
        // The guide points at a fixed place in the grid, so the tab is first switched to the job
        // of the unit in slot 1 and redrawn. Without such a unit the tab stays.
        resetMenuItemType(tabOf(g_pMyInfo->unitInSlot(1), m_tab));
        refalshUI();
        guides().declare(kGuideEquip, 3, {35, 455, 73, 73}, "tutorial_equipweapon3");
        guides().next(kGuideEquip, 3);
    }
    const auto close = guarded(this, [this] { onBackClicked(); });
    startReview(kReviewWeaponStrengthen, "leadreview_zhuangbeiqianghua1", "leadreview_zhuangbeiqianghua2", close);
    startReview(kReviewWeaponEvolve, "leadreview_zhuangbeijinjie1", "leadreview_zhuangbeijinjie2", close);
}

const ObjectUnitInfo* CDlgWeaponReplaceSel::hero() const {
    return g_pMyInfo->GetObjectUnitInfoByid(m_heroUid);
}

void CDlgWeaponReplaceSel::update(float dt) {
    LayerDlg::update(dt);
    // exchange gives the old value, so the slide runs on the first update alone, when init has
    // already filled the grid.
    if (!std::exchange(m_hasSlidIn, true)) m_grid.slideIn();
}

bool CDlgWeaponReplaceSel::ccTouchBegan(const Touch& touch) {
    // Stored before the base class handles the touch, so that the grid already has the point if
    // that leads to a tap.
    m_grid.setTouchPoint(touch.location);
    return LayerDlg::ccTouchBegan(touch);
}

// Only the forge's effects ever complete.
void CDlgWeaponReplaceSel::callback_anim(CAnim* anim, std::string_view type, std::string_view) {
    if (CAnim::isComplete(type)) anim->setVisible(false);
}

void CDlgWeaponReplaceSel::refalshUI(ListScroll scroll) {
    resetvector();
    Reflash(scroll);
}

// Starts from empty lists because the add methods append. If the type needs a hero who can't be
// found, nothing is added and Reflash shows the cover.
void CDlgWeaponReplaceSel::resetvector() {
    m_lists = {};
    if (m_type == kCandidates) {
        m_lists.addCandidates(m_candidateIds);
    } else if (m_type != kForHero || hero()) {
        m_lists.addOwned(m_page);
    }
    m_lists.sort(m_type == kPlainList ? compareweaponbeibao : compareweapon);
}

void CDlgWeaponReplaceSel::Reflash(ListScroll scroll) {
    const std::size_t entries = m_lists.size(m_tab);
    m_emptyCover->setVisible(entries == 0);
    // The grid is sized before drawing, as drawEntry asks it for a slot per entry.
    m_grid.resettableviewui(entries, scroll);
    for (std::size_t index = 0; index < entries; ++index) drawEntry(index);
}

void CDlgWeaponReplaceSel::drawEntry(std::size_t index) {
    Node* slot = m_grid.slot(index);
    if (m_tab == kStacksTab) return reSetTuzhiIcon(slot, m_lists.stacks()[index].classId);

    const serverWeaponInfo& item = m_lists.items(m_tab)[index];
    if (const ObjectUnitInfo* wearer = m_type == kForHero ? hero() : nullptr) {
        const EquipMark mark = item.ownerUnitId == m_heroUid ? kWornByThisHero : equipMarkOf(item);
        // item.cell needs no check here, since addOwned takes in only items that have a row.
        reSetWeaponIcon(slot, item.cellId, item.evolveStage, item.strengthenLevel, mark,
                        item.cell->job() != wearer->base.job);
    } else {
        // In sell mode the marks are the sale's; otherwise they are the forge's materials.
        const bool chosen = m_sale ? m_sale->isMarked(item.itemId) : m_forge.materials().isContainItem(item.itemId);
        drawOwnedWeapon(slot, item, chosen, chosen);
    }
}

void CDlgWeaponReplaceSel::resetMenuItemType(int current) {
    m_tab = current;
    for (int tab = 0; tab < tabCount(); ++tab) {
        // True for tabs 0 to 4 on the view page and for those from 5 on on the other two, so only
        // the page's own group is enabled.
        const bool onThisPage = (tab < kFirstWorkTab) == (m_page == BagPage::View);
        auto* box = widget<CCheckBox>(this, kFirstTab + tab);
        box->SetCheck(tab == current);
        box->setEnabled(onThisPage);

        const bool labelled = onThisPage && tab != kStacksTab;
        showWidget(this, kFirstTabLabel + tab, labelled);
        if (labelled) setPicture(this, kFirstTabLabel + tab, tabPicture(tab, tab == current));
    }
}

// m_page is set first because the tabs and lists built below depend on it. The sell and rules
// buttons aren't touched here; showPageButtons and showSellControls see to those.
void CDlgWeaponReplaceSel::showPage(BagPage page, const Rect& listView) {
    m_page = page;
    setTextKey(this, kTitle, kPageTitleKeys[static_cast<int>(page)]);
    widget<MenuItem>(this, kViewPageButton)->setEnabled(page != BagPage::View);
    widget<MenuItem>(this, kStrengthenPageButton)->setEnabled(page != BagPage::Strengthen);
    widget<MenuItem>(this, kForgePageButton)->setEnabled(page != BagPage::Forge);
    page == BagPage::Forge ? m_forge.open() : m_forge.close();

    m_grid.setView(listView);
    // The forge's buttons lie below its short list, where the cover of an empty tab would swallow their taps.
    m_emptyCover->setShieldRect(page == BagPage::Forge ? kForgeList : coverShield());
    // Moves to the first tab of the page's group, as the old tab may be disabled now.
    resetMenuItemType(page == BagPage::View ? 0 : kFirstWorkTab);
    refalshUI();
}

// Each page has one of its own.
void CDlgWeaponReplaceSel::showPageButtons() {
    showWidget(this, kSellModeButton, m_page == BagPage::View);
    showWidget(this, kStrengthenRulesButton, m_page == BagPage::Strengthen);
    showWidget(this, kForgeRulesButton, m_page == BagPage::Forge);
}

void CDlgWeaponReplaceSel::onBtnChakanClicked() {
    showPage(BagPage::View, kPageList);
    showPageButtons();
}

void CDlgWeaponReplaceSel::onBtnQianghuaClicked() {
    guides().finish(kGuideWeaponStrengthen);
    guides().declare(kGuideWeaponStrengthen, 4, {35, 455, 74, 74}, "tutorial_updateweapon4");
    guides().next(kGuideWeaponStrengthen, 4);
    // A true result means that the page stays shut and the current one remains.
    if (CLayerLobby2::opentip(kStrengthenGateMap)) return;
    showPage(BagPage::Strengthen, kPageList);
    showPageButtons();
}

bool CDlgWeaponReplaceSel::createDlgQianghua() {
    // The page buttons are bound for the hub alone, so other types refuse. The caller learns from
    // the result whether the page opened.
    if (m_type != kHub || CLayerLobby2::opentip(kStrengthenGateMap)) return false;
    showPage(BagPage::Strengthen, kLargeList);
    return true;
}

void CDlgWeaponReplaceSel::onBtnZhuzaoClicked() {
    if (CLayerLobby2::opentip(kForgeGateMap)) return;
    showPage(BagPage::Forge, kForgeList);
    showPageButtons();
}

void CDlgWeaponReplaceSel::onWeaponSellClicked() {
    // The sale must be there before showPage, whose redraw asks it for marks. showSellControls
    // comes after, since showPage puts the view page's title back.
    m_sale.emplace(*this, *widget<MenuItem>(this, kSellButton));
    showPage(BagPage::View, kLargeList);
    showSellControls(true);
    m_grid.slideIn();
    showTip("dlg_sellweapon_tip");
}

void CDlgWeaponReplaceSel::showSellControls(bool selling) {
    setTextKey(this, kTitle, selling ? "qmv_dlg_titlename_17" : "dlg_equitment_chakan_equip");
    for (const int tag : {kSellModeButton, kStrengthenPageButton, kForgePageButton}) showWidget(this, tag, !selling);
    for (const int tag : kSellDecorations) showWidget(this, tag, selling);
    showWidget(this, kSellButton, selling);
}

void CDlgWeaponReplaceSel::onBackClicked() {
    playSound(sound::kCancel);
    // The first tap in sell mode only ends the sale, and the redraw drops its marks; the next tap
    // closes the dialog.
    if (!m_sale) return removeFromParent();
    m_sale.reset();
    showSellControls(false);
    refalshUI();
}

void CDlgWeaponReplaceSel::onTableLabelClicked(int tab) {
    resetMenuItemType(tab);
    const std::vector<weaponItem>& materials = m_forge.materials().entries();
    // If the first forge material was picked from this tab, the lists are rebuilt before drawing;
    // otherwise those at hand are drawn.
    if (!materials.empty() && materials.front().kind == tab) resetvector();
    Reflash();
}

void CDlgWeaponReplaceSel::tableCellTouched(std::optional<std::size_t> index) {
    // The guides end even when the tap gives no index, so this stands before the check.
    for (const auto guide : {kGuideEquip, kGuideWeaponStrengthen, kGuideWeaponEvolve}) guides().finish(guide);
    if (!index) return;
    playSound(sound::kConfirm);
    if (m_tab == kStacksTab) return;

    // A copy, because resetvector replaces m_lists and would leave a reference into it hanging.
    const serverWeaponInfo item = m_lists.items(m_tab)[*index];
    if (m_sale) {
        m_sale->toggle(item);
        // Only this entry's mark has changed, so the rest isn't redrawn.
        drawEntry(*index);
    } else if (m_page == BagPage::Forge) {
        m_forge.onItemTapped({m_tab, item}, m_lists.items(m_tab));
        refalshUI(ListScroll::Keep);
    } else {
        openDialogFor(item);
    }
}

void CDlgWeaponReplaceSel::openDialogFor(const serverWeaponInfo& item) {
    if (m_type == kForHero) {
        // The grid also lists items for other jobs, and a tap on one is refused here. hero() looks
        // the hero up anew on each call, so null is checked again.
        if (!hero() || item.cell->job() != hero()->base.job) return showTip("dlg_job_nomatch");
        addChild(HeroWeaponOperate::create(item.itemId, m_heroUid, HeroWeaponOperate::kOfferToHero), kDialogZ);
    } else if (m_type == kEvolve) {
        addChild(CDlgEvolution::create(item.itemId), kDialogZ);
    } else if (m_type == kCandidates) {
        addChild(HeroWeaponOperate::createForRow(item.cellId), kDialogZ);
    } else if (m_page == BagPage::Strengthen) {
        addChild(CWeaponUpdateOperate::create(item), kDialogZ);
    } else {
        addChild(HeroWeaponOperate::create(item.itemId, m_heroUid, HeroWeaponOperate::kOwned), kDialogZ);
    }
}

// Serves both reply types, as each has a result that is 0 on success and an apply overload in
// BagLists.
template <class Reply>
void CDlgWeaponReplaceSel::patchLists(const Reply& reply) {
    if (reply.result != 0) return;
    m_lists.apply(reply);
    // The items change in place, so the list stays where it was scrolled to.
    Reflash(ListScroll::Keep);
}

// The branches form one chain, so a packet goes to one handler at most. The sale comes last and
// sees only what the others leave.
void CDlgWeaponReplaceSel::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    const MessageId id{main, sub};
    if (id == msg::WeaponList || id == msg::UseItem) {
        circlescene::hidecircle();
        // The list comes in chunks, several to a frame: the pages are rebuilt once, after them.
        scheduleOnce("refreshWeapons", 0, [this] { refalshUI(); });
    } else if (id == msg::StrengthenWeapon) {
        patchLists(readStrengthenReply(packet));
    } else if (id == msg::EvolveWeapon) {
        patchLists(readEvolveWeaponReply(packet));
    } else if (id == msg::EquipWeapon) {
        onEquipReply(packet);
    } else if (id == msg::Handbook && m_type == kCandidates) {
        onCandidates(packet);
    } else if (id == msg::ForgeWeapon) {
        // Whatever page shows, so that no reply leaves the circle to time out.
        circlescene::hidecircle();
        // The packet is read only on the forge page, and the lists are rebuilt only if
        // onForgeReply returns true.
        if (m_page == BagPage::Forge && m_forge.onForgeReply(packet)) refalshUI();
    } else if (m_sale) {
        onSaleMessage(packet);
    }
}

void CDlgWeaponReplaceSel::onEquipReply(Packet& packet) {
    circlescene::hidecircle();
    const EquipReply reply = readEquipReply(packet);
    if (reply.result != kEquipDone) return showEquipRefusal(reply.result);
    if (!reply.putOn()) return;

    if (const serverWeaponInfo* item = g_pMyInfo->weaponById(reply.itemId); item && item->cell) {
        showTip("chuangzhuangbeichenggong", item->cell->name);
    } else {
        showTip("dlg_success");
    }
    refalshUI();
}

void CDlgWeaponReplaceSel::onCandidates(Packet& packet) {
    // The kind has to be read first: it stands before the count and the ids. A reply about another
    // kind leaves the circle and the list as they are.
    if (packet.read<CollectionKind>() != CollectionKind::Equipment) return;
    circlescene::hidecircle();
    m_candidateIds = packet.readList<std::uint32_t>(packet.readU16());
    refalshUI();
}

void CDlgWeaponReplaceSel::onSaleMessage(Packet& packet) {
    if (packet.id() == msg::WeaponSalePrice) {
        m_sale->onPrice(packet, [this] {
            // Checked again because the callback may run after sell mode has been left, when
            // m_sale is empty.
            if (m_sale) m_sale->onSellSureClick();
        });
    } else if (packet.id() == msg::SellWeapons && m_sale->onSold(packet)) {
        refalshUI();
    }
}

}  // namespace kavo
