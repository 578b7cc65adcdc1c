/*
 * Drives the war-soul list through taps and compares what the screen shows with the client's
 * roster and, after a sale, with the server's account. The list is opened either from the lobby,
 * to browse, sell and buy capacity, or by openPicker() on behalf of an Owner layer, which receives
 * the picks when the picker closes. Replies that a test forces or pushes stand in for the server's
 * usual ones, and have to be set before the tap that asks for them. The war souls come from the
 * fixture's prepare(), so the expected orders, prices and counts depend on the kinds and levels
 * granted there.
 */
#include <algorithm>
#include <array>

#include "render/Label.h"
#include "render/Sprite.h"
#include "roster/SoulListFixture.h"
#include "roster/detail/CLayerDetail.h"
#include "roster/growth/CLayerEvolve.h"
#include "roster/list/HeroCard.h"
#include "ui/circlescene.h"
#include "ui/layout/FindWidget.h"
#include "widgets/TableView.h"

namespace kavo::test {
namespace {

using Uids = std::vector<std::uint32_t>;

constexpr int kCapacityButton = 100023;
constexpr int kStartSellingButton = 100030;
constexpr int kSellButton = 100031;

// Adds to the fixture what the picker tests need: a layer that takes the picks, and a comparison
// of places on the screen.
class SoulListTest : public SoulListFixture {
protected:
    class Owner : public ILayer {
    public:
        // The picker reports back through this call, and closing it hands over the picks.
        void refreshlayer() override { picks = closeSoulPicker(picker); }

        // Weak, so that the Owner does not keep the closed list alive.
        WeakRef<CLayerSoulList> picker;
        // Without a value until the picker has reported. That tells a picker still open from one
        // that was left without a pick, which gives an empty vector.
        std::optional<Uids> picks;
    };

    // The lobby holds the Owner as its child, so the reference stays good as long as the lobby
    // keeps that child. The step() gives the picker a frame to appear before the first tap.
    Owner& openPicker(unsigned maxPicks, PickRules rules) {
        Owner& owner = *mainScreen<CLayerLobby2>()->addChild(makeRef<Owner>(), 100);
        owner.picker = openSoulPicker(owner, maxPicks, rules, 1);
        step();
        return owner;
    }

