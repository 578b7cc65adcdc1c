// The dragon city's main view: the territory with its cities, which scrolls under three fixed buttons.
#pragma once

#include <array>
#include <optional>

#include "dragoncity/CityId.h"
#include "dragoncity/map/RoadSigns.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CDragonBigMap : public LayerDlg {
public:
    enum Tag { kBackground = 1 };
    enum Button { kQuickBuyButton = 1, kMyPosButton = 2, kRecordButton = 3 };

    static Ref<CDragonBigMap> create() { return makeInitialized<CDragonBigMap>(); }
    bool init();

    // Brings the city as near to the middle of the screen as the map's edges allow. Ignores what is no city.
    void gotoCityByTag(CityId city);
    // Shows a direction as burned and closes its cities; all others are open.
    void DestoryFace(std::uint32_t face);
    // Marks the player's city and the ways onward, which avoid the burned direction.
    void setMyPos(CityId city);

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;

private:
    void addOverlays();
    void initCityBtn(const CitySite& site);
    void scrollTo(Point position);
    void onCityClick(int tag);

    Node* m_background = nullptr;
    Menu* m_pCityMenu = nullptr;
    CEffect* m_pCenterEffect = nullptr;
    std::array<Node*, kFaceCount> m_pFaceMap{};
    std::optional<RoadSigns> m_roadSigns;
    std::uint32_t m_burnFace = kNoFace;
    bool m_bMoved = false;
};

}  // namespace kavo
