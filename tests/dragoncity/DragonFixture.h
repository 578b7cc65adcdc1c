// The fixture of tests that start on the dragon city's map.
#pragma once

#include "dragoncity/CDragonMain.h"
#include "dragoncity/CDragonMainUI.h"
#include "dragoncity/map/CDragonBigMap.h"
#include "server/dragon/DragonCity.h"
#include "support/MainTest.h"

namespace kavo::test {

class DragonFixture : public EnterMainTest {
public:
    using CityEdit = std::function<void(server::DragonCity&)>;

    // Enters as the veteran, who stands in the city of that tag (0: in none yet), and waits for the dragon state.
    void openDragonCity(int cityTag, const CityEdit& edit = {}) {
        enterAsVeteran();
        editCity([&](server::DragonCity& city) {
            city.position = {analyzeTag(cityTag)};
            city.occupiedSince = kStartTime;
            if (edit) edit(city);
        });
        tapBar(LAYER_DRAGON);
        step(2);
    }

    // On the server; the client is not told.
    void editCity(const CityEdit& edit) {
        editAccount([&](server::Account& account) { edit(account.features.get<server::DragonCity>()); });
    }
    server::DragonCity serverCity() { return account().features.get<server::DragonCity>(); }

    static CDragonMain& dragon() { return *g_pDragonMain; }
    static CDragonBigMap& map() { return *dragon().windows().bigMap.get(); }
    static Query cityButton(int cityTag) { return button(cityTag).in<CDragonBigMap>(); }
    std::string barFigure(CDragonMainUI::Tag figure) { return textOf(tag(figure).in<CDragonMainUI>()); }

    // Scrolls to the city and taps it.
    void openCity(int cityTag) {
        map().gotoCityByTag(analyzeTag(cityTag));
        tap(cityButton(cityTag));
    }
};

}  // namespace kavo::test
