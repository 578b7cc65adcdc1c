// Opens each main screen and each of the lobby's dialogs twice, and holds the second opening against its budget: from
// the touch to the first frame on the screen that shows it, with the server's reply, if any, in between.
#include <GLES2/gl2.h>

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

    void expectWithinBudget(const char* name, double first, double second) {
        std::printf("%-18s first %7.3f   second %7.3f ms\n", name, first, second);
        EXPECT_LE(second, kOpeningBudgetMs) << name;
    }
};

TEST_F(ScreensBench, MainScreensOpenFastTheSecondTime) {
    settle();
    std::vector<double> first;
    for (int round = 0; round < 2; ++round) {
        for (std::size_t index = 0; index < std::size(kEntries); ++index) {
            const EntryCase& entry = kEntries[index];
            SCOPED_TRACE(entry.name);
            if (state().currentTag() == entry.entry) {
                tapBar(entry.entry == LAYER_LOBBY ? LAYER_SHOP : LAYER_LOBBY);
                settle();
            }
            const double taken = timeOpening([&] { tapBar(entry.entry); }, [&] { return isOpen(entry.entry); });
            if (round == 0) {
                first.push_back(taken);
            } else {
                expectWithinBudget(entry.name, first[index], taken);
            }
            settle();
        }
    }
    EXPECT_LE(peakMemoryMiB(), kMemoryBudgetMiB);
}

TEST_F(ScreensBench, LobbyDialogsOpenFastTheSecondTime) {
    settle();
    for (const DialogCase& dialog : kDialogs) {
        SCOPED_TRACE(dialog.name);
        double taken[2]{};
        for (double& opening : taken) {
            const Query lobbyButton = button(dialog.button).in<CLayerLobby2>();
            waitFor(lobbyButton);
            opening = timeOpening([&] { tap(lobbyButton); }, [&] { return sees(dialog.screen()); });
            settle();
            tapBar(LAYER_LOBBY);
            waitUntilGone(dialog.screen());
            settle();
        }
        expectWithinBudget(dialog.name, taken[0], taken[1]);
    }
    EXPECT_LE(peakMemoryMiB(), kMemoryBudgetMiB);
}

}  // namespace
}  // namespace kavo::test
