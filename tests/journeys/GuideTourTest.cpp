// Every guide that a player of the sample meets, followed step by step as a newcomer follows it: no text box lies over
// what its step points at.
#include <set>

#include "core/data/tables/Levels.h"
#include "core/state/CStateMgr.h"
#include "support/GuideSteps.h"
#include "support/MainTest.h"

namespace kavo::test {
namespace {

struct GuideStart {
    const char* name;
    // The guides that follow from the start, in their order.
    std::vector<int> guides;
    SceneTest::AccountEdit edit;
};

void PrintTo(const GuideStart& start, std::ostream* out) {
    *out << start.name;
}

// The newest map cleared starts the guide of the feature that it opens.
SceneTest::AccountEdit afterMap(std::uint32_t newestMap, std::uint32_t finishedGuides, std::uint32_t level = 1) {
    return [=](server::Account& account) {
        account.finishedGuides = finishedGuides;
        for (std::uint32_t map = 1001; map <= std::min(newestMap, 1015u); ++map) account.mapStars[map] = 3;
        account.mapStars[newestMap] = 3;
        if (level > 1) account.exp = g_LevelExp[level];
    };
}

std::uint32_t allBut(int guide) {
    return EnterMainTest::kAllGuides & ~(1U << guide);
}

const GuideStart kStarts[] = {
    {"FirstMap", {kGuideFirstMap}, {}},
    {"LevelUpAndSecondMap", {kGuideHeroLevelUp, kGuideSecondMap}, afterMap(1001, 1U << kGuideFirstMap)},
    {"Summon", {kGuideSummon}, afterMap(1002, allBut(kGuideSummon))},
    {"Equip", {kGuideEquip}, afterMap(1003, allBut(kGuideEquip))},
    {"WeaponStrengthen", {kGuideWeaponStrengthen}, afterMap(1015, allBut(kGuideWeaponStrengthen))},
    {"Talent", {kGuideTalent}, afterMap(2020, allBut(kGuideTalent), 8)},
    {"Stones", {kGuideStones}, afterMap(3030, allBut(kGuideStones))},
};

class GuideTourTest : public EnterMainTest, public testing::WithParamInterface<GuideStart> {
protected:
    // Follows the guides until none runs or a battle begins, and returns them in the order in which they ran.
    std::vector<int> followGuides() {
        std::vector<int> ran;
        for (int look = 0; look < 400 && g_pStateMgr->currentId() == StateId::Main; ++look) {
            stepSeconds(0.6f);
            if (!guides().isRunning()) {
                if (!ran.empty()) break;
                continue;
            }
            const int guide = guides().currentId();
            if (ran.empty() || ran.back() != guide) ran.push_back(guide);
            if (guides().isStepShowing()) lookAtStep(guide);
            obeyGuideStep(*this);
        }
        return ran;
    }

    std::set<std::pair<int, int>> m_stepsSeen;

private:
    void lookAtStep(int guide) {
        const int step = guides().currentStep();
        if (!m_stepsSeen.emplace(guide, step).second) return;
        const std::string name = "guide_" + std::to_string(guide) + "_step_" + std::to_string(step);
        EXPECT_LE(shareOfControlUnderText(), kSliverOfControl) << name;
        screenshot(name);
    }
};

TEST_P(GuideTourTest, NoTextBoxHidesTheControlOfItsStep) {
    const GuideStart& start = GetParam();
    enterAsNewcomer(start.edit);
    EXPECT_EQ(followGuides(), start.guides);
    EXPECT_GT(m_stepsSeen.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Guides, GuideTourTest, testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavo::test
