/*
 * Learns skills on CLayerSkillLearn, entered from the lobby, and checks the screen against
 * g_pMyInfo and the server's account. The usual path is open, choose a hero, learn and save:
 * learning spends the currency at once but leaves the new skill pending, and saving makes it the
 * hero's skill. The pending skill belongs to one hero and outlasts leaving the screen, so the
 * cases switch heroes and reopen it to see that pictures and the save button follow the hero
 * chosen.
 */
#include "core/data/tables/SkillTables.h"
#include "equipment/skills/CLayerSkillLearn.h"
#include "equipment/skills/CLayerSkillLearnDlg.h"
#include "equipment/skills/SkillPictures.h"
#include "main/lobby/CLayerLobby2.h"
#include "render/Label.h"
#include "roster/list/CLayerSoulList.h"
#include "roster/list/SoulGrid.h"
#include "support/MainTest.h"

namespace kavo::test {
namespace {

enum Tag {
    kBack = 100003,
    kSave,
    kCrystalMethod = 100011,
    kChooseHero,
    kLearn,
    kPickerOk = 100021,
    kPassivePicture,
    kActivePicture = 100032,
    kPendingPicture,
    kPendingButton = 100035,
    kDialogReturn = 110007,
};

class SkillLearningTest : public MainTest {
protected:
    static const ObjectUnitInfo& hero(std::uint32_t slot) { return *g_pMyInfo->unitInSlot(slot); }
    static Query own(int wanted) { return button(wanted).in<CLayerSkillLearn>(); }

    void open() { tap(button(CLayerLobby2::kSkillLearn).in<CLayerLobby2>()); }

    void choose(const ObjectUnitInfo& unit) {
        tap(own(kChooseHero));
        tap(button(SoulGrid::cellTag(unit.uid)));
        tap(button(kPickerOk).in<CLayerSoulList>());
    }

    // Skill id 0 stands for the placeholder picture, so shows(place, 0) asks whether the place is
    // empty.
    bool shows(int place, std::uint32_t skillId) {
        return sees(tag(place).with(picture(skillPictureOrPlaceholder(skillId))));
    }
    // The cast to a reference throws if the widget is not a MenuItem, so a wrong tag fails loudly
    // instead of reading as disabled.
    bool canSave() { return dynamic_cast<MenuItem&>(waitFor(own(kSave))).isEnabled(); }
};

TEST_F(SkillLearningTest, ALearnedSkillStaysPendingUntilItIsSaved) {
    open();
    screenshot("skills_empty");
    tap(own(kLearn));
    EXPECT_TRUE(sees(textKey("skill_no_unit")));
    choose(hero(1));
    const std::uint32_t skillStones = g_pMyInfo->skillStones;
    tap(own(kLearn));
    // The second tap must not send or charge again: one request goes out and 10 stones are spent,
    // not 20.
    tap(own(kLearn));
    EXPECT_EQ(sent(msg::LearnSkill).size(), 1u);
    EXPECT_EQ(g_pMyInfo->skillStones, skillStones - 10);

    tap(own(kBack));
    open();
    stepSeconds(3);
    screenshot("skills_pending");
    // The pending skill is hero 1's, so under hero 2 there is nothing to save.
    choose(hero(2));
    EXPECT_FALSE(canSave());
    EXPECT_TRUE(shows(kPendingPicture, 0));
    choose(hero(1));
    tap(own(kPendingButton));
    // Kept as a copy, because the dialog is closed before the name is compared with the saved
    // skill.
    const std::string name = textOf(tag(110002));
    const auto& spare = dynamic_cast<const Label&>(waitFor(tag(110004)));
    EXPECT_EQ(spare.getString(), "");
    EXPECT_EQ(spare.getDimensions(), Size(59, 20));
    EXPECT_EQ(spare.getHorizontalAlignment(), TextAlignment::Right);
    screenshot("skills_detail");
    tap(button(kDialogReturn));

    const std::uint32_t oldSkill = hero(1).skillId;
    tap(own(kSave));
    EXPECT_NE(hero(1).skillId, oldSkill);
    EXPECT_EQ(GetSkillById(static_cast<int>(hero(1).skillId))->name, name);
    EXPECT_EQ(account().unit(hero(1).uid)->skillId, hero(1).skillId);
    EXPECT_TRUE(shows(kActivePicture, hero(1).skillId));
    EXPECT_FALSE(canSave());
}

TEST_F(SkillLearningTest, AShortageNamesTheMethodsCurrency) {
    // With both currencies at zero, the prompt depends on the method alone: skill stones at first,
    // crystals after kCrystalMethod.
    editAccount([](server::Account& account) { account.skillStones = account.crystals = 0; });
    open();
    choose(hero(1));
    tap(own(kLearn));
    waitFor(picture("etc/addmoney_jinengshi.png"));
    tap(button("etc/knight_talent_cancel.png"));
    tap(own(kCrystalMethod));
    tap(own(kLearn));
    waitFor(picture("etc/addmoney_shuijing.png"));
}

TEST_F(SkillLearningTest, NothingOfAnotherHeroStaysOnDisplay) {
    // The pending skill is real but its hero id, 987654, is not the chosen hero's, as no one is
    // chosen yet; saving must stay disabled.
    server().forceReply(Packet(msg::PendingSkill).writeU32(987654).writeU32(hero(1).skillId));
    open();
    EXPECT_FALSE(canSave());

    ObjectUnitInfo& unskilled = *g_pMyInfo->GetObjectUnitInfoByid(hero(2).uid);
    // Hero 2 has no skills to draw over hero 1's, so pictures that were not cleared would remain
    // visible.
    unskilled.skillId = unskilled.skillId2 = 0;
    choose(hero(1));
    EXPECT_TRUE(shows(kPassivePicture, hero(1).skillId2));
    choose(hero(2));
    EXPECT_FALSE(sees(tag(kPassivePicture)));
    EXPECT_FALSE(shows(kActivePicture, hero(1).skillId));
}

}  // namespace
}  // namespace kavo::test
