// The window of one contest city, with a page of its players and a page about the player's own standing.
#pragma once

#include <array>

#include "dragoncity/CityId.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CCheckBox;
class EnemyPage;
class StatusPage;
struct EnemyInfo;
struct MyDragonInfo;

class CDragonCityUI : public LayerDlg {
public:
    enum Tag {
        kCloseButton = 2,
        kStatusTab = 3,
        kEnemyTab = 4,
        kBorderEnemyTab = 6,
        kCentreEnemyTab = 7,
        kTitlePicture = 10,
        kTipPicture = 11,
        kPictureHolder = 12,
    };

    static Ref<CDragonCityUI> create() { return makeInitialized<CDragonCityUI>(); }
    ~CDragonCityUI() override;
    bool init();

    // Also asks for the city's players.
    void SetCityDetail(CityId city);
    void setMyInfo(const MyDragonInfo& me);
    void refreshMyState();
    void setOccupyTime(std::uint32_t occupiedSeconds);

    // As many as there are cells; the centre has one. Once the player has asked for other enemies, every later
    // showing of some also says that the list was refreshed.
    void showEnemies(const std::vector<EnemyInfo>& enemies);

    // Covers the screen, then has the controller start the fight.
    void ShowLoading();
    bool isFadingToFight() const { return static_cast<bool>(m_loadingPicture); }

    void update(float dt) override;

private:
    enum Page { kStatusPage, kEnemyPage };

    void OnPageChangeClick(Page page);
    void changepage(Page page);
    void markTab(Page page);
    void OnChangeEnemyClick();
    void callback_LoadingFadeInEnd();

    CityId m_city;
    Page m_nPage = kEnemyPage;
    bool m_bChangeEnemy = false;
    std::array<CCheckBox*, 2> m_tabs{};  // by page
    EnemyPage* m_enemyPage = nullptr;
    StatusPage* m_statusPage = nullptr;
    CEffect* m_shieldEffect = nullptr;
    WeakRef<Node> m_loadingPicture;  // on the scene, so that it covers the bars as well
};

}  // namespace kavo