    // Reading order: the higher row comes first, and within a row the cell further left. Both
    // cells have to be in view, as their places are taken from the screen.
    bool isBefore(std::uint32_t first, std::uint32_t second) {
        const Point a = centerOf(cell(first));
        const Point b = centerOf(cell(second));
        return std::pair(a.y, a.x) < std::pair(b.y, b.x);
    }
};

// The list opens in order of quality, with the team's leader and the partner in front. The second
// order goes by level: 11 for spareC[0], 5 for twinB[0] and 1 for the rare one. In the third
// neither key leads, since a level 1 war soul stands before one of level 11, and a twin before the
// rare one.
TEST_F(SoulListTest, TheTeamComesFirstAndTheOrdersCycle) {
    openList();
    EXPECT_EQ(widget<Label>(g_pSoulList, 105000)->getFontSize(), 22);
    screenshot("soul_list");
    EXPECT_TRUE(isBefore(leader, partner) && isBefore(partner, rare) && isBefore(rare, spareC[0]));
    tap(button(kSort));
    EXPECT_TRUE(isBefore(leader, spareC[0]) && isBefore(spareC[0], twinB[0]) && isBefore(twinB[0], rare));
    tap(button(kSort + 1));
    EXPECT_TRUE(isBefore(rare, spareC[0]) && isBefore(twinB[1], rare));
    tap(button(kSort + 2));
    EXPECT_TRUE(sees(button(kSort)));

    // Closing the list clears g_pSoulList. In a list opened for browsing, a tap on a cell leads to
    // the detail page instead of picking.
    tap(button(kBack));
    EXPECT_FALSE(g_pSoulList);
    openList();
    tap(cell(rare));
    waitFor<CLayerDetail>();
}

// The 500 war souls go into the client's roster alone, with the uids 5000 to 5499, which is enough
// for this test as it asks nothing of the server.
TEST_F(SoulListTest, ALargeRosterBuildsOnlyTheRowsInViewAndADragPicksNothing) {
    std::uint32_t last = 0;
    for (std::uint32_t i = 0; i < 500; ++i) {
        ObjectUnitInfo unit = server::makeUnit(*g_tables.unit(40003));
        unit.uid = last = 5000 + i;
        // 3723 seconds are 1 hour, 2 minutes and 3 seconds, which the card shows as 01:02:03.
        if (i == 0) unit.teamSlot = ObjectUnitInfo::kAsleep, unit.base.wakeSeconds = 3723;
        g_pMyInfo->units.push_back(unit);
    }
    Owner& owner = openPicker(kOnePick, PickRules::Anyone);
    // The level icon is counted in place of the cards: at most 24 may exist for more than 500 war
    // souls.
    EXPECT_LE(count(picture("icons/main_icon_lv.png")), 24u);
    EXPECT_FALSE(sees(cell(last)));
    EXPECT_TRUE(sees("01:02:03"));
    tap(cell(5000));
    // The drag starts on a cell that could be picked and scrolls the leader out of view. The picks
    // are still empty after it, so neither the tap on the sleeping 5000 nor the drag has picked.
    drag(centerOf(cell(5001)), centerOf(cell(leader)));
    EXPECT_FALSE(sees(cell(leader)));
    EXPECT_TRUE(owner.picker->picks().empty());
    tap(cell(5008));
    EXPECT_EQ(owner.picker->picks(), Uids{5008});
}

// Follows a sale from the refusals to the payment. The gold is noted before the list opens, and
// the sum paid has to equal the 400 of the question.
TEST_F(SoulListTest, SellingPaysTheQuotedGoldAndRefusesThoseInUse) {
    const std::uint32_t gold = g_pMyInfo->gold;
    openList();
    tap(button(kStartSellingButton));
    for (const auto& [uid, tip] : {std::pair(leader, "soul_sell_no"), {partner, "little_partner_tip6"}}) {
        tap(cell(uid));
        EXPECT_TRUE(sees(textKey(tip)));
    }
    tapCells({rare, spareC[0], spareC[1]});
    EXPECT_TRUE(sees(getStringByName("list_xiyou")));
    // The second tap takes the rare one out of the sale again. The question therefore quotes 400
    // for the two spares, and the rare one is still owned at the end.
    tap(cell(rare));
    tap(button(kSellButton));
    EXPECT_TRUE(sees(textKey("dlg_sellweapon_recheck", 400)));
    screenshot("soul_sale");
    tap(button(2).in<CLayerSoulList>());
    waitUntilGone(cell(spareC[0]));
    // The hub says so, and then the list again.
    waitUntilGone(textKey("soul_sell_suc"));
    // Called by hand, SellUnit() shows the message once more but pays nothing: the gold below is
    // still up by 400, not 800.
    find<CLayerSoulList>()->SellUnit();
    EXPECT_TRUE(sees(textKey("soul_sell_suc")));
    EXPECT_EQ(g_pMyInfo->gold, gold + 400);
    EXPECT_TRUE(owns(rare) && !owns(spareC[1]));
    // The client has to drop as many war souls as the server did.
    EXPECT_EQ(account().units.size(), g_pMyInfo->units.size());

    // In sell mode the back button leaves that mode and keeps the list open.
    tap(button(kBack));
    EXPECT_TRUE(sees(button(kStartSellingButton)));
}

// A publisher's question that runs long.
class LongSaleQuestionTest : public SoulListTest {
protected:
    // The base class sets its options first, and the longer text is then put on top of them. The
    // %d stays in front, so the price survives the cut.
    void configure(desktop::Options& options) override {
        SoulListTest::configure(options);
        std::string words;
        for (int word = 0; word < 60; ++word) words += " gold";
        replaceText("dlg_sellweapon_recheck", "%d" + words);
    }
};

// The question is "400" and 60 times the five bytes of " gold", 303 bytes in all. The screen shows
// the first 200: the price, 39 whole words and " g".
TEST_F(LongSaleQuestionTest, IsCutAtTwoHundredBytes) {
    openList();
    tap(button(kStartSellingButton));
    tapCells({spareC[0], spareC[1]});
    tap(button(kSellButton));
    const std::string whole = formatKey("dlg_sellweapon_recheck", 400);
    // Without this the test would pass on a text too short to be cut.
    ASSERT_GT(whole.size(), 200u);
    EXPECT_TRUE(sees(text(whole.substr(0, 200))));
}

// The count of effects is taken before the first purchase and compared after both, so an effect
// that was added anew for a purchase would show up as a higher number.
TEST_F(SoulListTest, CapacityIsBoughtForCrystals) {
    const std::uint32_t capacity = g_pMyInfo->soulCapacity;
    openList();
    // The list's two capacity effects are made with it, and each purchase plays them again.
    const std::size_t anims = find<CLayerSoulList>()->anims().size();
    tap(button(kCapacityButton));
    screenshot("soul_capacity");
    tap(button("etc/knight_talent_confirm.png"));
    EXPECT_GT(g_pMyInfo->soulCapacity, capacity);
    EXPECT_TRUE(sees(text(formatText("12/%d", g_pMyInfo->soulCapacity))));
    EXPECT_TRUE(heard("music/chenggong.mp3"));
    EXPECT_EQ(find<CLayerSoulList>()->anims().size(), anims);
    EXPECT_GE(shownMovements(*find<CLayerSoulList>()).size(), 3u);

    tap(button(kCapacityButton));
    tap(button("etc/knight_talent_confirm.png"));
    EXPECT_EQ(find<CLayerSoulList>()->anims().size(), anims);
}

// Each cut-off message has to be dropped as a whole, even where it holds some usable fields. The
// values are set or noted beforehand, so that a partial change would be seen.
TEST_F(SoulListTest, ShortRepliesLeaveTheRosterAndTheMoneyAlone) {
    openList();
    const std::uint32_t gold = g_pMyInfo->gold;
    const std::uint32_t capacity = g_pMyInfo->soulCapacity;
    // A value other than zero, so that a missing field read as zero would be noticed. The second
    // message is complete and does change its war soul, to 70.
    g_pMyInfo->GetObjectUnitInfoByid(twinB[0])->evolveExp = 50;
    push(Packet(msg::UnitEvolveExp).writeU32(twinB[0]));
    push(Packet(msg::UnitEvolveExp).writeU32(twinB[1]).writeU32(70));
    EXPECT_EQ(g_pMyInfo->GetObjectUnitInfoByid(twinB[0])->evolveExp, 50u);
    EXPECT_EQ(g_pMyInfo->GetObjectUnitInfoByid(twinB[1])->evolveExp, 70u);

    // The reply carries a larger capacity but ends there, and the capacity must not move.
    server().forceReply(Packet(msg::BuySoulSlots).writeU8(0).writeU32(capacity + 5));
    tap(button(kCapacityButton));
    tap(button("etc/knight_talent_confirm.png"));
    EXPECT_EQ(g_pMyInfo->soulCapacity, capacity);

    // Here the reply ends after its first byte: the gold and the war soul stay, and the back
    // button still leads out of sell mode.
    server().forceReply(Packet(msg::SellUnits).writeU8(0));
    tap(button(kStartSellingButton));
    tap(cell(spareC[0]));
    tap(button(kSellButton));
    tap(button(2).in<CLayerSoulList>());
    EXPECT_EQ(g_pMyInfo->gold, gold);
    EXPECT_TRUE(owns(spareC[0]));
    tap(button(kBack));
    EXPECT_TRUE(sees(button(kStartSellingButton)));
}

// With one pick allowed, a tap on a second cell moves the pick there instead of being refused.
TEST_F(SoulListTest, ASinglePickMovesAndASortDropsIt) {
    // 20011 is the kind of the rare one. As the team has that kind already, the tap on it brings
    // the message and no pick.
    g_pMyInfo->teamUnitKinds = {20011};
    Owner& owner = openPicker(kOnePick, PickRules::TeamChange);
    tap(cell(rare));
    EXPECT_TRUE(sees(textKey("mail_same_zhanhun")));
    tap(cell(spareC[0]));
    // A change of order forgets the pick. OK then has nothing to hand over, and the picker stays
    // open, which is why owner.picks has no value yet.
    tap(button(kSort));
    tap(button(kOk));
    EXPECT_FALSE(owner.picks);

    tapCells(spareC);
    tap(button(kOk));
    EXPECT_EQ(owner.picks, Uids{spareC[1]});
    EXPECT_EQ(g_vecSeluid, Uids{spareC[1]});

    Owner& other = openPicker(kOnePick, PickRules::TeamChange);
    tap(cell(spareC[0]));
    // Back reports too, but with no picks, although a cell was picked.
    tap(button(kBack));
    EXPECT_EQ(other.picks, Uids{});
}

// The rare one is picked first, behind its warning, and five more fill the six slots.
TEST_F(SoulListTest, SixMaterialsAreNumberedAndARareOneBringsAWarning) {
    Owner& owner = openPicker(kMaterialSlots, PickRules::Materials);
    tap(cell(rare));
    EXPECT_TRUE(sees(textKey("teamxiyouzhanhun")));
    screenshot("soul_rare_warning");
    tap(button(300010));
    // After the clover the slots are full, so the evolution card is refused as the seventh. The
    // last tap takes the rare one out, and the others move up: twinB[0] goes from number 2 to
    // number 1, and five are left.
    tapCells({twinB[0], twinB[1], spareC[0], spareC[1], clover, evolutionCard, rare});
    EXPECT_EQ(centerOf(picture("icons/main_select_1.png")), centerOf(cell(twinB[0])));
    tap(button(kOk));
    EXPECT_EQ(owner.picks, (Uids{twinB[0], twinB[1], spareC[0], spareC[1], clover}));
}

// Each part of a card shows what its frame cuts from its picture, whatever the picture's size.
TEST_F(SoulListTest, ACardGivesEachPartItsFrame) {
    std::array<Ref<Sprite>, 6> parts;
    // Each element needs a sprite of its own; filling the array with one Ref would make the six
    // parts share a sprite.
    std::ranges::generate(parts, [] { return Sprite::create(); });
    // The names follow the order in which SetSoulSprite() takes the parts.
    const auto& [portrait, frame, badge, tens, units, marker] = parts;
    const auto dress = [&parts](std::uint32_t uid) {
        SetSoulSprite(parts[0].get(), parts[1].get(), parts[2].get(), parts[3].get(), parts[4].get(), parts[5].get(),
                      uid ? g_pMyInfo->GetObjectUnitInfoByid(uid) : nullptr);
    };

    // No war soul: the portrait takes the size of an empty place, 86 by 86. The same sprites are
    // dressed again below, so the size from an earlier card must not stick.
    dress(0);
    EXPECT_EQ(portrait->getContentSize(), Size(86, 86));
    dress(twinB[0]);
    for (const Ref<Sprite>& part : {frame, portrait}) EXPECT_EQ(part->getContentSize(), Size(95, 103));
    EXPECT_EQ(badge->getContentSize(), Size(43, 42));
    for (const Ref<Sprite>& digit : {tens, units}) EXPECT_EQ(digit->getContentSize(), Size(14, 11));
    dress(clover);
    EXPECT_EQ(marker->getContentSize(), Size(49, 19));

    // The evolution card's label is a picture of marker size; a card of no material kind shows its job badge there.
    const Ref<Sprite> label = Sprite::create();
    for (const auto& [uid, picture] :
         {std::pair(evolutionCard, "icons/main_jinhua.png"), std::pair(twinB[0], "etc/main_icon_shield.png")}) {
        SetSoulSpritejingyan(portrait.get(), frame.get(), badge.get(), label.get(), marker.get(),
                             g_pMyInfo->GetObjectUnitInfoByid(uid));
        EXPECT_TRUE(label->isVisible()) << picture;
        EXPECT_EQ(label->getPictureName(), picture);
        EXPECT_EQ(label->getContentSize(), Size(48, 17)) << picture;
    }
}

// The prompt opens the list in sell mode at once, without a tap on the start button. It takes two
// steps back to close it: the first ends the sale, the second the list.
TEST_F(SoulListTest, TheBagFullPromptLeadsToSellingAndToLevellingUp) {
    circlescene::QuickBuyBag();
    tap(button("knight/team/system_library_sellsoul2.png"));
    EXPECT_TRUE(sees(button(kSellButton)));
    EXPECT_FALSE(sees(button(100500)));
    // Leaving sell mode brings the tab bar, and the list makes room for it.
    tap(button(kBack));
    EXPECT_TRUE(sees(button(100500)));
    EXPECT_EQ(widget<TableView>(g_pSoulList, 100001)->getViewSize(), Size(480, 450));
    tap(button(kBack));
    EXPECT_FALSE(g_pSoulList);

    circlescene::QuickBuyBag();
    tap(button("etc/main_zhanhunlevelup.png"));
    EXPECT_TRUE(sees<CLayerEvolve>());
}

}  // namespace
}  // namespace kavo::test
