// The activity hub by touches alone: each running activity's panel, and the screens that a panel's buttons open.
#include "Tour.h"
#include "core/data/CGameInfo.h"
#include "equipment/dialogs/CDlgWeaponRule.h"
#include "equipment/dialogs/HeroWeaponOperate.h"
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
// Marks a panel that has no way to the shop, so no real button listed in the table may have the
// number 0.
constexpr int kNoButton = 0;
constexpr int kRulesOkButton = 1;
constexpr int kItemCloseButton = 2;

struct PanelCase {
    Activity activity;
    const char* name;
    // A function rather than a finished query, so each use builds a fresh one.
    Query (*panel)();
    // A button of the panel that leads to the shop, if it has one.
    int toShop;
};

// Looked up by activity, so the order is free. Each activity that can run needs an entry, because
// the tests use the result of the search without comparing it with the end.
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

// Adds the way into a panel to the tour: by the row's position, or by the activity, which is first
// turned into a position.
class ActivityTourTest : public Tour {
protected:
    void openPanel(std::size_t index, const PanelCase& panel) {
        // The hub stays open between panels that don't lead away, and the lobby's button is needed
        // only when it is gone.
        if (!find<CLayerhuodongMain>()) {
            tap(button(kEventsButton).in<CLayerLobby2>());
            waitFor<CLayerhuodongMain>();
        }
        // Rows stand in the order of runningActivities, so an index into that list is also the
        // row's index.
        Node* row = rowsOf(widget<TableView>(find<CLayerhuodongMain>(), CLayerhuodongMain::kEntryList))->GetItem(index);
        ASSERT_NE(row, nullptr);
        // A row further down may be out of view, where a touch would miss it.
        scrollTo(node(*row));
        tap(node(*row));
        waitFor(panel.panel());
    }

    void openPanel(Activity activity) {
        const std::vector<Activity> listed = runningActivities(*g_pGameInfo);
        const auto running = std::ranges::find(listed, activity);
        ASSERT_NE(running, listed.end());
        // The distance from the list's start is the row: the third running activity gives 2.
        openPanel(running - listed.begin(), *std::ranges::find(kPanels, activity, &PanelCase::activity));
    }
};

TEST_F(ActivityTourTest, EveryPanelOfTheActivityHubAndWhatItsButtonsOpen) {
    enterLobby();
    const std::vector<Activity> listed = runningActivities(*g_pGameInfo);
    // Keeps the test from passing on an empty or nearly empty list, where the loop would prove
    // little.
    ASSERT_GT(listed.size(), 1u);
    for (std::size_t index = 0; index < listed.size(); ++index) {
        const PanelCase& panel = *std::ranges::find(kPanels, listed[index], &PanelCase::activity);
        SCOPED_TRACE(panel.name);
        openPanel(index, panel);
        photograph(std::string("activity_") + panel.name);
        // The hub is still open here, and the next round goes on from it.
        if (panel.toShop == kNoButton) continue;
        tap(button(panel.toShop).in(panel.panel()));
        waitFor<CLayerShop>();
        // The shop takes the hub's place. Waiting for that keeps the next openPanel from finding
        // the old hub and skipping the way through the lobby.
        waitUntilGone<CLayerhuodongMain>();
        photograph(std::string("activity_") + panel.name + "_shop");
        // The altar's window closes back to the shop, which is an entry of the main bar.
        if (find(kCloseButton.in<CLayerShop>())) {
            tap(kCloseButton.in<CLayerShop>());
            // Gives the closed window time to go before the bar is touched.
            stepSeconds(0.5f);
        }
        // openPanel looks for the events button in the lobby, so each trip to the shop has to end
        // there.
        tapBar(LAYER_LOBBY);
        waitFor<CLayerLobby2>();
        waitUntilGone<CLayerShop>();
    }
    backInLobby(ofClass<CLayerhuodongMain>(), "the activity hub");
}

// In the order of the hub's list, which scrolls only onward.
TEST_F(ActivityTourTest, TheInnerButtonsOfThePanels) {
    enterLobby();

    openPanel(Activity::GrowthFund);
    tap(button(CLayerGrowGift::kBuyButton).in<CLayerGrowGift>());
    // The message is photographed first, and then the panel itself has to show its mark of the
    // purchase.
    waitFor(textKey("chengzhangchenggong"));
    photograph("activity_growth_fund_bought");
    waitFor(tag(CLayerGrowGift::kBoughtMark).in<CLayerGrowGift>());

    openPanel(Activity::Strongest);
    // The lineup is closed by the tour's usual way; the two calls further down that name a closing
    // button are for windows with one of their own.
    visit(button(CLayerKing::kFigureButton).in<CLayerKing>(), ofClass<CLayerSouls>(), "activity_strongest_lineup");

    openPanel(Activity::Arena);
    tap(button(CLayerArenaBonus::kTopTenButton).in<CLayerArenaBonus>());
    const Query lookAt = button("pvp/social_pvp_button_check.png").in<CLayerArenaBonus>();
    // The check buttons belong to the top ten, so one has to appear before it can be photographed
    // and visited.
    waitFor(lookAt);
    photograph("activity_arena_top_ten");
    visit(lookAt, ofClass<CLayerSouls>(), "activity_arena_lineup");

    openPanel(Activity::MysteryShop);
    // The third offer is a piece of equipment.
    Node* offer = rowsOf(widget<TableView>(find<CLayerSM>(), CLayerSM::kOfferList))->GetItem(2);
    ASSERT_NE(offer, nullptr);
    // The search is limited to this offer's row, since the image name alone could match buttons of
    // other rows.
    visit(button("empty.png").in(*offer), ofClass<HeroWeaponOperate>(), "activity_mystery_shop_item",
          button(kItemCloseButton).in<HeroWeaponOperate>());

    openPanel(Activity::TimeSoul);
    visit(button(CLayerTimeSoul::kRulesButton).in<CLayerTimeSoul>(), ofClass<CDlgWeaponRule>(),
          "activity_time_soul_rules", button(kRulesOkButton).in<CDlgWeaponRule>());

    backInLobby(ofClass<CLayerhuodongMain>(), "the activity hub");
}

}  // namespace
}  // namespace kavo::test
