// The activity hub by touches alone: each running activity's panel, and the screens that a panel's buttons open.
#include "Tour.h"
#include "core/data/CGameInfo.h"
#include "shop/events/Activities.h"
#include "shop/events/CLayerSM.h"
#include "shop/events/gifts/CLayerGrowGift.h"
#include "shop/events/gifts/CLayerfirst.h"
#include "shop/events/limited/CLayerLimitLottery.h"
#include "shop/events/limited/CLayerLimitRechargeGift.h"
#include "shop/events/limited/CLayerMoneyGift.h"
#include "shop/events/races/CLayerArenaBonus.h"
#include "shop/events/races/CLayerKing.h"
#include "shop/events/races/CLayerTimeSoul.h"

namespace kavo::test {
namespace {

constexpr int kEventsButton = 15;
constexpr int kNoButton = 0;

struct PanelCase {
    Activity activity;
    const char* name;
    Query (*panel)();
    // A button of the panel that leads to the shop, if it has one.
    int toShop;
};

const PanelCase kPanels[] = {
    {Activity::FirstRecharge, "first_recharge", ofClass<CLayerfirst>, kNoButton},
    {Activity::Spending, "spending", ofClass<CLayerMoneyGift>, kNoButton},
    {Activity::GrowthFund, "growth_fund", ofClass<CLayerGrowGift>, CLayerGrowGift::kRechargeButton},
    {Activity::Strongest, "strongest", ofClass<CLayerKing>, kNoButton},
    {Activity::Arena, "arena", ofClass<CLayerArenaBonus>, kNoButton},
    {Activity::MysteryShop, "mystery_shop", ofClass<CLayerSM>, kNoButton},
    {Activity::TimeSoul, "time_soul", ofClass<CLayerTimeSoul>, CLayerTimeSoul::kAltarButton},
    {Activity::RechargeGifts, "recharge_gifts", ofClass<CLayerLimitRechargeGift>,
     CLayerLimitRechargeGift::kRechargeButton},
    {Activity::Lottery, "lottery", ofClass<CLayerLimitLottery>, CLayerLimitLottery::kRechargeButton},
};

class ActivityTourTest : public Tour {
protected:
    void openPanel(std::size_t index, const PanelCase& panel) {
        if (!find<CLayerhuodongMain>()) {
            tap(button(kEventsButton).in<CLayerLobby2>());
            waitFor<CLayerhuodongMain>();
        }
        Node* row = rowsOf(widget<TableView>(find<CLayerhuodongMain>(), CLayerhuodongMain::kEntryList))->GetItem(index);
        ASSERT_NE(row, nullptr);
        scrollTo(node(*row));
        tap(node(*row));
        waitFor(panel.panel());
    }
};

TEST_F(ActivityTourTest, EveryPanelOfTheActivityHubAndWhatItsButtonsOpen) {
    enterLobby();
    const std::vector<Activity> listed = runningActivities(*g_pGameInfo);
    ASSERT_GT(listed.size(), 1u);
    for (std::size_t index = 0; index < listed.size(); ++index) {
        const PanelCase& panel = *std::ranges::find(kPanels, listed[index], &PanelCase::activity);
        SCOPED_TRACE(panel.name);
        openPanel(index, panel);
        photograph(std::string("activity_") + panel.name);
        if (panel.toShop == kNoButton) continue;
        tap(button(panel.toShop).in(panel.panel()));
        waitFor<CLayerShop>();
        waitUntilGone<CLayerhuodongMain>();
        photograph(std::string("activity_") + panel.name + "_shop");
        // The altar's window closes back to the shop, which is an entry of the main bar.
        if (find(kCloseButton.in<CLayerShop>())) {
            tap(kCloseButton.in<CLayerShop>());
            stepSeconds(0.5f);
        }
        tapBar(LAYER_LOBBY);
        waitFor<CLayerLobby2>();
        waitUntilGone<CLayerShop>();
    }
    backInLobby(ofClass<CLayerhuodongMain>(), "the activity hub");
}

}  // namespace
}  // namespace kavo::test
