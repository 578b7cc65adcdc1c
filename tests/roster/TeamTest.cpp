/*
 * Taps through the lineup screen, the unit picker and the partner screen, and compares what is
 * shown with the client's g_pMyInfo, the practice server's account and the messages sent. The
 * lineup is reached from the bar, or created directly for another player or a friend. Lineup slots
 * and partner slots share one picker, so a pick works only after a slot or the change button has
 * opened it. A forced or ignored reply has to be arranged before the tap that triggers the
 * request.
 */
#include <algorithm>

#include "core/data/CMyInfo.h"
#include "core/data/tables/GameTables.h"
#include "core/net/MessageIds.h"
#include "equipment/dialogs/CDlgWeaponRule.h"
#include "main/CPartnerInfo.h"
#include "render/Sprite.h"
#include "roster/detail/CLayerDetail.h"
#include "roster/list/CLayerSoulList.h"
#include "roster/team/CLayerLittlePartner.h"
#include "roster/team/CLayerSouls.h"
#include "server/player/Roster.h"
#include "support/MainTest.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/FindWidget.h"
#include "ui/layout/Lists.h"
#include "ui/widgets/CAvtIcon.h"
#include "ui/widgets/CCheckBox.h"
#include "ui/widgets/CTableViewDelegate.h"
#include "widgets/TableView.h"

namespace kavo::test {
namespace {

// Widget tags. Those of slots name the first of a row, and the index from zero is added: the
// second lineup slot is kSlot1 + 1 = 5012, the eighth partner slot kPartnerSlot0 + 7 = 1008.
enum Tag {
    kLineupBack = 5010,
    kSlot1 = 5011,
    kTeamTotal = 5040,
    kLifeTotal = 5041,
    kPartners = 5555,
    kBorrow = 5600,
    kTeam1 = 6200,
    kTeam2 = 6201,
    kDetailBack = 7030,
    kChange = 7047,
    kPickerBack = 100020,
    kPickerOk = 100021,
    kPartnersBack = 1,
    kPartnerSlot0 = 1001,
    kPartnerIcon0 = 6000,
    kPartnerLife = 2201,
};

constexpr std::uint32_t kMaterialCard = 49001;

class TeamTest : public MainTest {
protected:
    // The level text stands for filled slots: waiting for it keeps a test from reading figures or
    // tapping too early. It needs a level 60 unit in the team shown.
    void openLineup() {
        tapBar(LAYER_SOULS);
        waitFor(text("Lv.60"));
    }

    // Picks the first war soul that the picker offers.
    std::uint32_t pickFirst() {
        tap(ofClass<MenuItem>().in<TableView>().in<CLayerSoulList>().nth(0));
        tap(button(kPickerOk));
        return g_vecSeluid.at(0);
    }

    std::uint32_t number(int label) { return std::stoul(textOf(tag(label))); }
    bool isTicked(int box) { return find<CCheckBox>(tag(box))->isChecked(); }

