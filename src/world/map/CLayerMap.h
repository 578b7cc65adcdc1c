// The world map: the story's chapters on pages that the player swipes, and the buttons of the other battles against
// the computer. After any such battle it reopens the screen that the battle was started from.
#pragma once

#include <optional>

#include "ui/DlgBase.h"
#include "ui/ILayer.h"
#include "world/map/ChapterNodes.h"
#include "world/map/MapEffects.h"
#include "world/map/MapPages.h"

namespace kavo {

class CLayerActivity;
class CLayerContinue;
class CLayerDispatch;
class CMapDetail;
class LayerTower;

class CLayerMap : public ILayer, public DlgBase {
public:
    enum Tag {
        kChapterDetail = 50,
        kTowerButton = 20010,
        kNoonBossButton,
        kCooperationButton,
        kActivityButton,
        kEliteButton,
        kEveningBossButton,
    };

    static Ref<CLayerMap> create() { return makeInitialized<CLayerMap>(); }
    bool init();

    int page() const { return m_pages.current(); }
    std::int32_t todaysActivity() const { return m_todaysActivity; }

    // The map takes no touches until the results have arrived.
    void onMapResults();
    void RefreshMap();
    // Shows the map's step of the running guide, once the results are in.
    void resumeGuide();

    // Each opens the screen of a mode on top of the map.
    CLayerActivity* EnterActivityByType(int type);
    LayerTower* EnterTower();
    void EnterHezuo();  // the cooperation missions
    void EnterWorldBoss();
    void showEliteChallengeView();
    // The warrant of the elite map of that index. False when it cannot be shown.
    bool showCLayerWarrentView(std::uint32_t index);

    // A battle was granted, or refused with this code.
    void StartCombat(std::uint32_t mapId);
    void CombatFaild(std::uint8_t code);
    // The state of the cooperation ("dispatch") mode has arrived.
    void StartDispatch();
    // Closes the dialog of a star gift.
    void RefreshStarBtn();

    void update(float dt) override;
    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;
    void ccTouchesBegan(TouchSet touches) override;
    void ccTouchesMoved(TouchSet touches) override;
    void ccTouchesEnded(TouchSet touches) override;

private:
    struct Gesture {
        float startX = 0;
        float lastX = 0;
        bool dragging = false;
        bool swipePending = false;
        int direction = 0;  // towards the higher pages
    };

    void bindActivityButtons();
    void onActivityClicked(int tag);
    void openCooperation();

    void RefreshMapByBattleid(std::uint32_t battleMap);
    void initDetail(std::uint32_t battleMap);
    void returnToStory(std::uint32_t battleMap);
    void startLead();

    CMapDetail* chapterDetail() const;
    CMapDetail* openChapter(std::uint32_t chapter, bool animate);

    bool takesTouches() const;
    void drag(Gesture& gesture, Point point);
    bool CheckMapNodeSelected(Point point);
    void changeMap(int page);
    void HideMapButtom();

    MapPages m_pages{*this};
    ChapterNodes m_nodes{*this};
    MapEffects m_effects;
    WeakRef<CLayerDispatch> m_cooperationEntry;
    WeakRef<CLayerContinue> m_cooperationRun;
    std::optional<Gesture> m_gesture;
    std::int32_t m_todaysActivity = 0;
    bool m_resultsAccepted = false;
    bool m_pageFromProgress = true;
    bool m_leavingForBattle = false;
};

}  // namespace kavo
