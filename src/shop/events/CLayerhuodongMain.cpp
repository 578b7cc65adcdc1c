/*
 * Keeps a strip of running activities in step with a single open panel. The strip's rows and
 * m_listed share their indexes, and kEntries turns an activity into its pictures and its panel. A
 * touch marks the row and then opens its panel through openPanel, which removes the previous panel
 * first and records the new one in m_open. RefreshHD has to fill the strip before a row can be
 * marked or a first panel chosen.
 */
#include "shop/events/CLayerhuodongMain.h"

#include <algorithm>

#include "core/data/CGameInfo.h"
#include "shop/events/CLayerSM.h"
#include "shop/events/gifts/CLayerGrowGift.h"
#include "shop/events/gifts/CLayerfirst.h"
#include "shop/events/limited/CLayerLimitLottery.h"
#include "shop/events/limited/CLayerLimitRechargeGift.h"
#include "shop/events/limited/CLayerMoneyGift.h"
#include "shop/events/races/CLayerArenaBonus.h"
#include "shop/events/races/CLayerKing.h"
#include "shop/events/races/CLayerTimeSoul.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "ui/widgets/NewMarker.h"

namespace kavo {
namespace {

struct Entry {
    Activity activity;
    std::string_view picture;
    std::string_view selectedPicture;
    Ref<ActivityPanel> (*createPanel)();
};

// Gives the panels' create functions one signature, so that kEntries can hold them as plain
// function pointers.
template <class Panel>
Ref<ActivityPanel> make() {
    return Panel::create();
}

// An activity needs a row here before it can be listed or opened, since entryOf dereferences
// whatever it finds. The lottery has the same picture twice, so only the pulse shows that it is
// chosen.
constexpr Entry kEntries[]{
    {Activity::FirstRecharge, "bonus/map_packs_jingcai_shouchong.png", "bonus/map_packs_jingcai_shouchong_b.png",
     make<CLayerfirst>},
    {Activity::Spending, "bonus/map_packs_jingcai_xiaofei.png", "bonus/map_packs_jingcai_xiaofei_b.png",
     make<CLayerMoneyGift>},
    {Activity::GrowthFund, "bonus/map_packs_jingcai_chengzhang.png", "bonus/map_packs_jingcai_chengzhang_b.png",
     make<CLayerGrowGift>},
    {Activity::Strongest, "bonus/map_packs_jingcai_zuiqiang.png", "bonus/map_packs_jingcai_zuiqiang_b.png",
     make<CLayerKing>},
    {Activity::Arena, "bonus/map_packs_jingcai_jingji.png", "bonus/map_packs_jingcai_jingji_b.png",
     make<CLayerArenaBonus>},
    {Activity::MysteryShop, "bonus/map_packs_jingcai_shenmi.png", "bonus/map_packs_jingcai_shenmi_b.png",
     make<CLayerSM>},
    {Activity::TimeSoul, "bonus/timeSoul/time_soul_title_1.png", "bonus/timeSoul/time_soul_title_2.png",
     make<CLayerTimeSoul>},
    {Activity::RechargeGifts, "bonus/map_packs_jingcai_chongzhi.png", "bonus/map_packs_jingcai_chongzhi_b.png",
     make<CLayerLimitRechargeGift>},
    {Activity::Lottery, "bonus/map_packs_jingcai_lottery.png", "bonus/map_packs_jingcai_lottery.png",
     make<CLayerLimitLottery>},
};

const Entry& entryOf(Activity activity) {
    return *std::ranges::find(kEntries, activity, &Entry::activity);
}

constexpr float kPulseScale = 1.1f;

Ref<Sprite> makeEntry(Activity activity) {
    Ref<Sprite> entry = Sprite::createOrBlank(entryOf(activity).picture);
    entry->setPosition({59, 59});
    if (activity == Activity::GrowthFund && growthGiftBadged(g_pGameInfo->gifts.of(GiftKind::GrowthFund).front())) {
        addSprite(entry, "etc/map_packs_new.png", {.at = {70, 80}});
    }
    return entry;
}

}  // namespace

bool CLayerhuodongMain::init() {
    buildScreen({.file = "bonus/huodongmain.xml", .animLayer = "layerhuodong", .menuZ = 200});
    menu()->setTouchPriority(1);
    setModal(-8888, {0, 100, 480, 800});
    bindCloseButton(this, kCloseButton);
    for (const Tag arrow : {kLeftArrow, kRightArrow}) pulse(*widget(this, arrow), kPulseScale);

    m_list = widget<TableView>(this, kEntryList);
    rowsOf(m_list)->SetTableSelector([this](TableViewCell& cell) { tableCellHDTouched(cell); });
    // m_open is still empty here, so this only fills the strip; the first panel is opened by
    // initFirstDlg below.
    RefreshHD();
    selectEntry(0);
    initFirstDlg();
    return true;
}

// The new rows are all plain, whichever screen is open.
void CLayerhuodongMain::RefreshHD() {
    m_listed = runningActivities(*g_pGameInfo);
    fillList(m_list, m_listed, makeEntry, ListScroll::Keep);

    // When one of these two panels is open and its activity has left the list, the hub goes back
    // to the first activity. The flag also guards *m_open, because an empty m_open equals neither
    // value.
    const bool closesWhenUsedUp = m_open == Activity::FirstRecharge || m_open == Activity::GrowthFund;
    if (closesWhenUsedUp && std::ranges::count(m_listed, *m_open) == 0) initFirstDlg();
}

void CLayerhuodongMain::initFirstDlg() {
    m_list->scrollToTop();
    if (Node* first = rowsOf(m_list)->GetItem(0)) {
        // Ends the pulse that selectEntry may have started, so that two pulses do not run on one
        // row.
        first->stopAllActions();
        pulse(*first, kPulseScale);
    }
    if (m_listed.front() == Activity::MysteryShop) {
        // Making these two asks the server about their events.
        openPanel(Activity::RechargeGifts);
        openPanel(Activity::Lottery);
    }
    openPanel(m_listed.front());
}

void CLayerhuodongMain::GotoSM() {
    selectEntry(static_cast<unsigned>(std::ranges::find(m_listed, Activity::MysteryShop) - m_listed.begin()));
    // The row is marked before this test, so a call with the shop already open still restores the
    // mark that RefreshHD wiped.
    if (m_open == Activity::MysteryShop) return;
    openPanel(Activity::MysteryShop);
    // The strip moves 45 units for each listed activity: with eight of them the offset is -360.
    m_list->setContentOffset({-45.0f * static_cast<float>(m_listed.size()), 0});
}

void CLayerhuodongMain::tableCellHDTouched(const TableViewCell& cell) {
    playSound(sound::kConfirm);
    // The index is checked because it is used directly on m_listed below.
    if (cell.getIdx() >= m_listed.size()) return;
    selectEntry(cell.getIdx());
    openPanel(m_listed[cell.getIdx()]);
}

void CLayerhuodongMain::openPanel(Activity activity) {
    // Touching the entry of the open panel leaves that panel and its state alone.
    if (m_open == activity) return;
    deleteallLayer();
    m_panel = addChild(entryOf(activity).createPanel(), ActivityPanel::kZOrder);
    m_open = activity;
}

// m_panel is a weak reference and is empty until a first panel is opened, hence the test.
void CLayerhuodongMain::deleteallLayer() {
    if (m_panel) m_panel->removeFromParent();
    m_open.reset();
}

void CLayerhuodongMain::selectEntry(unsigned chosen) {
    for (unsigned index = 0; index < m_listed.size(); ++index) {
        Node* row = rowsOf(m_list)->GetItem(index);
        const Entry& entry = entryOf(m_listed[index]);
        row->stopAllActions();
        // Stopping a pulse leaves the row at the size it had reached, so the plain size is
        // restored explicitly.
        row->setScale(1);
        setSpriteTexture(row, index == chosen ? entry.selectedPicture : entry.picture);
        if (index == chosen) pulse(*row, kPulseScale);
    }
}

}  // namespace kavo