    // Units get slots 1, 2 and 3 from the growing list, then the last is put to sleep, so the team
    // is 30004 and 40004 with 100 life each. A uid equal to the unit id lets a test name the unit
    // it expects.
    static othuserinfo rival() {
        othuserinfo player{.name = "Mira", .shownValue1 = 77, .shownValue2 = 4321, .lastMapId = 1003};
        for (const std::uint32_t unitId : {30004, 40004, 10001}) {
            ObjectUnitInfo& unit = player.units.emplace_back(server::makeUnit(*GetUnitInfoByid(unitId), 5));
            unit.uid = unitId;
            unit.teamSlot = static_cast<std::uint32_t>(player.units.size());
            unit.base.attr[kHp].value = 100;
        }
        player.units.back().teamSlot = ObjectUnitInfo::kAsleep;
        return player;
    }
};

TEST_F(TeamTest, ChangingAMemberReplacesTheFigureAndTheTotals) {
    openLineup();
    EXPECT_FALSE(sees(button(kLineupBack)));
    EXPECT_EQ(count(text("Lv.60")), 4u);
    // The slots frame their stones and job icons; the bonds list sizes its rows and its name bars.
    EXPECT_EQ(find<Sprite>(tag(5211))->getContentSize(), Size(27, 24));
    EXPECT_EQ(find<Sprite>(tag(5201))->getContentSize(), Size(32, 33));
    CTableViewDelegate* bonds = rowsOf(widget<TableView>(find<CLayerSouls>(), 5037));
    // Without rows the loop below would pass unchecked.
    ASSERT_GT(bonds->GetCounts(), 0u);
    for (unsigned row = 0; row < bonds->GetCounts(); ++row) {
        EXPECT_EQ(bonds->GetItem(row)->getContentSize(), Size(440, 200));
    }
    EXPECT_EQ(find<Sprite>(picture("knight/team/knight_team_scrollname.png"))->getContentSize(), Size(480, 10));
    screenshot("lineup");
    const std::uint32_t before = number(kTeamTotal);

    tap(button(kSlot1 + 1));
    screenshot("hero_detail_from_lineup");
    tap(button(kChange));
    // Leaving the picker by its back button must close it without telling the server anything.
    tap(button(kPickerBack));
    EXPECT_FALSE(g_pSoulList);
    EXPECT_TRUE(sent(msg::ChangeLineup).empty());

    tap(button(kSlot1 + 1));
    tap(button(kChange));
    const std::uint32_t uid = pickFirst();
    EXPECT_FALSE(g_pSoulList);
    // Tags and team arrays count slots from zero, unitInSlot from one: kSlot1 + 1, teams[0][1] and
    // unitInSlot(2) are the same place.
    EXPECT_EQ(account().teams[0][1], uid);
    EXPECT_EQ(g_pMyInfo->teams[0][1], uid);
    EXPECT_EQ(g_pMyInfo->teamUnitKinds.at(1), g_pMyInfo->unitInSlot(2)->base.unitId);
    // One of the four labels goes, as the picked unit has another level, and the team total falls
    // with it.
    EXPECT_EQ(count(text("Lv.60")), 3u);
    EXPECT_LT(number(kTeamTotal), before);
    EXPECT_TRUE(sent(msg::SetPartner).empty());
}

TEST_F(TeamTest, AMaterialCardIsRefusedAndThePickerStays) {
    ObjectUnitInfo card = server::makeUnit(*GetUnitInfoByid(kMaterialCard));
    card.uid = 9999;
    card.exp = 1;
    // Only team members and the card remain, so the first unit that the picker offers is the card.
    std::erase_if(g_pMyInfo->units, [](const ObjectUnitInfo& unit) { return !unit.inTeam(); });
    g_pMyInfo->units.push_back(card);
    openLineup();
    tap(button(kSlot1));
    tap(button(kChange));
    pickFirst();
    EXPECT_TRUE(sees(textKey("bunengshzh")));
    EXPECT_TRUE(sees<CLayerSoulList>());
    // No message means that the client itself refuses the card.
    EXPECT_TRUE(sent(msg::ChangeLineup).empty());
}

TEST_F(TeamTest, TheSecondTeamHasSlotsOfItsOwn) {
    const std::uint32_t leader = g_pMyInfo->unitInSlot(1)->uid;
    // Zero marks an empty slot, so the second team holds just the leader, in slot 3.
    editAccount([=](server::Account& account) { account.teams[1] = {0, 0, leader}; });
    openLineup();
    tap(button(kTeam2));
    EXPECT_EQ(g_pMyInfo->currentTeam, 1);
    EXPECT_EQ(g_pMyInfo->unitInSlot(3)->uid, leader);
    EXPECT_EQ(g_pMyInfo->unitInSlot(1), nullptr);
    EXPECT_EQ(count(text("Lv.60")), 1u);
    screenshot("lineup_second_team");

    tap(button(kSlot1));
    // An empty slot opens the picker at once; a filled one goes through the detail screen and its
    // change button.
    const std::uint32_t uid = pickFirst();
    EXPECT_EQ(account().teams[1][0], uid);
    tap(button(kTeam1));
    EXPECT_EQ(count(text("Lv.60")), 4u);
}

// The records name the slots from the last: the members and their kinds come in that order, the slots stay.
TEST_F(TeamTest, TheTeamsMembersComeInTheOrderOfItsRecords) {
    const auto team = g_pMyInfo->teams[0];
    Packet reply = Packet(msg::Teams).writeU8(0).writeU32(kTeamSize);
    std::vector<std::uint32_t> kinds;
    // With four slots the records run 4, 3, 2, 1. Slots count from one, so the unsigned counter
    // stops at 0 and does not wrap.
    for (std::uint32_t slot = kTeamSize; slot >= 1; --slot) {
        reply.writeU8(0).writeU8(slot).writeU32(team[slot - 1]);
        kinds.push_back(g_pMyInfo->GetObjectUnitInfoByid(team[slot - 1])->base.unitId);
    }
    server().forceReply(msg::Teams, {reply});
    openLineup();
    EXPECT_EQ(g_pMyInfo->teams[0], team);
    // teams is indexed by slot and so is unchanged, while teamUnitKinds keeps the order in which
    // the records arrive.
    EXPECT_EQ(g_pMyInfo->teamUnitKinds, kinds);
    EXPECT_EQ(count(text("Lv.60")), 4u);
}

TEST_F(TeamTest, ARefusedSwitchTicksTheCurrentTeamAgain) {
    openLineup();
    server().forceReply(Packet(msg::SwitchTeam).writeU8(1));
    tap(button(kTeam2));
    EXPECT_TRUE(isTicked(kTeam1));
    EXPECT_FALSE(isTicked(kTeam2));
    EXPECT_TRUE(sees(picture("knight/team/knight_team_no12.png")));
}

TEST_F(TeamTest, AnotherPlayersLineupLeavesTheOwnBonusesAlone) {
    // Marks in the player's own data: the 500 would turn the rival's life total of 2 x 100 into
    // 700 if it were added there.
    g_pMyInfo->lineupBonus[0] = {33};
    g_pMyInfo->partnerBonus[kHp] = 500;
    show(CLayerSouls::create(CLayerSouls::DlgType::OtherPlayer, rival()), 100);
    step();
    EXPECT_TRUE(sees("Mira"));
    EXPECT_EQ(number(kLifeTotal), 200u);
    // This total comes with the player as shownValue2 and is not added up from the units.
    EXPECT_EQ(number(kTeamTotal), 4321u);
    EXPECT_EQ(g_pMyInfo->lineupBonus[0], Attributes{33});
    screenshot("lineup_other_player");

    // The third slot is empty because its unit sleeps. No picker may open over another player's
    // lineup, which the next taps still need.
    tap(button(kSlot1 + 2));
    tap(button(kTeam2));
    EXPECT_TRUE(isTicked(kTeam1));
    EXPECT_TRUE(sent(msg::SwitchTeam).empty());
    tap(button(kSlot1));
    EXPECT_FALSE(sees(button(kChange)));
    EXPECT_FALSE(sees(picture("zhuangbei/knight_equipment_icon1.png")));
    tap(button(7141));
    EXPECT_EQ(number(9116), 100u);
    tap(button(kDetailBack));
    tap(button(kLineupBack));
    EXPECT_FALSE(sees<CLayerSouls>());
}

TEST_F(TeamTest, AFriendsLineupTellsItsParentWhoWasPicked) {
    // Plays the screen that opened the lineup. refreshlayer carries no argument, so the parent
    // asks the lineup for its selection during the call; lineup has to be set before the first
    // tap.
    struct Borrower : ILayer {
        void refreshlayer() override { picks.push_back(lineup->selectedUnit().uid); }
        CLayerSouls* lineup = nullptr;
        std::vector<std::uint32_t> picks;
    };
    Borrower* borrower = show(makeRef<Borrower>(), 100);
    borrower->lineup = borrower->addChild(CLayerSouls::create(CLayerSouls::DlgType::Friend, rival()));
    tap(button(kBorrow));
    tap(button(kSlot1 + 1));
    screenshot("lineup_friend");
    tap(button(kBorrow));
    tap(button(kLineupBack));
    // The first unit is selected from the start, the second after the tap on its slot, and going
    // back reports uid 0 for no choice.
    EXPECT_EQ(borrower->picks, (std::vector<std::uint32_t>{30004, 40004, 0}));
}

TEST_F(TeamTest, TheSummoningGuideLeadsFromTheBarToThePickerAndBackToTheMap) {
    const ObjectUnitInfo& archer = *g_pMyInfo->unitInSlot(4);
    frame().SetTutorial(archer.uid);
    guides().setCurrentId(kGuideSummon);
    guides().create(kGuideSummon, 11, 5);
    guides().declare(kGuideSummon, 5, kDesignRect, "yd_team1");
    guides().next(kGuideSummon, 5);

    tapBar(LAYER_SOULS);
    waitFor(textKey("yd_unit_req8"));
    EXPECT_EQ(count(text("Lv.60")), 4u);
    EXPECT_EQ(find<CLayerSouls>()->members().size(), 4u);
    // While guided, a tap on the first slot must open nothing; the way on is the fourth, where the
    // archer stands.
    tap(button(kSlot1));
    EXPECT_FALSE(sees<CLayerDetail>());
    tap(button(kSlot1 + 3));
    waitFor(textKey("yd_unit_req9"));
    tap(button(kChange));
    const std::uint32_t uid = pickFirst();
    waitFor(textKey("returntomap"));
    EXPECT_EQ(g_pMyInfo->unitInSlot(4)->uid, uid);
}

TEST_F(TeamTest, PartnersAreAddedAndReplacedAndRaiseTheTotals) {
    openLineup();
    const std::uint32_t life = number(kLifeTotal);
    const std::uint32_t bonus = g_pMyInfo->partnerBonus[kHp];
    tap(button(kPartners));
    EXPECT_EQ(textOf(tag(kPartnerLife)), "+" + std::to_string(bonus));
    screenshot("partners");

    // The eighth slot is still empty, so this leads straight to the picker; once filled, it offers
    // the change button first, as below.
    tap(button(kPartnerSlot0 + 7));
    screenshot("partner_picker");
    const std::uint32_t added = pickFirst();
    EXPECT_TRUE(sees(textKey("little_partner_tip2")));
    EXPECT_TRUE(sees(tag(kPartnerIcon0 + 7)));
    EXPECT_EQ(account().partners.at(7), added);
    const std::uint32_t gain = g_pMyInfo->partnerBonus[kHp] - bonus;
    EXPECT_GT(gain, 0u);
    tap(button(kPartnersBack).in<CLayerLittlePartner>());
    EXPECT_GE(number(kLifeTotal), life + gain);

    tap(button(kPartners));
    tap(button(kPartnerSlot0 + 7));
    tap(button(kChange));
    tap(button(kPickerBack));
    EXPECT_FALSE(g_pSoulList);
    tap(button(kPartnerSlot0 + 7));
    tap(button(kChange));
    const std::uint32_t replacement = pickFirst();
    EXPECT_EQ(account().partners.at(7), replacement);
    // The replaced partner leaves the list and the new one is appended at its end, whatever its
    // slot.
    EXPECT_EQ(std::ranges::count(g_vecMyPartner, added), 0);
    EXPECT_EQ(g_vecMyPartner.back(), replacement);
    EXPECT_TRUE(sent(msg::ChangeLineup).empty());
}

TEST_F(TeamTest, PartnerIconsHideWhileAnEmptySlotIsBeingFilled) {
    openLineup();
    tap(button(kPartners));
    // Counts icons 6000 to 6011. A slot without a partner may have no node, so the pointer is
    // tested before its visibility.
    const auto iconsShown = [this] {
        const CLayerLittlePartner* screen = find<CLayerLittlePartner>();
        int shown = 0;
        for (int slot = 0; slot < 12; ++slot) {
            const Node* icon = screen->getChildByTag(kPartnerIcon0 + slot);
            shown += icon && icon->isVisible();
        }
        return shown;
    };
    EXPECT_GT(iconsShown(), 0);
    // Until the picker's partner list comes back and they are drawn again.
    server().ignoreNext(msg::Partners);
    tap(button(kPartnerSlot0 + 7));
    EXPECT_TRUE(sees<CLayerSoulList>());
    EXPECT_EQ(iconsShown(), 0);
}

TEST_F(TeamTest, ARefusedPartnerLeavesNoTrace) {
    openLineup();
    const std::uint32_t life = number(kLifeTotal);
    const auto partners = g_vecMyPartner;
    tap(button(kPartners));
    server().forceReply(Packet(msg::SetPartner).writeU8(1));
    tap(button(kPartnerSlot0 + 4));
    pickFirst();
    EXPECT_FALSE(sees(tag(kPartnerIcon0 + 4)));
    EXPECT_EQ(g_vecMyPartner, partners);
    tap(button(kPartnersBack).in<CLayerLittlePartner>());
    EXPECT_EQ(number(kLifeTotal), life);
}

TEST_F(TeamTest, PartnerSlotsOpenWithThePlayersLevel) {
    openLineup();
    g_pMyInfo->level = 14;
    tap(button(kPartners));
    EXPECT_TRUE(sees(textKey("little_partner_tip3")));
    stepSeconds(3);

    // At level 39 slots 0 to 4 are open and slot 5 is not; at 14 the tap brought a hint.
    g_pMyInfo->level = 39;
    tap(button(kPartners));
    EXPECT_TRUE(sees(button(kPartnerSlot0 + 4)));
    EXPECT_FALSE(sees(button(kPartnerSlot0 + 5)));
    EXPECT_EQ(count(picture("knight/team/littlePartner/4.png")), 1u);
    EXPECT_FALSE(sees(tag(1207)));

    tap(button(2003));
    EXPECT_FALSE(sees(tag(kPartnerLife)));
    screenshot("partners_bonds");
    tap(button(2).in<CLayerLittlePartner>());
    EXPECT_TRUE(sees<CDlgWeaponRule>());
}

}  // namespace
}  // namespace kavo::test
