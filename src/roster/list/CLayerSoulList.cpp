/*
 * Runs the war soul list in its several roles: browsing, picking for an owner, picking for the
 * growth panels, and selling. Three pieces of state steer it: m_query says what is listed and what
 * a tap may do, m_panels holds the growth mode and any pick under way, and m_selling marks a sale.
 * Handlers change that state first; then SetView rebuilds the grid, or showControls alone works
 * out anew which controls are visible. Picks live in the grid, and rebuilding the list drops them.
 */
#include "roster/list/CLayerSoulList.h"

#include "armature/CEffect.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/UnitTables.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "main/CPartnerInfo.h"
#include "main/CStateMain.h"
#include "main/lobby/CLayerLobby2.h"
#include "roster/growth/GrowthPanels.h"
#include "roster/growth/LevelUpGuide.h"
#include "roster/list/SoulGrid.h"
#include "roster/list/SoulListGuides.h"
#include "roster/list/SoulPrompts.h"
#include "roster/list/SoulSale.h"
#include "roster/team/CLayerLittlePartner.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/layout/SetWidgets.h"
#include "ui/widgets/CCStrokeLabel.h"
#include "widgets/TableView.h"

namespace kavo {
namespace {

// The sort buttons take consecutive tags from kFirstSortButton, in the order of SortMode. Six fit
// before kStartSellingButton.
enum Tag {
    kTagBase = 100000,
    kList = 100001,
    kBackButton = 100020,
    kOkButton = 100021,
    kCapacityButton = 100023,
    kFirstSortButton = 100024,  // by SortMode
    kStartSellingButton = 100030,
    kSellButton = 100031,
    kCountLabel = 100100,
    kConfirmButton = 100211,
    kViewTab = 100500,
    kLevelUpTab = 100501,
    kEvolutionTab = 100502,
    kTitle = 105000,
};

struct Tab {
    GrowthMode mode;
    Tag button;
    std::string_view titleKey;
};

constexpr Tab kTabs[]{{GrowthMode::None, kViewTab, "Souls_chakan"},
                      {GrowthMode::LevelUp, kLevelUpTab, "Souls_shengji"},
                      {GrowthMode::Evolution, kEvolutionTab, "Souls_jinhua"}};

constexpr std::uint32_t kLevelUpGateMap = 1001;
constexpr std::uint32_t kEvolutionGateMap = 3035;

Rect rectOf(Node* screen, int tag) {
    return GetNodeRect(widget(screen, tag));
}

// The detail must be created before it can be given a unit. Without a main state the tap does
// nothing.
void openDetail(const ObjectUnitInfo& unit) {
    CStateMain* state = mainState();
    if (!state) return;
    state->createDetail(DetailMode::Own);
    state->hideChange();
    state->show();
    state->setDetail(unit);
}

void closeDetail() {
    if (CStateMain* state = mainState()) state->delDetail();
}

// An empty result means that the unit may evolve; the two refused qualities have a text each.
std::string_view evolutionRefusal(const ObjectUnitInfo& unit) {
    if (unit.base.quality == kQualityS) return "Souls_Evo_tip";
    return unit.base.quality == kQualityC ? "Souls_Evo_tip_1" : "";
}

// Answers the request that init sends, and so takes down the waiting circle that was put up with
// it.
void onPartners(Packet& packet) {
    circlescene::hidecircle();
    CPartnerInfo partners;
    partners.read(packet);
    g_vecUidPartner.clear();
    for (const CPartnerInfo::Entry& entry : partners.entries) g_vecUidPartner.push_back(entry.uid);
}

void onUnitsRemoved(Packet& packet) {
    // The count byte is an argument, so it is read before the uids that follow it.
    removeUnits(packet.readList<std::uint32_t>(packet.readU8()));
}

void onEvolveExp(Packet& packet) {
    const std::uint32_t uid = packet.readU32();
    const std::uint32_t evolveExp = packet.readU32();
    // Both values are read before this test, so a packet that is too short changes nothing.
    if (packet.wasShort()) return;
    if (ObjectUnitInfo* unit = g_pMyInfo->GetObjectUnitInfoByid(uid)) unit->evolveExp = evolveExp;
}

}  // namespace

Ref<CLayerSoulList> CLayerSoulList::create(std::uint32_t excludedUid, bool tabBar, unsigned extra) {
    Ref<CLayerSoulList> list = makeInitialized<CLayerSoulList>(excludedUid, tabBar, extra);
    // The list created last is the one that g_pSoulList refers to.
    g_pSoulList = list;
    return list;
}

// Defaulted here, where SoulGrid and GrowthPanels are complete types, as a unique_ptr needs in
// order to destroy them.
CLayerSoulList::CLayerSoulList() = default;
CLayerSoulList::~CLayerSoulList() = default;

bool CLayerSoulList::init(std::uint32_t excludedUid, bool tabBar, unsigned extra) {
    m_query.excludedUid = excludedUid;
    m_hasTabs = tabBar;
    m_partnerMode = extra == kPartnerMode;
    // Picks left by an earlier list are dropped. Uids that a new list should treat as taken must
    // be added after create and before setParameter, which copies them.
    g_vecSeluid.clear();

    LayerDlg::init(MsgType::EveryClaimant);
    buildScreen({.file = "knight/team/soullist.xml", .animLayer = "LayerSoulList", .tagBase = kTagBase, .menuZ = 2});
    addTitleEffect();
    widget<Label>(this, kTitle)->setFontSize(22);
    // The grid and the panels must exist before showControls below, which asks both. The grid
    // itself gets no souls until setParameter or SetView runs.
    m_grid = std::make_unique<SoulGrid>(widget<TableView>(this, kList),
                                        std::bind_front(&CLayerSoulList::onCellTapped, this));
    m_panels = std::make_unique<GrowthPanels>(*this);
    for (const char* effect : {"lingquchenggong_eft", "kuozhanchenggong_eft"}) {
        m_capacityEffects.push_back(addReplayEffect(effect, {.at = {240, 400}, .z = 21}));
    }
    bindButtons();

    auto* count = widget<CCStrokeLabel>(this, kCountLabel);
    count->setcolor({177, 142, 90});
    count->setShadowcolor({56, 38, 6});
    showCount(g_pMyInfo->units.size());
    showControls();

    soulListGuides::onOpened(rectOf(this, kOkButton));
    sendWithCircle(Packet(msg::Partners));
    return true;
}

void CLayerSoulList::bindButtons() {
    bindButton(this, kOkButton, [this] { OnBtnOkClick(); });
    bindButton(
        this, kBackButton, [this] { OnBtnBackClick(); }, sound::kCancel);
    // The buttons all do the same: each moves on to the next order, not to an order of its own.
    for (int mode = 0; mode < kSortModes; ++mode) {
        bindButton(this, kFirstSortButton + mode, [this] { OnBtnSortClick(); });
    }
    bindButton(this, kCapacityButton, [this] { OnBtnAddBagClick(); });
    bindButton(this, kStartSellingButton, [this] { OnBtnSellStartClick(); });
    bindButton(this, kSellButton, [this] { OnBtnSellClick(); });

    bindButton(
        this, kViewTab, [this] { OnBtnSoulChakanClick(); }, sound::kPage);
    bindButton(
        this, kLevelUpTab, [this] { OnBtnSoulShengjiClick(); }, sound::kPage);
    bindButton(
        this, kEvolutionTab, [this] { OnBtnSoulJinhuaClick(); }, sound::kPage);
    bindButton(this, kConfirmButton, [this] { onBtnokClicked(); });
    bindButton(this, GrowthPanels::kTargetButton, [this] { OnBtnZuobianClicked(); });
    // Any slot starts the same pick, which covers all the slots together.
    for (int slot = 0; slot < int{kMaterialSlots}; ++slot) {
        bindButton(this, GrowthPanels::kFirstMaterialButton + slot, [this] { OnBtnSelectSoulClicked(); });
    }
}

// Takes a snapshot of the taken uids and of the panels' pick and target. A growth pick must
// therefore have begun before this call, or the list would be made for the state before it.
void CLayerSoulList::setParameter(unsigned maxPicks, PickRules rules) {
    m_query.maxPicks = maxPicks;
    m_query.rules = rules;
    m_query.taken = g_vecSeluid;
    m_query.growthPick = m_panels->pick();
    m_query.growthTarget = m_panels->target();
    SetView();
}

const std::vector<std::uint32_t>& CLayerSoulList::picks() const {
    return m_grid->picks();
}

// Clears the picks first, since the new list need not contain them. Units in use are greyed when
// the query does not allow them; while browsing they are covered in either case. The count shown
// is that of the listed souls, not of the owned ones.
void CLayerSoulList::SetView() {
    m_grid->setPicks({});
    m_grid->show(listSouls(*g_pMyInfo, g_vecMyPartner, m_query),
                 {.greysInUse = !m_query.allowsInUse(),
                  .coversInUse = !m_query.allowsInUse() || m_query.browsing(),
                  .numbersPicks = m_query.maxPicks > kOnePick});
    showCount(m_grid->size());
    showControls();
    soulListGuides::onListed(m_grid->size() != 0, rectOf(this, kOkButton), rectOf(this, kLevelUpTab));
}

// Derives visibility from the state alone, so it can be called after any change. An open panel
// with no pick under way hides the grid and its controls; a pick brings them back but without the
// tabs. For example, in level-up mode with a target pick running, forPanel and grid are true and
// tabs is false.
void CLayerSoulList::showControls() {
    const bool forPanel = m_panels->pick() != GrowthPick::None;
    const bool grid = forPanel || m_panels->mode() == GrowthMode::None;
    const bool tabs = m_hasTabs && !forPanel && !m_selling;

    m_grid->setVisible(grid);
    m_grid->leaveRoomForTabs(tabs);
    showWidget(this, kCountLabel, grid);
    showWidget(this, kCapacityButton, grid);
    if (!grid) m_sortButton = SortMode::Quality;
    for (int mode = 0; mode < kSortModes; ++mode) {
        // At most one sort button shows at a time, the one for the current order.
        showWidget(this, kFirstSortButton + mode, grid && SortMode{mode} == m_sortButton);
    }
    // This button hands the picks to the owner, while kConfirmButton hands them to the growth
    // panels.
    showWidget(this, kOkButton, m_panels->mode() == GrowthMode::None && !m_query.browsing());
    showWidget(this, kConfirmButton, forPanel);
    showWidget(this, kStartSellingButton, grid && m_query.browsing() && !m_selling);
    showWidget(this, kSellButton, m_selling);
    showPickButtons();

    for (const Tab& tab : kTabs) {
        auto* button = widget<MenuItem>(this, tab.button);
        button->setVisible(tabs);
        // The tab of the current mode cannot be pressed again.
        button->setEnabled(tab.mode != m_panels->mode());
        if (tab.mode == m_panels->mode()) setTextKey(this, kTitle, tab.titleKey);
    }
    widget(this, kTitle)->setPosition({grid ? 180.0f : 238.0f, 688});
}

// Must follow each change of the picks: these buttons are enabled just while something is picked.
void CLayerSoulList::showPickButtons() {
    for (const Tag tag : {kOkButton, kConfirmButton, kSellButton}) {
        widget<MenuItem>(this, tag)->setEnabled(!picks().empty());
    }
}

void CLayerSoulList::showCount(std::size_t count) {
    setText(this, kCountLabel, formatText("%d/%d", count, g_pMyInfo->soulCapacity));
}

// Null unless the list was added directly to a partner screen, so callers test the result.
CLayerLittlePartner* CLayerSoulList::partnerScreen() const {
    return dynamic_cast<CLayerLittlePartner*>(getParent());
}

void CLayerSoulList::onCellTapped(const ObjectUnitInfo& unit) {
    if (m_selling) {
        SelectSell(unit);
    } else {
        soulListGuides::onCellTapped(rectOf(this, kConfirmButton));
        selectCell(unit);
    }
    showPickButtons();
}

// On a partner screen just its own partners matter. Elsewhere the first test compares unit ids,
// not uids, despite the helper's name, so a second war soul of a kind already in the team is
// refused. Partners are tested last, and in partner mode alone.
std::string_view CLayerSoulList::teamChangeRefusal(const ObjectUnitInfo& unit) const {
    if (const CLayerLittlePartner* screen = partnerScreen()) {
        return holdsUid(screen->partners(), unit.uid) ? "little_partner_tip4" : "";
    }
    if (holdsUid(g_pMyInfo->teamUnitKinds, unit.base.unitId)) return "mail_same_zhanhun";
    return m_partnerMode && holdsUid(g_vecMyPartner, unit.uid) ? "little_partner_tip5" : "";
}

// The order of the tests decides what a tap does. A unit in use is ignored without a word, and a
// refusal shows its tip before any pick changes. A second tap on a picked unit takes it back, and
// a sleeping unit cannot be picked. What passes all this opens its detail when browsing, and
// otherwise becomes a pick.
void CLayerSoulList::selectCell(const ObjectUnitInfo& unit) {
    if (unit.teamSlot != 0 && !m_query.allowsInUse()) return;
    const std::string_view refusal = m_query.growthPick == GrowthPick::EvolutionTarget ? evolutionRefusal(unit)
                                     : m_query.rules == PickRules::TeamChange          ? teamChangeRefusal(unit)
                                                                                       : "";
    if (!refusal.empty()) return showTip(refusal);
    if (m_grid->unpick(unit.uid) || unit.asleep()) return;
    if (m_query.browsing()) return openDetail(unit);

    // With a limit of one a new tap replaces the old pick. With a limit of six a seventh unit is
    // ignored until another is taken back.
    if (m_query.maxPicks == kOnePick) {
        m_grid->setPicks({unit.uid});
    } else if (picks().size() < m_query.maxPicks) {
        m_grid->pick(unit.uid);
    } else {
        return;
    }
    CheckQuality(unit);
}

// Runs after the pick and does not undo it. The quality comes from the unit's table row, and a
// running guide holds the notice back.
void CLayerSoulList::CheckQuality(const ObjectUnitInfo& unit) {
    if (m_query.rules != PickRules::Materials || guides().isRunning()) return;
    const UnitInfo* row = GetUnitInfoByid(unit.base.unitId);
    if (row && row->base.quality > kQualityA) openRareUnitNotice(this, row->name);
}

void CLayerSoulList::OnBtnSortClick() {
    g_vecSeluid.clear();
    // Steps through the orders in a circle: with three of them, 0, 1 and 2 are followed by 0
    // again. SetView then drops the current picks.
    m_query.order = SortMode{(static_cast<int>(m_query.order) + 1) % kSortModes};
    m_sortButton = m_query.order;
    SetView();
}

void CLayerSoulList::OnBtnOkClick() {
    soulListGuides::onOk();
    // Copied first: the owner may remove the list.
    const std::vector<std::uint32_t> picked = picks();
    // Adds to the uids already there, and does so before refreshlayer, so that the owner can find
    // the picks when it refreshes.
    g_vecSeluid.insert(g_vecSeluid.end(), picked.begin(), picked.end());

    // Looked up before the owner refreshes, because it depends on the list's parent, which is gone
    // once the list is removed. The Ref keeps the screen alive until the calls below.
    const Ref<CLayerLittlePartner> partners = partnerScreen();
    if (m_owner) m_owner->refreshlayer();
    closeDetail();
    // With nothing picked the partner stays as it was.
    if (!m_partnerMode || !partners || picked.empty()) return;
    partners->setSelPartner(picked.front());
    partners->setCurSelPartnerInfo();
    partners->refreshMenuInfo();
    removeFromParent();
}

// Goes back one level at a time: a growth pick ends empty and returns to its panel, a sale returns
// to the normal list, and otherwise the list closes.
void CLayerSoulList::OnBtnBackClick() {
    if (m_panels->pick() != GrowthPick::None) {
        m_panels->endPick({});
        return returnToPanel();
    }
    if (CLayerLittlePartner* partners = partnerScreen()) partners->refreshPartnerInfo();
    closeDetail();
    if (m_selling) return setSelling(false);

    m_grid->setPicks({});
    if (m_owner) m_owner->refreshlayer();
    removeFromParent();
}

void CLayerSoulList::OnBtnAddBagClick() {
    openCapacityPrompt(this);
}

void CLayerSoulList::OnBtnSellClick() {
    openSaleDialog(this, picks());
}

void CLayerSoulList::OnBtnSellStartClick() {
    setSelling(true);
    showTip("maizhanhun");
}

void CLayerSoulList::setSelling(bool selling) {
    m_selling = selling;
    // Leaving sell mode shows the tab bar, also on a list opened without it.
    if (!selling) m_hasTabs = true;
    // Cleared in both directions, so that units picked for one purpose are not carried into the
    // other.
    m_grid->setPicks({});
    showControls();
}

// A second tap takes the unit back before any notice is shown. The notice for qualities above B is
// a tip only; the unit is picked all the same.
void CLayerSoulList::SelectSell(const ObjectUnitInfo& unit) {
    if (const auto refusal = saleRefusal(*g_pMyInfo, g_vecMyPartner, unit); !refusal.empty()) return showTip(refusal);
    const UnitInfo* row = GetUnitInfoByid(unit.base.unitId);
    if (m_grid->unpick(unit.uid) || !row) return;
    if (row->base.quality > kQualityB) circlescene::createquicktip(row->name + getStringByName("list_xiyou"));
    m_grid->pick(unit.uid);
}

void CLayerSoulList::SellUnit() {
    if (!m_selling) return;
    // The picks must be used before SetView, which clears them. SetView also shows the number of
    // listed souls, so the owned total is written again after it.
    removeUnits(picks());
    showTip("soul_sell_suc");
    SetView();
    showCount(g_pMyInfo->units.size());
}

// The label reads soulCapacity, so the new capacity must be in g_pMyInfo before this call.
void CLayerSoulList::BuySlot() {
    showCount(g_pMyInfo->units.size());
    for (CEffect* effect : m_capacityEffects) effect->showOnce();
    playSound(sound::kSuccess);
}

void CLayerSoulList::OnBtnSoulChakanClick() {
    // The panels change mode first, because setParameter copies their pick and target and then
    // lays out the controls by that mode.
    m_panels->open(GrowthMode::None);
    setParameter(kBrowseOnly, PickRules::Anyone);
}

void CLayerSoulList::OnBtnSoulShengjiClick() {
    advanceLevelUpGuide(3, rectOf(this, GrowthPanels::kTargetButton), "btn_lead_leavel_2");
    // When opentip returns true the panel stays closed and the current tab remains.
    if (!CLayerLobby2::opentip(kLevelUpGateMap)) openPanel(GrowthMode::LevelUp);
}

void CLayerSoulList::OnBtnSoulJinhuaClick() {
    if (!CLayerLobby2::opentip(kEvolutionGateMap)) openPanel(GrowthMode::Evolution);
}

// Does not list souls again: a panel hides the grid until one of its slots starts a pick.
void CLayerSoulList::openPanel(GrowthMode mode) {
    m_panels->open(mode);
    returnToPanel();
}

void CLayerSoulList::OnBtnZuobianClicked() {
    // Begun before setParameter, which copies the kind of pick into the query. selectCell needs it
    // there to apply the evolution refusals.
    m_panels->beginTargetPick();
    setParameter(kOnePick, PickRules::GrowthTarget);
    advanceLevelUpGuide(4, {24, 560, 86, 86}, "yd_pt4");
}

void CLayerSoulList::OnBtnSelectSoulClicked() {
    guides().finish(kGuideHeroLevelUp);
    m_panels->beginMaterialPick();
    setParameter(kMaterialSlots, PickRules::Materials);
}

void CLayerSoulList::onBtnokClicked() {
    advanceLevelUpGuide(6, rectOf(this, GrowthPanels::kAutoSelectButton), "yd_pt6");
    // The panels take the picks here, before returnToPanel clears them.
    m_panels->endPick(picks());
    returnToPanel();
}

void CLayerSoulList::returnToPanel() {
    m_grid->setPicks({});
    showControls();
}

// The first three messages change shared data and need nothing of this screen; the others go to
// the growth panels. Any other message is ignored.
void CLayerSoulList::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    switch (MessageId{main, sub}) {
        case msg::Partners: return onPartners(packet);
        case msg::UnitsRemoved: return onUnitsRemoved(packet);
        case msg::UnitEvolveExp: return onEvolveExp(packet);
        case msg::LevelUpUnit: return m_panels->onLevelUpReply(packet);
        case msg::UnitUpdate: return m_panels->onUnitUpdated();
        case msg::EvolveUnit: return m_panels->onEvolveReply(packet);
        default: break;
    }
}

CLayerSoulList* openSoulPicker(ILayer& owner, unsigned maxPicks, PickRules rules, int z) {
    CLayerSoulList* picker = owner.addChild(CLayerSoulList::create(), z);
    // This call is what fills the grid; a list that has just been created shows no souls.
    picker->setParameter(maxPicks, rules);
    picker->setOwener(&owner);
    return picker;
}

// Empties the caller's reference and closes the list. The local Ref keeps the list alive after it
// is removed, so its picks can still be read. A list that is already gone gives no picks.
std::vector<std::uint32_t> closeSoulPicker(WeakRef<CLayerSoulList>& picker) {
    const Ref<CLayerSoulList> list = std::exchange(picker, nullptr).lock();
    if (!list) return {};
    list->removeFromParent();
    return list->picks();
}

}  // namespace kavo
