// The fixture of tests that start from the world map.
#pragma once

#include "core/data/CMyInfo.h"
#include "core/data/tables/MapTables.h"
#include "support/MainTest.h"
#include "world/MapIdKind.h"
#include "world/map/CLayerMap.h"
#include "world/map/CMapDetail.h"
#include "world/stage/CLayerMapQuest.h"

namespace kavo::test {

class MapFixture : public EnterMainTest {
public:
    // Enters as the veteran, with three stars on every story map up to this one and none after it.
    void openMapAfter(std::uint32_t lastCleared, const AccountEdit& edit = {}) {
        enterAsVeteran([&](server::Account& account) {
            account.mapStars.clear();
            for (const Mapdiaoluounit& stage : g_vMapLoot) {
                if (stage.mapId >= kFirstStoryMap && stage.mapId <= lastCleared) account.mapStars[stage.mapId] = 3;
            }
            if (edit) edit(account);
        });
        tapBar(LAYER_MAP);
        step(2);
    }

    // Lets the battle that is about to start play itself, and leaves by its result screens.
    void winBattle() {
        constexpr int kBattleFrames = 600 * kFramesPerSecond;
        waitForState(StateId::Combat);
        stepSeconds(5);
        tap(picture("combat/worldboss/social_zidongzhandou.png"));
        waitFor(picture("combat/statistics_get_continue.png"), kBattleFrames);
        for (int taps = 0; taps < 5 && !mainState(); ++taps) {
            for (const char* name : {"combat/statistics_get_continue.png", "combat/statistics_get_close.png",
                                     "tower/chuzhen_tower_fight_off.png"}) {
                if (sees(picture(name))) tap(picture(name));
                for (int frame = 0; frame < 3 * kFramesPerSecond && !mainState(); ++frame) step();
            }
        }
    }

    static CLayerMap& map() { return *mainScreen<CLayerMap>(); }
    static Query chapter(std::uint32_t number) { return picture("map/chapter_" + std::to_string(number) + ".png"); }
    static Query stageName(std::uint32_t mapId) { return text(GetDituName(mapId)->name); }

    // Each leads on from the one before.
    void openChapter(std::uint32_t number) { tap(chapter(number)); }
    void openGroup(std::uint32_t groupId) {
        tap(button(static_cast<int>(groupId)).in<CMapDetail>());
        stepSeconds(0.6f);
    }
    void openDetail(std::uint32_t mapId) {
        tap(stageName(mapId));
        stepSeconds(0.6f);
    }
    // All three at once.
    void openStage(std::uint32_t mapId) {
        openChapter(chapterOfStoryMap(mapId));
        openGroup(GetFocusidBymapid(mapId));
        openDetail(mapId);
    }
};

}  // namespace kavo::test
