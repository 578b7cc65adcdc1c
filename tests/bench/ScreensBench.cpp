// Opens each main screen and each of the lobby's dialogs once and then several times more, and holds the median of the
// later openings against the budget: from the touch to the first frame on the screen that shows it, with the server's
// reply, if any, in between.
#include <GLES2/gl2.h>

#include <cmath>

#include "bench/FrameTimes.h"
#include "dragoncity/CDragonMain.h"
#include "dragoncity/map/CDragonBigMap.h"
#include "equipment/bag/CDlgWeaponReplaceSel.h"
#include "equipment/skills/CLayerSkillLearn.h"
#include "equipment/stones/CLayerStone.h"
#include "equipment/talents/CLayerTalent.h"
#include "main/lobby/CLayerLobby2.h"
#include "main/system/CLayerMail.h"
#include "main/system/CLayerPicture.h"
#include "main/system/CLayerSystem.h"
#include "roster/fragments/CLayerFrag.h"
#include "roster/items/CLayerItemBag.h"
#include "roster/list/CLayerSoulList.h"
#include "shop/alchemy/CLayerLianjin.h"
#include "shop/daily/CLayerDaily.h"
#include "shop/events/CLayerhuodongMain.h"
#include "social/achievements/LayerAchievement.h"
#include "support/MainTest.h"

namespace kavo::test {
namespace {

struct DialogCase {
    const char* name;
    int button;
    Query (*screen)();
};

const DialogCase kDialogs[] = {
    {"war souls", CLayerLobby2::kSouls, ofClass<CLayerSoulList>},
    {"fragments", CLayerLobby2::kFragments, ofClass<CLayerFrag>},
    {"skills", CLayerLobby2::kSkillLearn, ofClass<CLayerSkillLearn>},
    {"handbook", CLayerLobby2::kHandbook, ofClass<CLayerPicture>},
    {"item bag", CLayerLobby2::kItemBag, ofClass<CLayerItemBag>},
    {"equipment", CLayerLobby2::kEquipment, ofClass<CDlgWeaponReplaceSel>},
    {"talents", CLayerLobby2::kTalents, ofClass<CLayerTalent>},
    {"stones", CLayerLobby2::kStones, ofClass<CLayerStone>},
    {"system", CLayerLobby2::kSystem, ofClass<CLayerSystem>},
    {"mail", CLayerLobby2::kMail, ofClass<CLayerMail>},
    {"daily tasks", 9, ofClass<CLayerDaily>},
    {"events", 15, ofClass<CLayerhuodongMain>},
    {"achievements", 17, ofClass<LayerAchievement>},
    {"alchemy", 19, ofClass<CLayerLianjin>},
};

struct EntryCase {
    const char* name;
    LayerTag entry;
};

const EntryCase kEntries[] = {
    {"souls screen", LAYER_SOULS},   {"world map", LAYER_MAP}, {"dragon city", LAYER_DRAGON},
    {"social screen", LAYER_SOCIAL}, {"shop", LAYER_SHOP},     {"lobby", LAYER_LOBBY},
};

// The dragon city is no screen of the main state's own, but runs beside it.
bool isOpen(LayerTag entry) {
    if (entry == LAYER_DRAGON) return g_pDragonMain != nullptr && !ofClass<CDragonBigMap>().matches().empty();
    return EnterMainTest::state().currentTag() == entry && EnterMainTest::state().screenAt(entry) != nullptr;
}

class ScreensBench : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        device().surface();
    }

    // From the touch that `open` makes to the end of the frame in which `isOpen` first holds.
    double timeOpening(const std::function<void()>& open, const std::function<bool()>& isOpen) {
        const double start = milliseconds(CLOCK_MONOTONIC);
        open();
        waitUntil(isOpen);
        device().draw();
        glFinish();
        return milliseconds(CLOCK_MONOTONIC) - start;
    }

    void settle() {
        stepSeconds(1);
        waitUntil([] { return frame().takesBarTaps(); });
    }

    // `openings` holds the first opening and then the later ones, which the budget is for.
    void expectWithinBudget(const char* name, const std::vector<double>& openings) {
        const double later = reportRuns(name, {openings.begin() + 1, openings.end()},
                                        "   the first " + std::to_string(std::lround(openings.front())));
        EXPECT_LE(later, kOpeningBudgetMs) << name;
    }
};

TEST_F(ScreensBench, MainScreensOpenFastAfterTheFirstTime) {
    settle();
    std::vector<std::vector<double>> openings(std::size(kEntries));
    for (int round = 0; round <= kRuns; ++round) {
        for (std::size_t index = 0; index < std::size(kEntries); ++index) {
            const EntryCase& entry = kEntries[index];
            SCOPED_TRACE(entry.name);
            if (state().currentTag() == entry.entry) {
                tapBar(entry.entry == LAYER_LOBBY ? LAYER_SHOP : LAYER_LOBBY);
                settle();
            }
            openings[index].push_back(timeOpening([&] { tapBar(entry.entry); }, [&] { return isOpen(entry.entry); }));
            settle();
        }
    }
    for (std::size_t index = 0; index < std::size(kEntries); ++index) {
        expectWithinBudget(kEntries[index].name, openings[index]);
    }
    EXPECT_LE(peakMemoryMiB(), kMemoryBudgetMiB);
}

TEST_F(ScreensBench, LobbyDialogsOpenFastAfterTheFirstTime) {
    settle();
    for (const DialogCase& dialog : kDialogs) {
        SCOPED_TRACE(dialog.name);
        std::vector<double> openings;
        for (int run = 0; run <= kRuns; ++run) {
            const Query lobbyButton = button(dialog.button).in<CLayerLobby2>();
            waitFor(lobbyButton);
            openings.push_back(timeOpening([&] { tap(lobbyButton); }, [&] { return sees(dialog.screen()); }));
            settle();
            tapBar(LAYER_LOBBY);
            waitUntilGone(dialog.screen());
            settle();
        }
        expectWithinBudget(dialog.name, openings);
    }
    EXPECT_LE(peakMemoryMiB(), kMemoryBudgetMiB);
}

}  // namespace
}  // namespace kavo::test
