// The fixture of tests that start from the world map.
#pragma once

#include "core/data/CMyInfo.h"
#include "core/data/tables/MapTables.h"
#include "support/BattleSteps.h"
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

    void winBattle() { test::winBattle(*this); }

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
