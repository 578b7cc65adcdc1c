// The controller of the dragon city, the territory war among players. It lives while that is the main screen, owns
// the data of the visit, and opens and closes every window. The replies are handled in DragonReplies.cpp.
#pragma once

#include <memory>

#include "dragoncity/CDragonData.h"
#include "dragoncity/WindowSlot.h"

namespace kavo {

class CDragonBattlePrice;
class CDragonBigMap;
class CDragonBuyDragonCoin;
class CDragonBuyItem;
class CDragonChallengeUI;
class CDragonCityUI;
class CDragonEnter;
class CDragonExchangeUI;
class CDragonHelpUI;
class CDragonMainUI;
class CDragonRankUI;
class CDragonSummonUI;
class CLayerArena;

class CDragonMain {
public:
    struct Windows {
        Node& scene;
        WindowSlot<CDragonBigMap> bigMap{scene, 100};
        WindowSlot<CDragonMainUI> mainUI{scene, 102};
        WindowSlot<CDragonCityUI> cityUI{scene, 103};
        WindowSlot<CDragonChallengeUI> challengeUI{scene, 103};
        WindowSlot<CDragonExchangeUI> exchangeUI{scene, 103};
        WindowSlot<CDragonRankUI> rankUI{scene, 103};
        WindowSlot<CDragonEnter> enterDlg{scene, 104};
        WindowSlot<CDragonSummonUI> summonUI{scene, 105};
        WindowSlot<CDragonBuyDragonCoin> buyDragonCoinUI{scene, 106};
        WindowSlot<CDragonBuyItem> buyItemUI{scene, 106};
        WindowSlot<CLayerArena> playback{scene, 200};
        WindowSlot<CDragonBattlePrice> battlePrice{scene, 201};
        WindowSlot<CDragonHelpUI> helpUI{scene, 999};
    };

    struct ItemOrder {
        std::uint32_t bombs = 0;
        std::uint32_t secondItems = 0;
    };

    // `g_pDragonMain` is still null while this builds the map and the bar.
    explicit CDragonMain(Node& scene);

    void update(float dt);
    // A message from the server, with its cursor at the start of the payload.
    void PaserMsg(Packet& packet);

    CDragonData& data() { return m_data; }
    MyDragonInfo& myInfo() { return m_data.myInfo(); }
    const Windows& windows() const { return m_windows; }

    // An opener does nothing while its window is open, nor a closer while it is closed.
    void OpenCityUIByDetail(CityId city);
    void RemoveCityUI();
    void OpenChallengeRecordClick();
    void RemoveChallengeUI() { m_windows.challengeUI.close(); }
    void OpenExchangeClick();
    void RemoveExchangeUI() { m_windows.exchangeUI.close(); }
    void OpenRankClick();
    void RemoveRankUI() { m_windows.rankUI.close(); }
    void OpenHelpClick();
    void RemoveHelpUI() { m_windows.helpUI.close(); }
    void initSummonUI();
    void removeSummonUI() { m_windows.summonUI.close(); }
    void initBuyDragonCoinUI();
    void removeBuyDragonCoinUI() { m_windows.buyDragonCoinUI.close(); }
    void initDragonBuyItemUI();
    void removeDragonBuyItemUI() { m_windows.buyItemUI.close(); }
    void createBattleWinDlg();
    // Also removes the playback behind it.
    void removeBattleWinDlg();
    void createEnterDlg(std::uint32_t burnFace);
    // Scrolls to the city and closes the entry dialog. Only a won challenge gives the player a position.
    void FirstEnterArea(CityId city);

    void GotoMyPos();
    // Both redraw a figure of the bar.
    void refreshCrystal();
    void refreshDragonCoins();
    // Fills the city window's cells from the enemy list.
    void refreshnormalteam();

    // Asks for both kinds of item, even for none of one.
    void buyItems(ItemOrder order);
    ItemOrder lastItemOrder() const { return m_lastItemOrder; }
    // For a player who is short of dragon coins: their window takes the place of the items'.
    void offerCoinsForItems();

    // Asks for a player's lineup, which then opens over the ranking or the city window.
    void lookAtPlayer(std::string_view name);
    // A challenge goes through these in turn: the enemy's record is fetched, then the server is asked for the fight,
    // which is replayed. `cell` counts from 1; `blocked` is true while the city window does not show the enemies.
    void ChallengeEnemy(int cell, bool blocked);
    void receivePlayer(Packet& reply);
    void StartBattle();

private:
    void initMainUI();
    void SendChallengeMsg();
    void showLineup(const othuserinfo& player);

    CDragonData m_data;
    Windows m_windows;
    ItemOrder m_lastItemOrder;
    std::size_t m_nChallengeIndex = 0;
    bool m_bChallengeBlocked = false;
    bool m_bChallengePending = false;
    AskedPlayers m_challengeLookup;
    AskedPlayers m_lineupLookups;
    std::uint32_t m_nRewardBoxId = 0;
};

// Null unless the dragon city is the main screen.
extern std::unique_ptr<CDragonMain> g_pDragonMain;

}  // namespace kavo
